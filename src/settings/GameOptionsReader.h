#pragma once
#include <functional>

namespace fw {

class CardImages;
class CIniManager;
class SettingsFiles;
class SettingProblems;
class Sounds;
struct TableSettings;

// Reads the [Options] keys of a game-options file (or of the main settings file when it
// serves as one) into the record: the start-up load's way and the options editor's way.
class GameOptionsReader {
public:
    // Runs one read; decides what a failure does (report and go on, or end the read).
    using StepRunner = std::function<void(const std::function<void()>&)>;

    // With a problem list, values that cannot be used are listed there and their
    // defaults used; without one they are reported as failures.
    GameOptionsReader(TableSettings& settings, const SettingsFiles& files, Sounds& sounds, CardImages& cards,
                      SettingProblems* problems = nullptr);

    // Every key in its own step, LoggingMode included; TableMax defaults to 10000 and is
    // taken as it stands. A non-zero MusicVolume is applied at once.
    void ReadAtStartUp(const CIniManager& options, const StepRunner& run);

    // The editor's read: LoggingMode is left alone, TableMax defaults to 1000 and is cut
    // to 1000, a non-zero MusicVolume is applied and the card back DeckBack is put to use.
    // The first failure (other than a value the problem list takes) ends the read with
    // its error; fields read before it keep their new values.
    void ReadAsEditor(const CIniManager& options);

private:
    enum class Rules { StartUp, Editor };
    void Read(const CIniManager& options, Rules rules, const StepRunner& run);

    TableSettings& settings_;
    const SettingsFiles& files_;
    Sounds& sounds_;
    CardImages& cards_;
    SettingProblems* problems_;
};

}  // namespace fw
