/*
 * Builds a dialog with one radio button per roster entry, keyed by the entry's agentChar. It
 * preselects the current choice and, on OK, hands the checked index to the guide. The guide
 * selects the character, using the prompts and the save callback. Every other way of closing is
 * refused, so OK is the only way out.
 */
#include "shell/frmAgentSelect.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/CharacterGuide.h"
#include "shell/CharacterRoster.h"
#include "widgets/DialogFrame.h"

namespace fw {

frmAgentSelect::frmAgentSelect(const std::string& appTitle, std::int16_t agentChar, CharacterGuide& guide,
                               Prompts& messages, std::function<void()> saveChoice, QWidget* owner)
    : QDialog(owner, DialogFrame::Flags(DialogFrame::CloseBox::Hidden)),
      guide_(guide),
      messages_(messages),
      saveChoice_(std::move(saveChoice)) {
    setObjectName("frmAgentSelect");
    setWindowTitle(QString::fromStdString(appTitle));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel("Please select the Animated Character you would like below...", this);
    prompt->setObjectName("lblPrompt");
    layout->addWidget(prompt);
    for (const CharacterEntry& entry : CharacterRoster()) {
        auto* option = new QRadioButton(QString::fromUtf8(entry.option), this);
        option->setObjectName(QString("optAgent(%1)").arg(entry.agentChar));
        // Each slot from 0 to 4 is read by Checked, so the roster is expected to fill all five
        // indices.
        optAgent_[entry.agentChar] = option;
        layout->addWidget(option);
    }
    // An out-of-range agentChar leaves nothing checked. Checked then reports 0.
    if (agentChar >= 0 && agentChar <= 4) optAgent_[agentChar]->setChecked(true);
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &frmAgentSelect::OnOK);
    // The size is fixed at what the layout asks for once every option has been added.
    setFixedSize(sizeHint());
}

std::int16_t frmAgentSelect::Checked() const {
    // The first checked option from index 0 upwards wins. If none is checked, the answer is 0.
    for (std::int16_t i = 0; i < 5; ++i)
        if (optAgent_[i]->isChecked()) return i;
    return 0;
}

void frmAgentSelect::OnOK() {
    // The dialog goes first: the greeting is spoken beside the table, not over the box.
    const std::int16_t chosen = Checked();
    // The index is read before hiding. The guide gets it while the box is already off screen, and
    // accept follows once the selection is done.
    hide();
    guide_.SelectCharacter(chosen, messages_, saveChoice_);
    accept();
}

// Only "&OK" closes the dialog: Esc and the close box are refused.
void frmAgentSelect::reject() {}

// Ignoring the event keeps the window open when the close box or the window manager asks it to
// close.
void frmAgentSelect::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace fw
