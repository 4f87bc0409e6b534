#pragma once
#include <filesystem>
#include <string_view>

namespace fw {

class StoredPath;

// The player's file: AppFolder/Data/<name>.GAM, matched to what exists. Names come from
// the main settings file, which may be edited by hand: a name that IsSafePlayerName
// refuses (separators, "..", wildcards, control characters) throws AppError bad file
// name (52) and never reaches the file system.
std::filesystem::path PlayerFilePath(const StoredPath& paths, std::string_view name);

}  // namespace fw
