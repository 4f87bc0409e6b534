#pragma once
#include <QPointer>
#include <memory>

#include "shell/PracticeWindows.h"

namespace fw {

struct AppServices;
class TableAssembly;
class frmHelp;
class GuidedTours;
class TourTable;
class TourWindows;

// What the table window's menus do: each command, and each window it opens, is wired
// here and nowhere else.
class MenuCommands {
public:
    MenuCommands(AppServices& app, TableAssembly& table);
    ~MenuCommands();

    void Wire();

    void NewGame();
    void ShowBank();
    void ShowAbout();
    void ShowHelp();
    void ShowStrategies();
    void ShowCountingSystems();
    void ShowErrorLog();
    void ShowHouseRules();
    void ShowGameOptions();
    void ShowPlaySets();
    void StartTour(int index);

private:
    AppServices& app_;
    TableAssembly& table_;
    QPointer<frmHelp> help_;
    PracticeWindows practice_;
    // Built on the first tour.
    std::unique_ptr<TourTable> tourTable_;
    std::unique_ptr<TourWindows> tourWindows_;
    std::unique_ptr<GuidedTours> tours_;
};

}  // namespace fw
