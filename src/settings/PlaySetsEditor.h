#pragma once
#include <array>
#include <string>
#include <vector>

namespace fw {

class Prompts;
class SettingsFiles;
struct TableSettings;

// The list's entry that stands for no file.
inline constexpr const char* kNoFile = "None";

// The titles the play-set dialog's four lists show ("None" for no file).
struct PlaySetControls {
    std::string HouseRules = kNoFile;
    std::string GameOptions = kNoFile;
    std::string CountingSystem = kNoFile;
    std::string Strategy = kNoFile;
};

// What the play-set dialog does apart from showing the lists: lists the data folder's
// files, reads a play set (*.SET) into the record, checks that the chosen files exist,
// writes a play set, and puts the choice to use in the main settings file. Missing
// files are told in warning boxes, never through the error reporter.
class PlaySetsEditor {
  public:
    PlaySetsEditor(TableSettings& settings, SettingsFiles& files, Prompts& prompts);

    // "None" and the titles of the data folder's files matching the mask ("*.SBS"),
    // sorted without regard to case.
    std::vector<std::string> LoadList(const std::string& mask) const;
    // Reads the current play set into the record; a file it names that is gone is
    // warned about and dropped. Answers the titles the lists should select.
    PlaySetControls LoadValues();
    // Takes the lists into the record (a chosen strategy or counting system switches its
    // mode on) and checks that every chosen file exists, warning about the first that
    // does not.
    bool ValidatePlaySet(const PlaySetControls& controls);
    // OK: validates and records the choice in the main settings file. The caller then
    // reloads every setting and starts a new game; false keeps the dialog open.
    bool PutToUse(const PlaySetControls& controls);

    // Save as: every list must show a file (told in a box when one does not).
    bool ReadyToSave(const PlaySetControls& controls);
    // The file the player chose (empty: cancelled). Save as writes the four keys there
    // and remembers it; Open reads it into the record and remembers it.
    bool SavePlaySet(const std::string& chosen, const PlaySetControls& controls);
    bool OpenPlaySet(const std::string& chosen, PlaySetControls& shown);

    std::string NameLine() const { return nameLine_; }

  private:
    bool SaveValues(const PlaySetControls& controls);
    void ShowName();
    bool WarnIfGone(std::string& path, const char* line);

    TableSettings& settings_;
    SettingsFiles& files_;
    Prompts& prompts_;
    std::string nameLine_;
};

}  // namespace fw
