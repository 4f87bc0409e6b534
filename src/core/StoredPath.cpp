/*
 * Turns a stored path into a real one under the app folder. Resolve trims the text, strips an
 * absolute app-folder prefix, splits it on either separator and walks the parts one by one. Each
 * part is looked up with FindEntryIgnoringCase for its on-disk spelling until one part is missing.
 * From then on the parts are kept as written, except that Data and Sounds take their canonical
 * spelling.
 */
#include "core/StoredPath.h"

#include <system_error>
#include <vector>

#include "core/AppError.h"
#include "core/Convert.h"

namespace fs = std::filesystem;

namespace fw {

StoredPath::StoredPath(fs::path appFolder) : appFolder_(std::move(appFolder)) {}

// Tries the exact name first, so a matching name costs no folder scan. A scan that fails part-way
// stops and gives the empty result.
std::string FindEntryIgnoringCase(const fs::path& folder, std::string_view name) {
    std::error_code ec;
    if (fs::exists(folder / std::string(name), ec)) return std::string(name);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (EqualsIgnoreCase(entry, name)) return entry;
    }
    return {};
}

namespace {
// Both separators split, and empty parts are dropped: "\DATA\\a.SBS" gives {"DATA", "a.SBS"}, so a
// leading or doubled separator does no harm.
std::vector<std::string> SplitComponents(std::string_view text) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == '\\' || c == '/') {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

std::string CanonicalFolderName(const std::string& name) {
    if (EqualsIgnoreCase(name, "Data")) return "Data";
    if (EqualsIgnoreCase(name, "Sounds")) return "Sounds";
    return name;
}
}  // namespace

fs::path StoredPath::Resolve(std::string_view stored) const {
    std::string text = Trim(stored);
    if (text.empty()) throw AppError(kPathFileAccessError);
    const std::string root = appFolder_.string();
    // Paths that were already made absolute under the app folder come back as they are.
    if (text.size() > root.size() && text.compare(0, root.size(), root) == 0 &&
        (text[root.size()] == '/' || text[root.size()] == '\\'))
        text = text.substr(root.size());

    fs::path resolved = appFolder_;
    // Once a part is missing, its children cannot exist either, so later parts are not looked up
    // on disk.
    bool exists = true;
    for (const std::string& part : SplitComponents(text)) {
        if (part == ".") continue;
        if (part == ".." || part.find(':') != std::string::npos) throw AppError(kPathFileAccessError);
        std::string onDisk = exists ? FindEntryIgnoringCase(resolved, part) : std::string();
        if (onDisk.empty()) {
            exists = false;
            onDisk = CanonicalFolderName(part);
        }
        resolved /= onDisk;
    }
    // A text made only of separators or "." names the app folder itself, and that is refused.
    if (resolved == appFolder_) throw AppError(kPathFileAccessError);
    return resolved;
}

// "Single Deck.SBS" gives "\DATA\Single Deck.SBS", which Resolve maps back into the data folder.
std::string StoredPath::StoredDataPath(std::string_view fileName) { return "\\DATA\\" + std::string(fileName); }

}  // namespace fw
