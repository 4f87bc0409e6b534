#pragma once
#include <memory>
#include <optional>
#include <string>

#include "shell/AppServices.h"

namespace fw {

class MenuCommands;
class RoundEngine;
class ShutdownSequence;
class StartupSequence;
class TableAssembly;
class TableWidget;
class frmMain;

// The composition root: builds the program's services, the table, the start-up, the
// menu commands and the shut-down, and connects them.
class FeltwiseApp {
public:
    explicit FeltwiseApp(StartOptions options);
    ~FeltwiseApp();
    FeltwiseApp(const FeltwiseApp&) = delete;
    FeltwiseApp& operator=(const FeltwiseApp&) = delete;

    // Loads the table window and shows it. False when a fatal check ended start-up
    // (the player has been told why); the program should then end.
    bool Start();

    // What closing the table window asks first; false keeps the table open.
    bool Unload();
    // Releases what outlives the table window: the other windows, the splash.
    void Terminate();

    void NewGame();
    void ShowBank();
    void ShowAbout();
    void ShowHelp();

    frmMain& MainWindow() { return *app_.window; }
    TableWidget& Table();
    RoundEngine& Engine();
    TableSettings& Settings() { return app_.settings; }
    ShellState& State() { return app_.state; }
    SettingsFiles& Files() { return app_.files; }
    const std::string& AppTitle() const { return app_.appTitle; }
    const Locale& Marks() const { return app_.locale; }
    const DisplayFacts& Display() const { return app_.display; }
    std::optional<bool> HighColor() const { return app_.highColor; }

private:
    AppServices app_;
    std::unique_ptr<TableAssembly> table_;
    std::unique_ptr<StartupSequence> startup_;
    std::unique_ptr<MenuCommands> menus_;
    std::unique_ptr<ShutdownSequence> shutdown_;
};

}  // namespace fw
