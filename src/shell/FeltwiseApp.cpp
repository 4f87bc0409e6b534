#include "shell/FeltwiseApp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "core/Guarded.h"
#include "shell/ProductInfo.h"
#include "shell/SystemLocale.h"
#include "shell/MainMenu.h"
#include "shell/ScreenSettings.h"
#include "shell/StartupNotices.h"
#include "shell/SystemInformation.h"
#include "shell/frmAbout.h"
#include "shell/frmHelp.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"

namespace fw {

namespace {
const char* const kFormLoadLabel = "frmMain.Form_Load";
const char* const kAttention = "Attention";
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
    errorReporter_.SetTableShutdown([this] { QMetaObject::invokeMethod(window_.get(), "close", Qt::QueuedConnection); });
    if (options_.installErrorReporter) errorReporter_.Install();
    cardImages_.setProblemSink([this](const std::string& problem) { cardImagesProblem_ = problem; });
    window_->SetUnloadHandler([this] { return Unload(); });
    window_->SetHelpHandler([this] { ShowHelp(); });
    WireMenu();
}

FeltwiseApp::~FeltwiseApp() {
    UnloadSplash();
    if (help_) delete help_.data();
}

Prompts& FeltwiseApp::StartupPrompts() { return options_.prompts ? *options_.prompts : presenter_; }

MessageBoxes& FeltwiseApp::Boxes() { return options_.boxes ? *options_.boxes : boxes_; }

bool FeltwiseApp::Start() {
    ShowSplash();
    if (FormLoad() == LoadOutcome::Stopped) return false;
    UnloadSplash();
    window_->show();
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

FeltwiseApp::LoadOutcome FeltwiseApp::FormLoad() {
    return Guarded(kFormLoadLabel, [&] {
        locale_ = SystemLocale();
        files_.BindMainSettings();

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

        UnloadSplash();
        if (auto stop = CheckColourDepth(display_.colourDepth, appTitle_)) {
            FatalStop(*stop);
            return LoadOutcome::Stopped;
        }
        if (auto high = HighColorFor(display_.colourDepth)) highColor_ = *high;
        window_->Menu().FinishSetUp(appTitle_);
        CentreTableWindow();
        ShowStartupNotices(settings_, display_, state_.TourActive, StartupPrompts(), appTitle_);
        return LoadOutcome::Opened;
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

void FeltwiseApp::WireMenu() {
    MainMenu& menu = window_->Menu();
    menu.Connect("mnuFileItem(2)", [this] { window_->close(); });
    menu.Connect("mnuHelpItem(0)", [this] { ShowHelp(); });
    menu.Connect("mnuHelpItem(1)", [this] { ShowAbout(); });
}

bool FeltwiseApp::Unload() {
    Terminate();
    return true;
}

void FeltwiseApp::Terminate() {
    IgnoringErrors([&] { UnloadSplash(); });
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
