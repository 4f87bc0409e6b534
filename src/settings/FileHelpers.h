#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// True for a normal file (not a folder, not hidden) that the path names; the file-name
// part may hold the wildcards * and ? and matches without regard to case. False for an
// empty or blank path and for any failure of the search.
bool FileExists(std::string_view path);

// The names of the normal, non-hidden files of a folder that match the mask (wildcards
// * and ?, case ignored), sorted without regard to case. Empty when the folder cannot
// be read.
std::vector<std::string> FindFiles(const std::filesystem::path& folder, std::string_view mask);

// Whether a file name matches a mask with the wildcards * and ?, case ignored.
bool MatchesMask(std::string_view name, std::string_view mask);

// The file's base name: after the last "\" or "/", before the first "."; empty when the
// name holds no ".". Trailing blanks and one trailing NUL are ignored.
std::string FileTitle(std::string_view path);

}  // namespace fw
