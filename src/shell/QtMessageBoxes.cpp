/*
 * Shows blocking Qt message boxes with plain text, the shared dialog frame flags and the current
 * owner. The owner is held by a QPointer, so a destroyed owner leaves the boxes without a parent.
 */
#include "shell/QtMessageBoxes.h"

#include <QMessageBox>

#include "shell/DisplayText.h"
#include "widgets/DialogFrame.h"

namespace fw {

namespace {
QMessageBox::Icon BoxIcon(PromptIcon icon) {
    switch (icon) {
        case PromptIcon::Information: return QMessageBox::Information;
        case PromptIcon::Warning: return QMessageBox::Warning;
        case PromptIcon::Error: return QMessageBox::Critical;
        case PromptIcon::Question: return QMessageBox::Question;
        case PromptIcon::None: break;
    }
    // PromptIcon::None, and any value outside the enum, gets no icon.
    return QMessageBox::NoIcon;
}
}  // namespace

QtMessageBoxes::QtMessageBoxes(QWidget* owner) : owner_(owner) {}

void QtMessageBoxes::SetOwner(QWidget* owner) { owner_ = owner; }

bool QtMessageBoxes::AskYesNo(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Question, DisplayText(title), DisplayText(text), QMessageBox::Yes | QMessageBox::No,
                    owner_, DialogFrame::Flags());
    // Plain text keeps markup-like characters in a message shown as written.
    box.setTextFormat(Qt::PlainText);
    // Yes is the default button; any result other than Yes returns false.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void QtMessageBoxes::Inform(const std::string& text, const std::string& title, PromptIcon icon) {
    QMessageBox box(BoxIcon(icon), DisplayText(title), DisplayText(text), QMessageBox::Ok, owner_,
                    DialogFrame::Flags());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace fw
