/*
 * Flashes the training label. Show puts the play up in alert style and starts a one-second timer,
 * whose tick restores "Error Logging" in normal style and stops itself, so it fires only once.
 */
#include "training/ErrorLabelFlash.h"

#include "core/TableView.h"

namespace fw {

namespace {
constexpr int kFlashMs = 1000;
}  // namespace

ErrorLabelFlash::ErrorLabelFlash(TableView& view, Timers& timers)
    : view_(view), tmrError_(timers.Create(kFlashMs, [this] { Tick(); })) {
    // Disabled at once, so the first tick comes only after a Show.
    tmrError_->SetEnabled(false);
}

void ErrorLabelFlash::Show(const std::string& play) {
    view_.SetTrainingModeAlert(true);
    view_.ShowTrainingMode(play);
    // A new mistake within the second starts the second again.
    tmrError_->SetEnabled(false);
    tmrError_->SetEnabled(true);
}

void ErrorLabelFlash::Tick() {
    view_.ShowTrainingMode("Error Logging");
    tmrError_->SetEnabled(false);
    view_.SetTrainingModeAlert(false);
}

}  // namespace fw
