#include "engine/RoundContext.h"

#include "settings/CIniManager.h"

namespace fw {

bool RoundContext::HasGamblerFile() const { return GamblerFile != nullptr && !GamblerFile->IniFile().empty(); }

}  // namespace fw
