/*
 * Maps a player name to its .GAM file in the Data folder, refusing an unsafe name before any path
 * is built.
 */
#include "settings/PlayerFilePath.h"

#include <string>

#include "core/AppError.h"
#include "core/StoredPath.h"
#include "settings/PlayerNameRules.h"

namespace fw {

std::filesystem::path PlayerFilePath(const StoredPath& paths, std::string_view name) {
    if (!IsSafePlayerName(name)) throw AppError(kBadFileName);
    return paths.Resolve("\\Data\\" + std::string(name) + ".GAM");
}

}  // namespace fw
