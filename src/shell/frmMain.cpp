/*
 * Builds the main window with a green placeholder felt as its central widget until the real table
 * is set. The menu is built on the window's own menu bar. F1 and closing are routed to handlers
 * set from outside; with no handler, F1 does nothing and closing proceeds.
 */
#include "shell/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>

#include "shell/MainMenu.h"
#include "shell/MenuIcons.h"

namespace fw {

namespace {
const char* const kCaption = "Brenholt's Feltwise";

// The felt's extent inside the window (637 x 437 at 5, 2); the stand-in until the
// table arrives is at least this size.
constexpr int kTableWidth = 642;
constexpr int kTableHeight = 439;

QWidget* FeltStandIn() {
    auto* felt = new QWidget;
    felt->setObjectName("picFelt");
    felt->setMinimumSize(kTableWidth, kTableHeight);
    felt->setAutoFillBackground(true);
    QPalette palette = felt->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    felt->setPalette(palette);
    return felt;
}
}  // namespace

frmMain::frmMain(const ShellState& state)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      menu_(new MainMenu(*menuBar(), state)) {
    setObjectName("frmMain");
    setWindowTitle(kCaption);
    setWindowIcon(MenuIcons::Picture(0));
    // The real table later replaces this through SetTable.
    SetTable(FeltStandIn());

    auto* help = new QAction(this);
    help->setShortcut(Qt::Key_F1);
    // The lambda checks help_ at key time, so a handler set after construction is used, and none
    // set means F1 does nothing.
    connect(help, &QAction::triggered, this, [this] {
        if (help_) help_();
    });
    // Added to the window, the shortcut works while any of its children has focus.
    addAction(help);
}

void frmMain::SetTable(QWidget* table) { setCentralWidget(table); }

void frmMain::BringForward() {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // With no unload handler, the window simply closes. A handler returning false keeps it open.
    if (unload_ && !unload_()) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace fw
