/*
 * Works out the table window's size limits from the felt and the menu bar, and moves the window's
 * size between the main settings file and the window. Restore sizes the window at start-up, either
 * from the stored size fitted to the limits or from a first-start choice. Remember keeps the
 * window's normal size at the end.
 */
#include "shell/TableWindowSizing.h"

#include <QMainWindow>
#include <QMenuBar>

#include "settings/CIniManager.h"
#include "table/TableWidget.h"

namespace fw {

TableWindowSize::Limits TableWindowSizing::LimitsFor(const QMainWindow& window, const DisplayFacts& display) {
    // The felt sits below the menu bar, so the bar's height is added to the table's fixed height.
    // With a 24-pixel bar, the height limit becomes kHeight + 24. A window with no menu bar adds
    // nothing.
    const int menuHeight = window.menuBar() ? window.menuBar()->sizeHint().height() : 0;
    return {TableWidget::kWidth, TableWidget::kHeight + menuHeight, menuHeight, display.screenWidth,
            display.screenHeight};
}

void TableWindowSizing::Restore(QMainWindow& window, const CIniManager& file, SettingProblems& problems,
                                const DisplayFacts& display) {
    const TableWindowSize::Limits limits = LimitsFor(window, display);
    const std::optional<TableWindowSize> stored = TableWindowSize::Load(file, problems);
    // A stored size is fitted to the current limits and screen. With no stored size, the
    // first-start size is used.
    const TableWindowSize size = stored ? stored->FittedTo(limits) : TableWindowSize::FirstStart(limits);
    window.resize(size.width, size.height);
}

bool TableWindowSizing::Remember(const QMainWindow& window, const CIniManager& file) {
    const bool stretched = window.isMaximized() || window.isFullScreen();
    // When the window is maximised or full screen, its normal geometry is kept instead, so the
    // next start does not open stretched.
    const QSize size = stretched ? window.normalGeometry().size() : window.size();
    // A zero width or height is never saved and reports failure.
    if (size.isEmpty()) return false;
    return TableWindowSize{size.width(), size.height()}.Save(file);
}

}  // namespace fw
