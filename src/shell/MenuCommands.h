#pragma once
#include <QPointer>

namespace fw {

struct AppServices;
class TableAssembly;
class frmHelp;

// What the table window's menus do: each command, and each window it opens, is wired
// here and nowhere else.
class MenuCommands {
public:
    MenuCommands(AppServices& app, TableAssembly& table) : app_(app), table_(table) {}
    ~MenuCommands();

    void Wire();

    void NewGame();
    void ShowBank();
    void ShowAbout();
    void ShowHelp();
    void ShowStrategies();
    void ShowCountingSystems();
    void ShowErrorLog();

private:
    AppServices& app_;
    TableAssembly& table_;
    QPointer<frmHelp> help_;
};

}  // namespace fw
