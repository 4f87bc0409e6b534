/*
 * Gives the editors' file dialogs the data folder under the app folder.
 */
#include "training/TrainingContext.h"

#include "core/StoredPath.h"

namespace fw {

std::filesystem::path TrainingContext::DataFolder() const { return paths.Resolve("\\Data"); }

}  // namespace fw
