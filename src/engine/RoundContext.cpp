/*
 * True only when GamblerFile is set and yields a file whose ini name isn't empty.
 */
#include "engine/RoundContext.h"

#include "settings/CIniManager.h"

namespace fw {

bool RoundContext::HasGamblerFile() const {
    if (!GamblerFile) return false;
    const CIniManager* file = GamblerFile();
    return file != nullptr && !file->IniFile().empty();
}

}  // namespace fw
