#pragma once
#include <QPointer>
#include <functional>
#include <string>

namespace fw {

struct AppServices;
struct FatalStop;
class TableAssembly;
class frmSplash;

// The table window's start: the splash, the load of the data folder and settings, the
// display checks, the window shown and the one-time notices.
class StartupSequence {
public:
    // terminate releases the program's windows after a fatal check.
    StartupSequence(AppServices& app, TableAssembly& table, std::function<void()> terminate)
        : app_(app), table_(table), terminate_(std::move(terminate)) {}
    ~StartupSequence();

    // Loads the table window and shows it. False when a fatal check ended start-up
    // (the player has been told why); the program should then end.
    bool Start();
    void UnloadSplash();

private:
    // A failed load is interrupted: the table opens without the load's later steps.
    enum class LoadOutcome { Interrupted, Completed, Stopped };

    // The unusable settings values and a damaged player file, as one text.
    std::string FileProblems();
    void ShowSplash();
    LoadOutcome FormLoad();
    void Stop(const FatalStop& stop);
    void PlaceTableWindow();

    AppServices& app_;
    TableAssembly& table_;
    std::function<void()> terminate_;
    QPointer<frmSplash> splash_;
};

}  // namespace fw
