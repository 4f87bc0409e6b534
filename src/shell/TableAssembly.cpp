#include "shell/TableAssembly.h"

#include "cards/TableCardsContext.h"
#include "engine/RoundContext.h"
#include "engine/RoundEngine.h"
#include "players/PlayerStatsRecorder.h"
#include "settings/SettingsLoader.h"
#include "shell/AppServices.h"
#include "shell/EngineTableGame.h"
#include "shell/ShellLoadHooks.h"
#include "shell/frmMain.h"
#include "table/EngineTableActions.h"
#include "table/ScreenColors.h"
#include "table/TableWidget.h"
#include "training/CountingSystem.h"

namespace fw {

TableAssembly::TableAssembly(AppServices& app, std::function<void()> closeSplash) : app_(app) {
    table_ = new TableWidget(app.randomness);
    app.window->SetTable(table_);
    TableView& view = table_->tableView();

    cards_ = std::make_unique<TableCardsContext>(app.settings, app.counting, app.cardImages, app.sounds, view,
                                                 app.randomness);
    stats_ = std::make_unique<PlayerStatsRecorder>(app.files, app.settings, app.money, app.sounds, app.Messages());

    RoundContext round(*cards_, app.money, app.Messages(), app.pauses, *stats_, table_->chipView(), app.locale);
    round.AppTitle = app.appTitle;
    round.Hooks.CharacterBusy = [&app] { return app.guide.CharacterBusy(); };
    round.Hooks.TourActive = [&app] { return app.guide.TourActive(); };
    round.Hooks.WaitForWizard = [&app] { app.guide.WaitForWizard(); };
    round.GamblerFile = [&app]() -> const CIniManager* {
        return app.files.GamblerFile ? &*app.files.GamblerFile : nullptr;
    };
    engine_ = std::make_unique<RoundEngine>(round);
    game_ = std::make_unique<EngineTableGame>(*engine_);

    tableActions_ = std::make_unique<EngineTableActions>(*engine_, [&app] { app.guide.StopCharacter(); });
    table_->registerSurfaces(app.cardImages);
    table_->bindRepaint(app.cardImages, *cards_, [this] { return engine_->State().ArrowShown; });
    table_->setActions(tableActions_.get());
    app.presenter.AttachTable(view, app.windowGeometry);

    training_ = std::make_unique<TrainingContext>(
        TrainingContext{app.settings, app.files.MainSettings, app.files.OptionsFile, view, app.Messages(), app.files.Paths(),
                        app.guide});
    loadHooks_ = std::make_unique<ShellLoadHooks>(view, *training_, strategy_, app.counting, std::move(closeSplash));
    loader_ = std::make_unique<SettingsLoader>(app.settings, app.files, view, app.sounds, app.cardImages, *loadHooks_);
    screenColors_ = std::make_unique<ScreenColors>(app.files.MainSettings, view);
}

TableAssembly::~TableAssembly() = default;

void TableAssembly::RestampShoe() {
    if (cDeck* shoe = engine_->TableShoe()) CountingSystem::StampShoe(*shoe, app_.counting);
}

void TableAssembly::DetachGestures() {
    if (table_) table_->setActions(nullptr);
}

}  // namespace fw
