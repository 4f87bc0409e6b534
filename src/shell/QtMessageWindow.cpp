#include "shell/QtMessageWindow.h"

#include <QMainWindow>

#include "core/AppError.h"
#include "shell/DisplayText.h"
#include "shell/frmMessage.h"
#include "table/TableWidget.h"

namespace fw {

namespace {
// Over the table the box stands centred across it but below the insurance chips, so
// what a message speaks of stays in sight; where it would not fit there it is centred.
void PlaceClearOfTheInsurance(QWidget& box, QWidget* owner) {
    auto* window = qobject_cast<QMainWindow*>(owner);
    auto* table = window ? qobject_cast<TableWidget*>(window->centralWidget()) : nullptr;
    if (!table || !table->isVisible()) return;
    const QRect frame = box.frameGeometry();
    const int top = table->mapToGlobal(QPoint(0, table->insuranceArea().bottom() + 1)).y();
    const QRect tableOnScreen(table->mapToGlobal(QPoint(0, 0)), table->size());
    if (top + frame.height() > tableOnScreen.bottom()) return;
    box.move(tableOnScreen.center().x() - frame.width() / 2, top);
}
}  // namespace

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
    PlaceClearOfTheInsurance(*box, owner_);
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
