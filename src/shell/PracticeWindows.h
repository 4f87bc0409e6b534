#pragma once
#include "platform/QtTimers.h"
#include "settings/OptionSoundEffects.h"

namespace fw {

struct AppServices;
struct DrillsTableState;
class TableAssembly;

// Opens the practice windows from the menus: the strategy drills and the flash cards
// (each refused with a word when its mode is off) and the trip stake calculator.
class PracticeWindows {
public:
    PracticeWindows(AppServices& app, TableAssembly& table);

    void ShowDrills();
    void ShowFlashCards();
    void ShowStakeCalculator();

private:
    void EnsureStrategyLoaded();
    DrillsTableState TableState() const;
    void SetDrillsOpen(bool open);
    void ShowTheTablesCount();

    AppServices& app_;
    TableAssembly& table_;
    QtTimers timers_;
    OptionSoundEffects effects_;
};

}  // namespace fw
