#include "shell/PracticeWindows.h"

#include "cards/TableCardsContext.h"
#include "cards/cHands.h"
#include "core/Guarded.h"
#include "engine/RoundEngine.h"
#include "players/PlayerStatsRecorder.h"
#include "settings/CIniManager.h"
#include "shell/AppServices.h"
#include "shell/TableAssembly.h"
#include "shell/frmMain.h"
#include "training/DrillsContext.h"
#include "training/FlashCardsContext.h"
#include "training/frmDrills.h"
#include "training/frmFlashCards.h"
#include "training/frmStakeCalculator.h"

namespace fw {

namespace {
constexpr const char* kAttention = "Attention";
}

PracticeWindows::PracticeWindows(AppServices& app, TableAssembly& table)
    : app_(app), table_(table), effects_(app.settings, app.files.Paths(), app.sounds) {}

void PracticeWindows::ShowDrills() {
    if (!app_.settings.TrainingMode) {
        app_.Messages().Inform("Please Select a Basic Strategy.", kAttention, PromptIcon::Information);
        return;
    }
    EnsureStrategyLoaded();
    DrillsContext context{app_.settings, app_.strategy, app_.errorLog, app_.Messages(), effects_, app_.cardImages,
                          app_.randomness, app_.guide, [this] { return TableState(); },
                          [this](bool open) { SetDrillsOpen(open); }};
    frmDrills drills(app_.window.get(), context, app_.appTitle);
    app_.cardImages.registerSurface(CardSurface::Drills, drills.Felt());
    drills.exec();
}

void PracticeWindows::ShowFlashCards() {
    if (!app_.settings.CountingMode) {
        app_.Messages().Inform("Please Select a Counting System.", kAttention, PromptIcon::Information);
        return;
    }
    FlashCardsContext context{app_.settings, app_.counting, app_.cardImages, app_.randomness,
                              timers_,       app_.guide,    [this] { ShowTheTablesCount(); }};
    frmFlashCards flash(app_.window.get(), context);
    app_.cardImages.registerSurface(CardSurface::FlashCards, flash.Felt());
    flash.exec();
}

void PracticeWindows::ShowStakeCalculator() {
    frmStakeCalculator(app_.window.get(), app_.Messages(), app_.guide, app_.locale).exec();
}

void PracticeWindows::EnsureStrategyLoaded() {
    // The strategy in memory is the one to practise (with any unsaved edits) once it
    // comes from the current file; otherwise the current file is read.
    if (app_.strategy.Source == app_.settings.BasicStrategy) return;
    Guarded("frmDrills.Form_Load", [&] {
        CIniManager file;
        file.Init(app_.settings.BasicStrategy);
        app_.strategy.Load(file);
    });
}

DrillsTableState PracticeWindows::TableState() const {
    const TableCardsContext& cards = table_.Cards();
    return {app_.money.TableBalance, cards.PlayerHands ? cards.PlayerHands->Count() : 0, cards.CurrentHand};
}

void PracticeWindows::SetDrillsOpen(bool open) {
    table_.Cards().DrillsOpen = open;
    table_.Stats().SetDrillsOpen(open);
}

void PracticeWindows::ShowTheTablesCount() {
    const TableCardsContext& cards = table_.Cards();
    if (table_.Engine().State().GameStarted && cards.UpdateCurrentCount) cards.UpdateCurrentCount();
}

}  // namespace fw
