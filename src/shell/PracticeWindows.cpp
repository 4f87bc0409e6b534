/*
 * Opens the training dialogs modally over the main window, each built from a context of shared
 * services and callbacks into the table. Drills and flash cards first check their mode setting,
 * and only inform the player when it is off. The callbacks read and change table state while the
 * dialog runs: the drills get the balance, hand count and current hand, report being open or
 * closed, and get a cost summary of the logged mistakes; the flash cards can refresh the table's
 * count.
 */
#include "shell/PracticeWindows.h"

#include "analysis/MistakeCost.h"
#include "cards/TableCardsContext.h"
#include "cards/cHands.h"
#include "engine/RoundEngine.h"
#include "players/PlayerStatsRecorder.h"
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

void PracticeWindows::ShowDrills() {
    if (!app_.settings.TrainingMode) {
        app_.Messages().Inform("Please Select a Basic Strategy.", kAttention, PromptIcon::Information);
        return;
    }
    DrillsContext context{app_.settings,   table_.Strategy(), table_.PlayErrors(), app_.Messages(),
                          app_.effects,    app_.cardImages,   app_.randomness,     app_.guide,
                          [this] { return TableState(); }, [this](bool open) { SetDrillsOpen(open); }};
    frmDrills drills(app_.window.get(), context, app_.appTitle, [this] { return ErrorLogCost(); });
    // The felt is registered before exec, so it is in place while the dialog runs.
    app_.cardImages.registerSurface(CardSurface::Drills, drills.Felt());
    drills.exec();
}

void PracticeWindows::ShowFlashCards() {
    if (!app_.settings.CountingMode) {
        app_.Messages().Inform("Please Select a Counting System.", kAttention, PromptIcon::Information);
        return;
    }
    FlashCardsContext context{app_.settings, app_.counting, app_.cardImages, app_.randomness,
                              app_.timers,   app_.guide,    [this] { ShowTheTablesCount(); }};
    frmFlashCards flash(app_.window.get(), context);
    app_.cardImages.registerSurface(CardSurface::FlashCards, flash.Felt());
    flash.exec();
}

void PracticeWindows::ShowStakeCalculator() {
    frmStakeCalculator(app_.window.get(), app_.Messages(), app_.guide, app_.locale).exec();
}

DrillsTableState PracticeWindows::TableState() const {
    const TableCardsContext& cards = table_.Cards();
    // A null PlayerHands gives a hand count of 0.
    return {app_.money.TableBalance, cards.PlayerHands ? cards.PlayerHands->Count() : 0, cards.CurrentHand};
}

void PracticeWindows::SetDrillsOpen(bool open) {
    // Both the cards context and the stats recorder hear when the drills open and close.
    table_.Cards().DrillsOpen = open;
    table_.Stats().SetDrillsOpen(open);
}

void PracticeWindows::ShowTheTablesCount() {
    if (table_.Engine().State().GameStarted) table_.TableCount().UpdateCurrentCount(std::nullopt);
}

std::string PracticeWindows::ErrorLogCost() const {
    return MistakeCost::Describe(AnalysisRules::FromTableSettings(app_.settings), table_.PlayErrors().Mistakes());
}

}  // namespace fw
