#pragma once
#include <QMainWindow>
#include <functional>

namespace fw {

class MainMenu;
struct ShellState;

// The table window: a frame around the table, with the menu bar; the table grows
// with it. Closing it asks the unload handler first, which may keep it open.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(const ShellState& state);

    MainMenu& Menu() { return *menu_; }

    // The table fills the window below the menu bar.
    void SetTable(QWidget* table);

    // Runs when the window is asked to close; returning false keeps it open.
    void SetUnloadHandler(std::function<bool()> unload) { unload_ = std::move(unload); }
    // What F1 does.
    void SetHelpHandler(std::function<void()> help) { help_ = std::move(help); }

    // Brings the window forward, restoring it from the task bar.
    void BringForward();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MainMenu* menu_;
    std::function<bool()> unload_;
    std::function<void()> help_;
};

}  // namespace fw
