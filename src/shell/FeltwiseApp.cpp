/*
 * Builds and wires the program's parts so that each one can use those made before it, and forwards
 * the public commands to them. The splash-closing lambda reaches startup_ through this, so it must
 * not run before startup_ exists.
 */
#include "shell/FeltwiseApp.h"

#include "shell/MenuCommands.h"
#include "shell/ShutdownSequence.h"
#include "shell/StartupSequence.h"
#include "shell/TableAssembly.h"
#include "shell/frmMain.h"

namespace fw {

FeltwiseApp::FeltwiseApp(StartOptions options) : app_(std::move(options)) {
    auto closeSplash = [this] { startup_->UnloadSplash(); };
    app_.errorReporter.SetSplashUnloader(closeSplash);
    // The report comes from inside a failing procedure: close once it has unwound.
    app_.errorReporter.SetTableShutdown(
        [this] { QMetaObject::invokeMethod(app_.window.get(), "close", Qt::QueuedConnection); });
    // The error reporter is installed only when the options ask for it; the save-failure handler
    // is installed every time.
    if (app_.options.installErrorReporter) app_.errorReporter.Install();
    app_.saveFailures.Install();

    table_ = std::make_unique<TableAssembly>(app_, closeSplash);
    shutdown_ = std::make_unique<ShutdownSequence>(app_, *table_, closeSplash);
    // Start-up gets a way to terminate that goes through the shut-down sequence, which is built on
    // the line before.
    startup_ = std::make_unique<StartupSequence>(app_, *table_, [this] { shutdown_->Terminate(); });
    menus_ = std::make_unique<MenuCommands>(app_, *table_);
    app_.window->SetUnloadHandler([this] { return shutdown_->Unload(); });
    menus_->Wire();
}

FeltwiseApp::~FeltwiseApp() {
    startup_->UnloadSplash();
    menus_.reset();
    // The table's gestures call into the engine: the window goes first.
    table_->DetachGestures();
    app_.window.reset();
}

bool FeltwiseApp::Start() { return startup_->Start(); }
bool FeltwiseApp::Unload() { return shutdown_->Unload(); }
void FeltwiseApp::Terminate() { shutdown_->Terminate(); }
void FeltwiseApp::NewGame() { menus_->NewGame(); }
void FeltwiseApp::ShowBank() { menus_->ShowBank(); }
void FeltwiseApp::ShowAbout() { menus_->ShowAbout(); }
void FeltwiseApp::ShowHelp() { menus_->ShowHelp(); }
TableWidget& FeltwiseApp::Table() { return table_->Table(); }
RoundEngine& FeltwiseApp::Engine() { return table_->Engine(); }

}  // namespace fw
