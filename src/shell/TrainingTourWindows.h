#pragma once
#include <QDialog>
#include <QPointer>
#include <functional>

#include "core/TourWindows.h"

namespace fw {

// Opens the strategy and counting editors beside the tour (not modal: the tour goes on
// talking) and works their buttons. A window the player has closed meanwhile is left closed.
class TrainingTourWindows : public TourWindows {
public:
    using Factory = std::function<QDialog*()>;
    TrainingTourWindows(Factory makeStrategy, Factory makeCounting)
        : makeStrategy_(std::move(makeStrategy)), makeCounting_(std::move(makeCounting)) {}
    ~TrainingTourWindows() override;

    void ShowStrategyWindow() override;
    void OpenStrategy() override;
    void CloseStrategyWindow() override;
    void ShowCountingWindow() override;
    void CloseCountingWindow() override;

private:
    static void ShowFresh(QPointer<QDialog>& window, const Factory& make);
    static void Close(QPointer<QDialog>& window);

    Factory makeStrategy_;
    Factory makeCounting_;
    QPointer<QDialog> strategy_;
    QPointer<QDialog> counting_;
};

}  // namespace fw
