/*
 * Builds the table window's parts and wires them together: the table widget, card and player
 * objects, the trainer, the round engine and its table actions, and the settings loader with its
 * hooks. The order matters, since each part takes references to those made before it. The play
 * check and count view are made before the engine, given to it through the RoundContext, and bound
 * back to it once it exists.
 */
#include "shell/TableAssembly.h"

#include "cards/TableCardsContext.h"
#include "engine/RoundContext.h"
#include "engine/RoundEngine.h"
#include "players/PlayerFileAccount.h"
#include "players/PlayerStatsRecorder.h"
#include "settings/SettingsLoader.h"
#include "shell/AppServices.h"
#include "shell/EngineTableGame.h"
#include "shell/ShellLoadHooks.h"
#include "shell/frmMain.h"
#include "table/EngineTableActions.h"
#include "table/ScreenColors.h"
#include "table/TableWidget.h"
#include "training/CoachPlayCheck.h"
#include "training/TableCountView.h"
#include "training/CountDisplay.h"
#include "training/CountingSystem.h"
#include "training/ErrorLabelFlash.h"
#include "training/TrainingCoach.h"

namespace fw {

TableAssembly::TableAssembly(AppServices& app, std::function<void()> closeSplash)
    : app_(app),
      shoeOptions_(app.settings) {
    table_ = new TableWidget(app.randomness);
    // The widget goes into the main window before any part takes its view.
    app.window->SetTable(table_);
    TableView& view = table_->tableView();

    cards_ = std::make_unique<TableCardsContext>(shoeOptions_, app.counting, app.cardImages, app.effects, view,
                                                 app.randomness);
    stats_ = std::make_unique<PlayerStatsRecorder>(app.files, app.settings, app.money, app.sounds, app.Messages());
    // The account takes the stats recorder, so the recorder is made first.
    account_ = std::make_unique<PlayerFileAccount>(app.files, *stats_);

    // The trainer: the coach checks plays and logs mistakes, the label flashes the right
    // play, and the count shows on the table.
    errorFlash_ = std::make_unique<ErrorLabelFlash>(view, app.timers);
    // The flash callback reaches errorFlash_ through this, which is why the flash is made just
    // before the coach.
    coach_ = std::make_unique<TrainingCoach>(strategy_, app.settings, app.Messages(), errorLog_, app.effects,
                                             [this](const std::string& play) { errorFlash_->Show(play); });
    playCheck_ = std::make_unique<CoachPlayCheck>(*coach_);
    countDisplay_ = std::make_unique<CountDisplay>(view);
    countView_ = std::make_unique<TableCountView>(*countDisplay_, app.counting);

    RoundContext round(app.settings, *cards_, app.money, *account_, app.Messages(), app.pauses, table_->chipView(),
                       app.guide, *playCheck_, app.music, *countView_, app.locale);
    round.AppTitle = app.appTitle;
    engine_ = std::make_unique<RoundEngine>(round);
    // Binding after the engine is built closes the loop: the engine holds these parts, and they
    // need the engine.
    playCheck_->Bind(*engine_);
    countView_->Bind(*engine_);
    QObject::connect(table_, &TableWidget::currentCountClicked, table_, [this] { countView_->Click(); });
    game_ = std::make_unique<EngineTableGame>(*engine_);

    // The table actions get a callback that stops the character.
    tableActions_ = std::make_unique<EngineTableActions>(*engine_, app.guide, [&app] { app.guide.StopCharacter(); });
    table_->registerSurfaces(app.cardImages);
    // The arrow flag is read from the engine's state on each repaint, not copied once.
    table_->bindRepaint(app.cardImages, *cards_, [this] { return engine_->State().ArrowShown; });
    table_->setActions(tableActions_.get());
    app.presenter.AttachTable(view, app.windowGeometry);

    training_ = std::make_unique<TrainingContext>(
        TrainingContext{app.settings, app.files.MainSettings, app.files.OptionsFile, view, app.Messages(), app.files.Paths(),
                        app.guide});
    // The load hooks need the training context, and the loader needs the hooks, so the three come
    // in this order.
    loadHooks_ = std::make_unique<ShellLoadHooks>(view, *training_, strategy_, app.counting, std::move(closeSplash));
    loader_ = std::make_unique<SettingsLoader>(app.settings, app.files, view, app.sounds, app.cardImages, *loadHooks_);
    screenColors_ = std::make_unique<ScreenColors>(app.files.MainSettings, view);
}

TableAssembly::~TableAssembly() = default;

CountView& TableAssembly::TableCount() { return *countView_; }

void TableAssembly::RestampShoe() {
    // Nothing is stamped while the engine has no table shoe.
    if (cDeck* shoe = engine_->TableShoe()) CountingSystem::StampShoe(*shoe, app_.counting);
}

void TableAssembly::DetachGestures() {
    // With no actions set, gestures on the table no longer call into tableActions_.
    if (table_) table_->setActions(nullptr);
}

}  // namespace fw
