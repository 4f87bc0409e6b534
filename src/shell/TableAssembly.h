#pragma once
#include <functional>
#include <memory>

#include "engine/SettingsShoeOptions.h"
#include "training/ErrorLog.h"
#include "training/StrategyTable.h"
#include "training/TrainingContext.h"

namespace fw {

struct AppServices;
class CoachPlayCheck;
class CountDisplay;
class CountView;
class EngineTableActions;
class ErrorLabelFlash;
class TableCountView;
class TrainingCoach;
class EngineTableGame;
class PlayerFileAccount;
class PlayerStatsRecorder;
class RoundEngine;
class ScreenColors;
class SettingsLoader;
class ShellLoadHooks;
class TableWidget;
struct TableCardsContext;

// Builds the table: the felt in the window, the shoe's context, the player's statistics,
// the round engine and the settings load, wired to the program's ports.
class TableAssembly {
public:
    TableAssembly(AppServices& app, std::function<void()> closeSplash);
    ~TableAssembly();
    TableAssembly(const TableAssembly&) = delete;
    TableAssembly& operator=(const TableAssembly&) = delete;

    TableWidget& Table() { return *table_; }
    RoundEngine& Engine() { return *engine_; }
    EngineTableGame& Game() { return *game_; }
    PlayerStatsRecorder& Stats() { return *stats_; }
    PlayerFileAccount& Account() { return *account_; }
    SettingsLoader& Loader() { return *loader_; }
    ScreenColors& Colors() { return *screenColors_; }
    TableCardsContext& Cards() { return *cards_; }
    const TableCardsContext& Cards() const { return *cards_; }
    CountView& TableCount();
    StrategyTable& Strategy() { return strategy_; }
    ErrorLog& PlayErrors() { return errorLog_; }
    TrainingContext& Training() { return *training_; }
    // Gives the table's shoe the counting values now in use.
    void RestampShoe();
    // Parts the engine: the table's gestures call into it, so they stop first.
    void DetachGestures();

private:
    AppServices& app_;
    SettingsShoeOptions shoeOptions_;
    StrategyTable strategy_;
    ErrorLog errorLog_;
    TableWidget* table_ = nullptr;  // owned by the window
    std::unique_ptr<ErrorLabelFlash> errorFlash_;
    std::unique_ptr<TrainingCoach> coach_;
    std::unique_ptr<CoachPlayCheck> playCheck_;
    std::unique_ptr<CountDisplay> countDisplay_;
    std::unique_ptr<TableCountView> countView_;
    std::unique_ptr<TableCardsContext> cards_;
    std::unique_ptr<PlayerStatsRecorder> stats_;
    std::unique_ptr<PlayerFileAccount> account_;
    std::unique_ptr<RoundEngine> engine_;
    std::unique_ptr<EngineTableGame> game_;
    std::unique_ptr<EngineTableActions> tableActions_;
    std::unique_ptr<TrainingContext> training_;
    std::unique_ptr<ShellLoadHooks> loadHooks_;
    std::unique_ptr<SettingsLoader> loader_;
    std::unique_ptr<ScreenColors> screenColors_;
};

}  // namespace fw
