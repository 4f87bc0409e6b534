#pragma once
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
#include "platform/QtCharacterLibrary.h"
#include "platform/QtSdlSounds.h"
#include "platform/QtTimers.h"
#include "settings/OptionSoundEffects.h"
#include "settings/SettingsFiles.h"
#include "settings/TableSettings.h"
#include "shell/CharacterGuide.h"
#include "shell/ErrorReportPresenter.h"
#include "shell/MessagePresenter.h"
#include "shell/MusicPlayer.h"
#include "shell/QtClipboard.h"
#include "shell/QtMessageBoxes.h"
#include "shell/QtMessageWindow.h"
#include "shell/QtWindowGeometry.h"
#include "shell/ShellState.h"
#include "shell/SaveFailureNotice.h"
#include "shell/StartupChecks.h"

namespace fw {

class frmMain;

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

// The objects that live for the whole run and the ports that reach the outside world,
// with the table window. Built once by the composition root; the table, the start-up,
// the menu commands and the shut-down all work with them.
struct AppServices {
    explicit AppServices(StartOptions startOptions);
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // Where messages and questions go, and where the fatal-stop and About boxes go.
    Prompts& Messages() { return options.prompts ? *options.prompts : presenter; }
    MessageBoxes& Boxes() { return options.boxes ? *options.boxes : boxes; }

    StartOptions options;
    std::string appTitle;
    Locale locale;
    ShellState state;
    TableSettings settings;
    CardCount counting;
    PlayerMoney money;
    DisplayFacts display;
    std::optional<bool> highColor;
    SettingsFiles files;

    QtClipboard clipboard;
    QtMessageBoxes boxes;
    QtMessageWindow messageWindow;
    QtWindowGeometry windowGeometry;

    QtCardImages cardImages;
    QtPauses pauses;
    ClockRandomness randomness;
    // The audio device opens on the first sound, never at start-up.
    QtSdlSounds sounds;
    QtTimers timers;
    OptionSoundEffects effects;
    MusicPlayer music;
    // The character's art and voice load on first use, never at start-up.
    QtCharacterLibrary characterLibrary;
    CharacterGuide guide;
    std::string cardImagesProblem;

    MessagePresenter presenter;
    ErrorReportPresenter errorReporter;
    SaveFailureNotice saveFailures;

    std::unique_ptr<frmMain> window;
};

}  // namespace fw
