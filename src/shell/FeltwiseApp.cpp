#include "shell/FeltwiseApp.h"

#include <QApplication>

#include "cards/TableCardsContext.h"
#include "core/Guarded.h"
#include "engine/RoundContext.h"
#include "engine/RoundEngine.h"
#include "players/BankContext.h"
#include "players/PlayerFileAccount.h"
#include "players/PlayerStatsRecorder.h"
#include "players/frmBank.h"
#include "settings/DataFolderMove.h"
#include "settings/SettingsLoader.h"
#include "shell/MainMenu.h"
#include "shell/ProductInfo.h"
#include "shell/ScreenSettings.h"
#include "shell/ShellLoadHooks.h"
#include "shell/StartupNotices.h"
#include "shell/SystemInformation.h"
#include "shell/SystemLocale.h"
#include "shell/frmAbout.h"
#include "shell/frmHelp.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "table/EngineTableActions.h"
#include "table/ScreenColors.h"
#include "table/frmColorPicker.h"
#include "table/TableWidget.h"

namespace fw {

namespace {
const char* const kFormLoadLabel = "frmMain.Form_Load";
const char* const kAttention = "Attention";
const char* const kFinishHandQuestion =
    "Do you want to finish this hand?\r\nIf you don't finish playing this hand you will lose all bets on the table.";
}  // namespace

FeltwiseApp::FeltwiseApp(StartOptions options)
    : options_(std::move(options)),
      appTitle_(ProductName()),
      files_(options_.appFolder),
      presenter_(settings_, state_, messageWindow_, boxes_, characterHost_, music_, files_.MainSettings),
      errorReporter_(clipboard_, boxes_, characterHost_, state_),
      window_(std::make_unique<frmMain>(state_)) {
    windowGeometry_.SetWindow(window_.get());
    boxes_.SetOwner(window_.get());
    messageWindow_.SetOwner(window_.get());
    errorReporter_.SetSplashUnloader([this] { UnloadSplash(); });
    // The report comes from inside a failing procedure: close once it has unwound.
    errorReporter_.SetTableShutdown(
        [this] { QMetaObject::invokeMethod(window_.get(), "close", Qt::QueuedConnection); });
    if (options_.installErrorReporter) errorReporter_.Install();
    cardImages_.setProblemSink([this](const std::string& problem) { cardImagesProblem_ = problem; });

    BuildTable();
    window_->SetUnloadHandler([this] { return Unload(); });
    window_->SetHelpHandler([this] { ShowHelp(); });
    WireMenu();
}

FeltwiseApp::~FeltwiseApp() {
    UnloadSplash();
    delete help_.data();
    // The table's gestures call into the engine: the window goes first.
    if (table_) table_->setActions(nullptr);
    window_.reset();
}

void FeltwiseApp::BuildTable() {
    table_ = new TableWidget(randomness_);
    window_->SetTable(table_);
    TableView& view = table_->tableView();

    cards_ = std::make_unique<TableCardsContext>(shoeOptions_, counting_, cardImages_, effects_, view, randomness_);
    stats_ = std::make_unique<PlayerStatsRecorder>(files_, settings_, money_, sounds_, Messages());
    account_ = std::make_unique<PlayerFileAccount>(files_, *stats_);

    RoundContext round(settings_, *cards_, money_, *account_, Messages(), pauses_, table_->chipView(), guide_,
                       playCheck_, engineMusic_, countDisplay_, locale_);
    round.AppTitle = appTitle_;
    engine_ = std::make_unique<RoundEngine>(round);

    tableActions_ = std::make_unique<EngineTableActions>(*engine_, guide_);
    table_->registerSurfaces(cardImages_);
    table_->bindRepaint(cardImages_, *cards_, [this] { return engine_->State().ArrowShown; });
    table_->setActions(tableActions_.get());
    presenter_.AttachTable(view, windowGeometry_);

    loadHooks_ = std::make_unique<ShellLoadHooks>(view, [this] { UnloadSplash(); });
    loader_ = std::make_unique<SettingsLoader>(settings_, files_, view, sounds_, cardImages_, *loadHooks_);
    screenColors_ = std::make_unique<ScreenColors>(files_.MainSettings, view);
}

void FeltwiseApp::WireMenu() {
    MainMenu& menu = window_->Menu();
    menu.Connect("mnuFileItem(0)", [this] { NewGame(); });
    menu.Connect("mnuFileItem(1)", [this] { ShowBank(); });
    menu.Connect("mnuFileItem(2)", [this] { window_->close(); });
    for (int item : {0, 1, 2, ScreenColors::kRestoreDefaults}) {
        menu.Connect("mnuColorItem(" + std::to_string(item) + ")", [this, item] {
            screenColors_->MenuItemChosen(
                item, [this](std::uint32_t current) { return frmColorPicker::Pick(window_.get(), current); });
        });
    }
    menu.Connect("mnuHelpItem(0)", [this] { ShowHelp(); });
    menu.Connect("mnuHelpItem(1)", [this] { ShowAbout(); });
}

Prompts& FeltwiseApp::Messages() { return options_.prompts ? *options_.prompts : presenter_; }

MessageBoxes& FeltwiseApp::Boxes() { return options_.boxes ? *options_.boxes : boxes_; }

bool FeltwiseApp::Start() {
    ShowSplash();
    const LoadOutcome outcome = FormLoad();
    if (outcome == LoadOutcome::Stopped) return false;
    UnloadSplash();
    window_->show();
    table_->setFocus();
    // The notices wait for the table, so the player sees where they are.
    if (outcome == LoadOutcome::Completed)
        ShowStartupNotices(settings_, display_, state_.TourActive, Messages(), appTitle_);
    return true;
}

void FeltwiseApp::ShowSplash() {
    if (!options_.showSplash) return;
    splash_ = new frmSplash(QString::fromStdString(appTitle_));
    splash_->ShowAndFreeze();
}

void FeltwiseApp::UnloadSplash() {
    if (splash_) splash_->close();
}

// The table window's load, up to the notices. A failure is reported and ends the load;
// the table still opens. The fatal checks end the program instead.
FeltwiseApp::LoadOutcome FeltwiseApp::FormLoad() {
    return Guarded(kFormLoadLabel, [&] {
        locale_ = SystemLocale();
        TableView& view = table_->tableView();
        view.SetShufflePointMarkerVisible(false);
        DataFolderMove(files_.Paths(), [this] { UnloadSplash(); }).MoveDataFiles();
        files_.BindMainSettings();
        loader_->LoadRulesAndOptions();

        cardImagesProblem_.clear();
        cardImages_.InitializeDeck();
        if (!cardImagesProblem_.empty()) {
            FatalStop(CardImagesFailure(appTitle_));
            return LoadOutcome::Stopped;
        }
        display_ = options_.display ? *options_.display : ScreenSettings::Query(window_.get());
        if (auto stop = CheckFontsAndScreenSize(display_, appTitle_)) {
            FatalStop(*stop);
            return LoadOutcome::Stopped;
        }
        cardImages_.SetCurrentBack(settings_.DeckBack);
        engine_->UpdateStatus("Start a New Game");
        engine_->ResetFelt();

        UnloadSplash();
        if (auto stop = CheckColourDepth(display_.colourDepth, appTitle_)) {
            FatalStop(*stop);
            return LoadOutcome::Stopped;
        }
        if (auto high = HighColorFor(display_.colourDepth)) highColor_ = *high;
        window_->Menu().FinishSetUp(appTitle_);
        CentreTableWindow();
        return LoadOutcome::Completed;
    });
}

void FeltwiseApp::FatalStop(const fw::FatalStop& stop) {
    UnloadSplash();
    Boxes().Inform(stop.text, kAttention, stop.icon);
    Terminate();
}

void FeltwiseApp::CentreTableWindow() {
    window_->adjustSize();
    const QSize size = window_->frameGeometry().size();
    const WindowPosition place =
        CentredTablePosition(display_.screenWidth, display_.screenHeight, size.width(), size.height(), 0);
    window_->move(place.left, place.top);
}

void FeltwiseApp::NewGame() { engine_->NewGame(); }

void FeltwiseApp::ShowBank() {
    BankContext bank{files_.Paths(), files_.MainSettings, files_.GamblerFile, money_, settings_, Messages(), locale_};
    bank.handInPlay = [this] { return engine_->State().HandInPlay; };
    bank.newGame = [this](bool skipFinishPrompt) {
        if (skipFinishPrompt) engine_->SetSkipFinishPrompt();
        NewGame();
    };
    bank.returnBets = [this] { engine_->ReturnBetsBetweenRounds(); };
    bank.characterBusy = [this] { return state_.CharacterBusy; };
    bank.waitForWizard = [this] { characterHost_.WaitForWizard(); };
    frmBank(window_.get(), bank).exec();
}

// Leaving in mid-hand may be taken back; otherwise a bet lying on the circle between
// rounds returns to the balance (the bets of a round abandoned without a player are
// simply lost). An abandoned hand leaves the player's hand count alone: the file counts
// only settled hands. Shut-down ignores failures: the window closes whatever happens.
bool FeltwiseApp::Unload() {
    bool keepPlaying = false;
    IgnoringErrors([&] {
        const RoundState& round = engine_->State();
        if (round.HandInPlay && files_.GamblerFile) {
            keepPlaying = Messages().AskYesNo(kFinishHandQuestion, kAttention);
        } else if (round.ChipsOnCircle && !round.HandInPlay) {
            engine_->RemoveBetPlayed();
            stats_->UpdatePlayerStats(kStatsNothing, false);
        }
    });
    if (keepPlaying) return false;
    Terminate();
    return true;
}

void FeltwiseApp::Terminate() {
    IgnoringErrors([&] { UnloadSplash(); });
    IgnoringErrors([&] { messageWindow_.Unload(); });
    IgnoringErrors([&] {
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other != window_.get() && other->isVisible()) other->close();
    });
}

void FeltwiseApp::ShowAbout() {
    frmAbout about(appTitle_, Boxes(), [] { return SystemInformation().Text(); }, window_.get());
    about.exec();
}

void FeltwiseApp::ShowHelp() {
    if (!help_) help_ = new frmHelp(options_.appFolder / "help", window_.get());
    help_->ShowContents();
}

}  // namespace fw
