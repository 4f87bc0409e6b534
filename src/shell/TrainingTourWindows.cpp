/*
 * Keeps at most one strategy editor and one counting editor open, each made by its factory. Every
 * show replaces the previous window. The guarded pointers clear themselves when a dialog is
 * deleted.
 */
#include "shell/TrainingTourWindows.h"

#include <QPushButton>

namespace fw {

TrainingTourWindows::~TrainingTourWindows() {
    Close(strategy_);
    Close(counting_);
}

// Closing first means each show gives a fresh window. A missing factory, or one that returns null,
// leaves the slot empty.
void TrainingTourWindows::ShowFresh(QPointer<QDialog>& window, const Factory& make) {
    Close(window);
    window = make ? make() : nullptr;
    if (!window) return;
    // Closing now deletes the dialog, and the QPointer then reads null. This is how a window the
    // player closed is seen as gone.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
}

void TrainingTourWindows::Close(QPointer<QDialog>& window) {
    if (window) window->close();
    window = nullptr;
}

void TrainingTourWindows::ShowStrategyWindow() { ShowFresh(strategy_, makeStrategy_); }

void TrainingTourWindows::OpenStrategy() {
    if (!strategy_) return;
    // The load button is found by its object name. Nothing happens if the window is closed or the
    // button is absent.
    if (auto* open = strategy_->findChild<QPushButton*>("cmdLoad")) open->click();
}

void TrainingTourWindows::CloseStrategyWindow() { Close(strategy_); }

void TrainingTourWindows::ShowCountingWindow() { ShowFresh(counting_, makeCounting_); }

void TrainingTourWindows::CloseCountingWindow() { Close(counting_); }

}  // namespace fw
