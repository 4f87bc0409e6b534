/*
 * Runs the table window's start-up: splash, guarded load of data folder, settings and card deck,
 * the fatal display checks, window placement, then showing the table with the file-problem message
 * and the one-time notices. A fatal check closes the splash, shows its box and calls the terminate
 * callback, and Start then answers false. The splash can be closed from several points, and each
 * later close finds it already handled.
 */
#include "shell/StartupSequence.h"

#include "core/Guarded.h"
#include "engine/RoundEngine.h"
#include "players/PlayerFileAccount.h"
#include "settings/CIniManager.h"
#include "settings/DataFolderMove.h"
#include "settings/SettingsLoader.h"
#include "shell/AppServices.h"
#include "shell/MainMenu.h"
#include "shell/ScreenSettings.h"
#include "shell/StartupNotices.h"
#include "shell/SystemLocale.h"
#include "shell/TableWindowSizing.h"
#include "shell/TableAssembly.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "table/TableWidget.h"

namespace fw {

namespace {
const char* const kFormLoadLabel = "frmMain.Form_Load";
const char* const kAttention = "Attention";
}  // namespace

StartupSequence::~StartupSequence() { UnloadSplash(); }

bool StartupSequence::Start() {
    ShowSplash();
    const LoadOutcome outcome = FormLoad();
    // Stop has already told the player and called terminate_, so nothing more is shown.
    if (outcome == LoadOutcome::Stopped) return false;
    // The load may end before its own UnloadSplash step, so the splash is closed again before the
    // table appears.
    UnloadSplash();
    app_.window->show();
    table_.Table().setFocus();
    // The notices wait for the table, so the player sees where they are; what cannot be
    // used in the files is told in one message.
    if (const std::string problems = FileProblems(); !problems.empty())
        app_.Messages().Inform(problems, kAttention, PromptIcon::Warning);
    // Only a completed load shows the notices; an interrupted one opens the table without them.
    if (outcome == LoadOutcome::Completed)
        ShowStartupNotices(app_.settings, app_.display, app_.state.TourActive, app_.Messages(), app_.appTitle);
    return true;
}

std::string StartupSequence::FileProblems() {
    std::string problems = table_.Loader().Problems().Text();
    const std::string playerProblem = table_.Account().UntoldPlayerFileProblem();
    // The blank line goes in only when both texts are present; with one of them the result is that
    // text alone.
    if (!problems.empty() && !playerProblem.empty()) problems += "\r\n\r\n";
    return problems + playerProblem;
}

void StartupSequence::ShowSplash() {
    // Without the splash option the pointer stays null and every UnloadSplash does nothing.
    if (!app_.options.showSplash) return;
    splash_ = new frmSplash(QString::fromStdString(app_.appTitle));
    splash_->ShowAndFreeze();
}

void StartupSequence::UnloadSplash() {
    if (splash_) splash_->close();
}

// The table window's load, up to the notices. A failure is reported and ends the load;
// the table still opens. The fatal checks end the program instead.
StartupSequence::LoadOutcome StartupSequence::FormLoad() {
    return Guarded(kFormLoadLabel, [&] {
        app_.locale = SystemLocale();
        TableView& view = table_.Table().tableView();
        view.SetShufflePointMarkerVisible(false);
        // The folder move gets a way to close the splash so that anything it shows is not hidden
        // behind the splash.
        DataFolderMove(app_.files.Paths(), [this] { UnloadSplash(); }).MoveDataFiles();
        CIniManager::RemoveStaleTemporaryFiles(app_.files.Paths().Resolve("\\Data").string());
        app_.files.BindMainSettings();
        table_.Loader().LoadRulesAndOptions();

        // Cleared first so that only a problem reported by this InitializeDeck call ends start-up.
        app_.cardImagesProblem.clear();
        app_.cardImages.InitializeDeck();
        if (!app_.cardImagesProblem.empty()) {
            Stop(CardImagesFailure(app_.appTitle));
            return LoadOutcome::Stopped;
        }
        // A display given in the options takes the place of querying the screen.
        app_.display = app_.options.display ? *app_.options.display : ScreenSettings::Query(app_.window.get());
        if (auto stop = CheckFontsAndScreenSize(app_.display, app_.appTitle)) {
            Stop(*stop);
            return LoadOutcome::Stopped;
        }
        app_.cardImages.SetCurrentBack(app_.settings.DeckBack);
        table_.Engine().UpdateStatus("Start a New Game");
        table_.Engine().ResetFelt();

        UnloadSplash();
        if (auto stop = CheckColourDepth(app_.display.colourDepth, app_.appTitle)) {
            Stop(*stop);
            return LoadOutcome::Stopped;
        }
        // Depths other than 8, 16, 24 and 32 leave highColor as it was.
        if (auto high = HighColorFor(app_.display.colourDepth)) app_.highColor = *high;
        app_.window->Menu().FinishSetUp(app_.appTitle);
        PlaceTableWindow();
        return LoadOutcome::Completed;
    });
}

void StartupSequence::Stop(const FatalStop& stop) {
    UnloadSplash();
    app_.Boxes().Inform(stop.text, kAttention, stop.icon);
    terminate_();
}

void StartupSequence::PlaceTableWindow() {
    TableWindowSizing::Restore(*app_.window, app_.files.MainSettings, table_.Loader().Problems(), app_.display);
    const QSize size = app_.window->frameGeometry().size();
    const WindowPosition place =
        CentredTablePosition(app_.display.screenWidth, app_.display.screenHeight, size.width(), size.height(), 0);
    app_.window->move(place.left, place.top);
}

}  // namespace fw
