/*
 * Lists and matches file names without regard to case. FindFiles keeps the visible regular files
 * of one folder whose names fit a mask of * and ?, and returns them sorted. FileExists checks a
 * path through that listing, and FileTitle cuts a path down to its title.
 */
#include "settings/FileHelpers.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "core/Convert.h"

namespace fs = std::filesystem;

namespace fw {

namespace {

bool SameLetter(char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// Hidden files begin with a dot; so do the temporary files the settings writer uses.
bool IsListable(const fs::directory_entry& entry, std::error_code& ec) {
    const std::string name = entry.path().filename().string();
    return !name.empty() && name.front() != '.' && entry.is_regular_file(ec) && !ec;
}

}  // namespace

bool MatchesMask(std::string_view name, std::string_view mask) {
    // Greedy matching with one point to come back to: the last "*" seen.
    std::size_t n = 0, m = 0, starAt = std::string_view::npos, resumeName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || (mask[m] != '*' && SameLetter(mask[m], name[n])))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starAt = m++;
            resumeName = n;
        } else if (starAt != std::string_view::npos) {
            m = starAt + 1;
            n = ++resumeName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

std::vector<std::string> FindFiles(const fs::path& folder, std::string_view mask) {
    std::vector<std::string> names;
    std::error_code ec;
    // An empty folder means the current one; an iteration error ends the listing with whatever was
    // found so far.
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code entryError;
        const std::string name = it->path().filename().string();
        if (IsListable(*it, entryError) && MatchesMask(name, mask)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // Names equal without case fall back to byte order, so the order is fixed.
        const std::string ua = ToUpper(a), ub = ToUpper(b);
        return ua != ub ? ua < ub : a < b;
    });
    return names;
}

bool FileExists(std::string_view path) {
    if (Trim(path).empty()) return false;
    try {
        const fs::path target{std::string(path)};
        const std::string name = target.filename().string();
        if (name.empty()) return false;
        // The name serves as its own mask: case is ignored, * and ? act as wildcards, and folders
        // or dot-files answer false.
        return !FindFiles(target.parent_path(), name).empty();
    } catch (...) {
        return false;
    }
}

std::string FileTitle(std::string_view path) {
    while (!path.empty() && path.back() == ' ') path.remove_suffix(1);
    // One trailing NUL goes after the blanks; the title ends at the first dot, so
    // /x/House.Rules.HRL gives House and a dotless name gives nothing.
    if (!path.empty() && path.back() == '\0') path.remove_suffix(1);
    const std::size_t separator = path.find_last_of("\\/");
    const std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
    const std::size_t dot = name.find('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(0, dot));
}

}  // namespace fw
