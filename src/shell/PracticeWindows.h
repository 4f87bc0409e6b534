#pragma once
#include <string>

namespace fw {

struct AppServices;
struct DrillsTableState;
class TableAssembly;

// Opens the practice windows from the menus: the strategy drills and the flash cards
// (each refused with a word when its mode is off) and the trip stake calculator.
class PracticeWindows {
public:
    PracticeWindows(AppServices& app, TableAssembly& table) : app_(app), table_(table) {}

    void ShowDrills();
    void ShowFlashCards();
    void ShowStakeCalculator();

private:
    DrillsTableState TableState() const;
    void SetDrillsOpen(bool open);
    void ShowTheTablesCount();
    std::string ErrorLogCost() const;

    AppServices& app_;
    TableAssembly& table_;
};

}  // namespace fw
