#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace fw {

// Maps the paths the program stores in its files ("\DATA\Single Deck.SBS", relative
// to the program's folder, Windows separators, any case) onto this file system.
class StoredPath {
public:
    explicit StoredPath(std::filesystem::path appFolder);

    const std::filesystem::path& AppFolder() const { return appFolder_; }

    // The real path for a stored one. Each component is matched case-insensitively
    // against what exists; a missing "Data" or "Sounds" folder takes that canonical
    // spelling, any other missing component keeps its own. An absolute path already
    // under the app folder is accepted as it is. Throws AppError 75 (path/file access
    // error) for a path that would leave the app folder, and for an empty one.
    std::filesystem::path Resolve(std::string_view stored) const;

    // The stored form of a file in the data folder: "\DATA\" + file name.
    static std::string StoredDataPath(std::string_view fileName);

private:
    std::filesystem::path appFolder_;
};

// Matches one name case-insensitively in a folder; returns the name as it exists on
// disk, or an empty text when nothing matches.
std::string FindEntryIgnoringCase(const std::filesystem::path& folder, std::string_view name);

}  // namespace fw
