/*
 * Moves data files lying loose in the app folder into its Data and Sounds subfolders.
 * MoveDataFiles creates each folder and hands one mask at a time to MoveDataFile. MoveDataFile
 * copies each match and removes its source. For settings, play-set and option files, it then
 * rewrites the stored absolute paths in the new copy. The StoredPath is held by reference, so it
 * must outlive this object.
 */
#include "settings/DataFolderMove.h"

#include <exception>
#include <initializer_list>

#include "core/Convert.h"
#include "core/ErrorReporter.h"
#include "core/Guarded.h"
#include "settings/CIniManager.h"
#include "settings/FileHelpers.h"
#include "settings/FileOperations.h"
#include "settings/StringReplace.h"

namespace fs = std::filesystem;

namespace fw {

namespace {
constexpr const char* kDataFolder = "Data";
constexpr const char* kSoundsFolder = "Sounds";
constexpr const char* kStoredData = "\\DATA\\";
constexpr const char* kStoredSounds = "\\SOUNDS\\";

struct StoredPathKeys {
    const char* section;
    std::initializer_list<const char*> soundKeys;
    std::initializer_list<const char*> dataKeys;
};

// Which keys of a moved file hold paths, by the file's kind.
const StoredPathKeys* KeysFor(const std::string& mask) {
    static const StoredPathKeys kSettings{
        "Options", {"MusicFile"}, {"PlaySet", "HouseRules", "GameOptions", "CountingSystem", "BasicStrategy"}};
    static const StoredPathKeys kPlaySet{"Play Set", {}, {"Strategy", "CountingSystem", "HouseRules", "GameOptions"}};
    static const StoredPathKeys kOptions{"Options", {"MusicFile"}, {}};
    // Masks compare without regard to case; any other mask has no paths to rewrite.
    if (EqualsIgnoreCase(mask, "*.DAT")) return &kSettings;
    if (EqualsIgnoreCase(mask, "*.SET")) return &kPlaySet;
    if (EqualsIgnoreCase(mask, "*.OPT")) return &kOptions;
    return nullptr;
}

void RewriteKey(const CIniManager& file, const char* section, const char* key, const std::string& searchText,
                const char* replacement) {
    // The value is upper-cased so it can match the upper-cased folder text, and it is saved back
    // upper-case; each call replaces the file once.
    const std::string value = ToUpper(file.GetSetting(section, key));
    file.SaveSetting(section, key, StringReplace(value, searchText, replacement));
}
}  // namespace

DataFolderMove::DataFolderMove(const StoredPath& paths, std::function<void()> beforeReport)
    : paths_(paths), beforeReport_(std::move(beforeReport)) {}

void DataFolderMove::MoveDataFiles() const {
    try {
        // Without the data folder nothing the player does could be saved: the settings
        // and player files would be lost without a word.
        CreateFolder(paths_.Resolve(kDataFolder));
        for (const char* mask : {"*.DAT", "*.GAM", "*.SET", "*.OPT", "*.SBS", "*.SBC", "*.HRL"})
            MoveDataFile(mask, kDataFolder);
        CreateFolder(paths_.Resolve(kSoundsFolder));
        MoveDataFile("*.wav", kSoundsFolder);
    } catch (...) {
        // Anything thrown past the steps ends the whole move here; the error is captured before
        // beforeReport_ runs.
        const ErrorInfo error = ErrorFromException(std::current_exception());
        beforeReport_();
        ReportError("frmMain.MoveDataFiles", error);
    }
}

bool DataFolderMove::MoveDataFile(const std::string& mask, const std::string& folder) const {
    return GuardedStep("frmMain.MoveDataFile", [&] {
        const fs::path& app = paths_.AppFolder();
        const fs::path target = paths_.Resolve(folder);
        for (const std::string& name : FindFiles(app, mask)) {
            // A name already in the target that differs only in case is reused, so that file is
            // overwritten rather than joined by a second one.
            const std::string existing = FindEntryIgnoringCase(target, name);
            const fs::path moved = target / (existing.empty() ? name : existing);
            // The copy comes before the removal, and the rewrite edits the moved copy, not the
            // source.
            CopyFileReplacing(app / name, moved);
            RemoveFile(app / name);
            RewriteStoredPaths(mask, moved);
        }
    });
}

void DataFolderMove::RewriteStoredPaths(const std::string& mask, const fs::path& movedFile) const {
    const StoredPathKeys* keys = KeysFor(mask);
    if (!keys) return;
    CIniManager file;
    file.Init(movedFile.string());
    // Appending an empty part adds a trailing separator: with app /home/p/fw, a stored
    // /home/p/fw/Rules.HRL becomes \DATA\RULES.HRL.
    const std::string searchText = ToUpper((paths_.AppFolder() / "").string());
    for (const char* key : keys->soundKeys) RewriteKey(file, keys->section, key, searchText, kStoredSounds);
    for (const char* key : keys->dataKeys) RewriteKey(file, keys->section, key, searchText, kStoredData);
}

}  // namespace fw
