/*
 * Holds the settings files bound for the run and resolves the paths they store against the app
 * folder.
 */
#include "settings/SettingsFiles.h"

#include <utility>

#include "core/Convert.h"
#include "settings/PlayerFilePath.h"

namespace fw {

SettingsFiles::SettingsFiles(std::filesystem::path appFolder) : paths_(std::move(appFolder)) {}

std::string SettingsFiles::MainSettingsPath() const { return paths_.Resolve("\\Data\\MRV.DAT").string(); }

std::string SettingsFiles::AbsolutePath(std::string_view stored) const {
    if (Trim(stored).empty()) return {};
    return paths_.Resolve(stored).string();
}

void SettingsFiles::BindMainSettings() { MainSettings.Init(MainSettingsPath()); }

void SettingsFiles::BindGambler(std::string_view name) {
    // The file is built in a local and moved in last, so a throw from PlayerFilePath or Init exits
    // before GamblerFile is touched.
    CIniManager gambler;
    gambler.Init(PlayerFilePath(paths_, name).string());
    GamblerFile = std::move(gambler);
}

void SettingsFiles::UnbindGambler() { GamblerFile.reset(); }

}  // namespace fw
