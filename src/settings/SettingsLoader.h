#pragma once
#include <functional>
#include <string>
#include <vector>

#include "settings/SettingProblems.h"

namespace fw {

class CardImages;
class SettingsFiles;
class SettingsLoadHooks;
class Sounds;
class TableView;
struct TableSettings;

// Fills the settings record from the settings files at start-up and whenever a play set
// is put to use. A step that fails is reported under "theGame.LoadRulesAndOptions" and
// the load goes on; the field it was filling keeps its value.
class SettingsLoader {
public:
    SettingsLoader(TableSettings& settings, SettingsFiles& files, TableView& view, Sounds& sounds, CardImages& cards,
                   SettingsLoadHooks& hooks);

    void LoadRulesAndOptions();
    // The values of the last load that could not be used (their defaults were).
    const SettingProblems& Problems() const { return problems_; }
    // Where start-up's other settings reads list their problems, told with these.
    SettingProblems& Problems() { return problems_; }

    // The full paths of the music files ("*.Mid") of the Sounds folder, in name order.
    static std::vector<std::string> MusicTracks(const SettingsFiles& files);

private:
    void Step(const std::function<void()>& body);
    void ReadMainOptions();
    void ApplyColours();
    void ReadNotices();
    void ReadGameOptions();
    void ReadHouseRules();
    void LoadStrategy();
    void LoadCountingSystem();
    void BindCurrentPlayer();
    void LoadMusicListAndEditorValues();
    // The current options or rules file: the named one, or the main settings file.
    std::string FileOrMainSettings(const std::string& chosen) const;

    TableSettings& settings_;
    SettingsFiles& files_;
    TableView& view_;
    Sounds& sounds_;
    CardImages& cards_;
    SettingsLoadHooks& hooks_;
    SettingProblems problems_;
};

}  // namespace fw
