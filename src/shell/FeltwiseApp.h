#pragma once
#include <QPointer>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/ClockRandomness.h"
#include "core/Locale.h"
#include "settings/SettingsFiles.h"
#include "settings/TableSettings.h"
#include "shell/CharacterHost.h"
#include "shell/ErrorReportPresenter.h"
#include "shell/MessagePresenter.h"
#include "shell/MusicControl.h"
#include "shell/QtClipboard.h"
#include "shell/QtMessageBoxes.h"
#include "shell/QtMessageWindow.h"
#include "shell/QtWindowGeometry.h"
#include "shell/ShellState.h"
#include "shell/StartupChecks.h"
#include "platform/QtCardImages.h"
#include "platform/QtPauses.h"

namespace fw {

class frmHelp;
class frmMain;
class frmSplash;
class Prompts;

// How the program is started; tests change the defaults.
struct StartOptions {
    std::filesystem::path appFolder;
    // Where start-up's notices and questions go; none: the message presenter.
    Prompts* prompts = nullptr;
    // Where start-up's fatal-stop boxes and the About box's boxes go; none: real boxes.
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

    frmMain& MainWindow() { return *window_; }
    TableSettings& Settings() { return settings_; }
    ShellState& State() { return state_; }
    const std::string& AppTitle() const { return appTitle_; }
    const Locale& Marks() const { return locale_; }
    const DisplayFacts& Display() const { return display_; }
    std::optional<bool> HighColor() const { return highColor_; }
    const SettingsFiles& Files() const { return files_; }

    // What closing the table window asks first; false keeps the table open.
    bool Unload();
    // Releases everything that outlives the table window: other windows, the music.
    void Terminate();

    void ShowAbout();
    void ShowHelp();

private:
    enum class LoadOutcome { Opened, Stopped };

    LoadOutcome FormLoad();
    void ShowSplash();
    void UnloadSplash();
    void FatalStop(const fw::FatalStop& stop);
    void WireMenu();
    void CentreTableWindow();
    Prompts& StartupPrompts();
    MessageBoxes& Boxes();

    StartOptions options_;
    std::string appTitle_;
    Locale locale_;
    ShellState state_;
    TableSettings settings_;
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
    std::string cardImagesProblem_;

    std::unique_ptr<frmMain> window_;
    QPointer<frmSplash> splash_;
    QPointer<frmHelp> help_;
};

}  // namespace fw
