#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/StoredPath.h"
#include "settings/CIniManager.h"

namespace fw {

// The settings files the program keeps bound for the whole run, and where the files
// of the app folder lie. GamblerFile is bound only while there is a current player.
class SettingsFiles {
public:
    explicit SettingsFiles(std::filesystem::path appFolder);

    const StoredPath& Paths() const { return paths_; }
    const std::filesystem::path& AppFolder() const { return paths_.AppFolder(); }

    // AppFolder/Data/MRV.DAT.
    std::string MainSettingsPath() const;
    // A path as the files store it ("\DATA\Single Deck.SBS") made absolute; a blank one
    // stays empty (no file chosen). Throws AppError 75 for a path outside the app folder.
    std::string AbsolutePath(std::string_view stored) const;

    void BindMainSettings();
    // Binds GamblerFile to the player's file; throws AppError 52 for a name that is no
    // plain file name, leaving the binding as it was.
    void BindGambler(std::string_view name);
    void UnbindGambler();

    CIniManager MainSettings;
    CIniManager OptionsFile;
    CIniManager HouseRulesFile;
    CIniManager PlaySetFile;
    std::optional<CIniManager> GamblerFile;

private:
    StoredPath paths_;
};

}  // namespace fw
