#include "shell/QtMessageWindow.h"

#include "core/AppError.h"
#include "shell/DisplayText.h"
#include "shell/frmMessage.h"

namespace fw {

QtMessageWindow::QtMessageWindow(QWidget* owner) : owner_(owner) {}

void QtMessageWindow::SetOwner(QWidget* owner) { owner_ = owner; }

MessageWindowResult QtMessageWindow::ShowModal(const std::string& text, bool dontShowEnabled,
                                               std::int16_t messageId) {
    // A message arriving from a timer while a box is open finds it here.
    if (open_) throw AppError(kFormAlreadyDisplayed);
    QPointer<frmMessage> box = new frmMessage(owner_);
    box->SetMessage(LabelDisplayText(text));
    box->SetDontShowEnabled(dontShowEnabled);
    box->SetMessageID(messageId);
    open_ = box;
    const int closedWith = box->exec();
    MessageWindowResult result;
    // The owner may have been closed meanwhile, taking the box with it.
    if (box) {
        result.okClicked = closedWith == QDialog::Accepted;
        result.dontShowChecked = box->DontShowChecked();
    }
    if (open_ == box) open_ = nullptr;
    delete box.data();
    return result;
}

void QtMessageWindow::Unload() {
    if (!open_) return;
    frmMessage* box = open_;
    open_ = nullptr;
    box->done(QDialog::Rejected);
}

}  // namespace fw
