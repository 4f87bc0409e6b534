#pragma once
#include <QPointer>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cards/CardCount.h"
#include "core/ClockRandomness.h"
#include "core/Locale.h"
#include "platform/QtCardImages.h"
#include "platform/QtPauses.h"
#include "core/PlayerMoney.h"
#include "engine/SettingsShoeOptions.h"
#include "settings/OptionSoundEffects.h"
#include "settings/SettingsFiles.h"
#include "settings/TableSettings.h"
#include "shell/CharacterHost.h"
#include "shell/ErrorReportPresenter.h"
#include "shell/MessagePresenter.h"
#include "shell/MusicControl.h"
#include "shell/NoCountDisplay.h"
#include "shell/NoMusic.h"
#include "shell/NoPlayCheck.h"
#include "shell/QtClipboard.h"
#include "shell/QtMessageBoxes.h"
#include "shell/QtMessageWindow.h"
#include "shell/QtWindowGeometry.h"
#include "shell/ShellGuide.h"
#include "shell/ShellState.h"
#include "shell/SilentSounds.h"
#include "shell/StartupChecks.h"

namespace fw {

class EngineTableActions;
class PlayerFileAccount;
class PlayerStatsRecorder;
class RoundEngine;
class ScreenColors;
class SettingsLoader;
class ShellLoadHooks;
class TableWidget;
class frmHelp;
class frmMain;
class frmSplash;
struct TableCardsContext;

// How the program is started; tests change the defaults.
struct StartOptions {
    std::filesystem::path appFolder;
    // Where notices and questions go; none: the message presenter.
    Prompts* prompts = nullptr;
    // Where the fatal-stop boxes and the About box's boxes go; none: real boxes.
    MessageBoxes* boxes = nullptr;
    // Whether the error report box becomes the error sink (tests keep their recorder).
    bool installErrorReporter = true;
    // The display to assume instead of asking the real one.
    std::optional<DisplayFacts> display;
    bool showSplash = true;
};

// The composition root: builds every object of the program, wires the ports, runs
// the start-up of the table window and its shut-down.
class FeltwiseApp {
public:
    explicit FeltwiseApp(StartOptions options);
    ~FeltwiseApp();
    FeltwiseApp(const FeltwiseApp&) = delete;
    FeltwiseApp& operator=(const FeltwiseApp&) = delete;

    // Loads the table window and shows it. False when a fatal check ended start-up
    // (the player has been told why); the program should then end.
    bool Start();

    // What closing the table window asks first; false keeps the table open.
    bool Unload();
    // Releases what outlives the table window: the other windows, the splash.
    void Terminate();

    void NewGame();
    void ShowBank();
    void ShowAbout();
    void ShowHelp();

    frmMain& MainWindow() { return *window_; }
    TableWidget& Table() { return *table_; }
    RoundEngine& Engine() { return *engine_; }
    TableSettings& Settings() { return settings_; }
    ShellState& State() { return state_; }
    SettingsFiles& Files() { return files_; }
    const std::string& AppTitle() const { return appTitle_; }
    const Locale& Marks() const { return locale_; }
    const DisplayFacts& Display() const { return display_; }
    std::optional<bool> HighColor() const { return highColor_; }

private:
    // A failed load is interrupted: the table opens without the load's later steps.
    enum class LoadOutcome { Interrupted, Completed, Stopped };

    void BuildTable();
    void WireMenu();
    LoadOutcome FormLoad();
    void ShowSplash();
    void UnloadSplash();
    void FatalStop(const fw::FatalStop& stop);
    void CentreTableWindow();
    Prompts& Messages();
    MessageBoxes& Boxes();

    StartOptions options_;
    std::string appTitle_;
    Locale locale_;
    ShellState state_;
    TableSettings settings_;
    CardCount counting_;
    PlayerMoney money_;
    DisplayFacts display_;
    std::optional<bool> highColor_;
    SettingsFiles files_;

    QtClipboard clipboard_;
    QtMessageBoxes boxes_;
    QtMessageWindow messageWindow_;
    QtWindowGeometry windowGeometry_;
    CharacterHost characterHost_;
    MusicControl music_;
    MessagePresenter presenter_;
    ErrorReportPresenter errorReporter_;

    QtCardImages cardImages_;
    QtPauses pauses_;
    ClockRandomness randomness_;
    SilentSounds sounds_;
    OptionSoundEffects effects_{settings_, sounds_, options_.appFolder / "Sounds"};
    SettingsShoeOptions shoeOptions_{settings_};
    ShellGuide guide_{state_, characterHost_, settings_};
    NoPlayCheck playCheck_;
    NoMusic engineMusic_;
    NoCountDisplay countDisplay_;
    std::string cardImagesProblem_;

    std::unique_ptr<frmMain> window_;
    TableWidget* table_ = nullptr;  // owned by the window
    std::unique_ptr<TableCardsContext> cards_;
    std::unique_ptr<PlayerStatsRecorder> stats_;
    std::unique_ptr<PlayerFileAccount> account_;
    std::unique_ptr<RoundEngine> engine_;
    std::unique_ptr<EngineTableActions> tableActions_;
    std::unique_ptr<ShellLoadHooks> loadHooks_;
    std::unique_ptr<SettingsLoader> loader_;
    std::unique_ptr<ScreenColors> screenColors_;

    QPointer<frmSplash> splash_;
    QPointer<frmHelp> help_;
};

}  // namespace fw
