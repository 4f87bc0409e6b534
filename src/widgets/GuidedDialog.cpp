/*
 * Gives every guided dialog the common frame and the guide. The guide's busy state gates wrapped
 * actions and turns Esc into hiding the character.
 */
#include "widgets/GuidedDialog.h"

#include <QKeyEvent>

#include "core/Character.h"
#include "core/Guide.h"
#include "core/CharacterHelp.h"
#include "widgets/DialogFrame.h"

namespace fw {

GuidedDialog::GuidedDialog(QWidget* parent, Guide& guide)
    : QDialog(parent, DialogFrame::Flags()),
      guide_(guide) {}

bool GuidedDialog::CharacterBusy() const { return guide_.CharacterBusy(); }

std::function<void()> GuidedDialog::UnlessBusy(std::function<void()> action) {
    // The busy check runs on each call, not when the wrapper is made, so one connection works both
    // while the character is busy and after.
    return [this, action = std::move(action)] {
        if (!CharacterBusy()) action();
    };
}

void GuidedDialog::Explain(const std::string& label, std::span<const char* const> lines) {
    const QRect frame = frameGeometry();
    CharacterHelp::Explain(guide_, label, {frame.left(), frame.top(), frame.width(), frame.height()},
                           CharacterHelp::Placement::Centred, lines);
}

void GuidedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && CharacterBusy()) {
        // The key is consumed even when there is no current character, so Esc never rejects the
        // dialog while the guide reports busy.
        if (Character* character = guide_.CurrentCharacter()) character->Hide();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace fw
