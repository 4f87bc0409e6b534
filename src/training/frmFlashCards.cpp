/*
 * Builds the flash-card drill window and forwards every choice to a FlashCards object that holds
 * the drill's state. The three lists set the number of cards, the pace and the count-down mode.
 * The buttons and the F, P and S keys flip cards, toggle auto flip and toggle the shown count.
 * FlashCards is given two callbacks, one that clears the felt and one that runs ShowState, which
 * copies its texts, deck percentage and captions back into the widgets. Buttons, keys and the help
 * image all check the guide's character first, so nothing acts while it is busy.
 */
#include "training/frmFlashCards.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/Character.h"
#include "core/Guide.h"
#include "platform/CardCanvas.h"
#include "table/DeckStatusBar.h"
#include "core/CharacterHelp.h"
#include "widgets/BankLook.h"
#include "widgets/DialogFrame.h"
#include "widgets/HelpImage.h"
#include "widgets/ShadowLabel.h"

namespace fw {

namespace {

// 8610 x 4020 twips.
constexpr int kWidth = 574;
constexpr int kHeight = 268;
// The felt spans x 10 to 350 and the panel x 360 to 564, leaving 10 pixels to the window's right
// edge at 574.
constexpr QRect kFeltArea{10, 62, 340, 140};
constexpr QRect kPanelArea{360, 62, 204, 140};
constexpr int kListTop = 30;

// Played by CharacterHelp::Explain in OnHelp: one animation step, then the four spoken lines in
// order.
constexpr HelpStep kHelpScript[] = {
    HelpStep::Animate("Read"),
    HelpStep::Say("You can use Flash Cards to flip 1 to 4 cards at a time to help you practice card counting."),
    HelpStep::Say("Try the Auto Flip feature and sit back and watch the cards flip automatically at a preset speed."),
    HelpStep::Say("If you use the Count Down mode, you'll be trying to count down the equivalent of 1 deck in 'X' "
                  "number of seconds."),
    HelpStep::Say("Your ultimate goal should be to count down a single deck of cards in about 30 seconds."),
};

// Turns the std::string texts FlashCards returns into the QString the widgets take.
QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

frmFlashCards::frmFlashCards(QWidget* parent, FlashCardsContext& context)
    : QDialog(parent, DialogFrame::Flags()),
      context_(context) {
    setObjectName("frmFlashCards");
    setWindowTitle("Flash Cards");
    setFixedSize(kWidth, kHeight);
    BankLook::PaintGreen(*this);

    BankLook::Note(this, "lblNote",
                   "Flipping is based on Current Game Options.  If you wish to change Counting Strategy or Number of "
                   "Decks you can do so from the Main Screen.",
                   {10, 2, kWidth - 56, 28});
    // Each list is an 80-pixel caption followed by a 90-pixel box, so one at x 10 ends at 180 and
    // the next starts at 190, leaving a 10-pixel gap.
    cboCards_ = AddList("cboCards", "Cards:", FlashCards::CardsItems(), 10);
    cboSpeed_ = AddList("cboSpeed", "Speed:", FlashCards::SpeedItems(), 190);
    cboCountDown_ = AddList("cboCountDown", "Count Down:", FlashCards::CountDownItems(), 370);
    // Must stay before the connect calls below: no handler exists yet, and flash_ is still null at
    // this point.
    cboSpeed_->setCurrentIndex(1);

    picFlash_ = new CardCanvas(this);
    picFlash_->setObjectName("picFlash");
    picFlash_->setGeometry(kFeltArea);
    picFlash_->setBackground(BankLook::Green());
    picFlash_->setAccessibleName("Flash cards");
    BuildPanel();
    BuildButtons();
    imgHelp_ = new HelpImage(this);
    imgHelp_->move(kWidth - 10 - imgHelp_->width(), 4);
    imgHelp_->setToolTip("Help");
    connect(imgHelp_, &HelpImage::clicked, this, &frmFlashCards::OnHelp);

    // Created only after every widget exists, because both callbacks reach picFlash_ and the panel
    // labels. ShowState's null check covers any call that arrives while flash_ is still empty.
    flash_ = std::make_unique<FlashCards>(context_, [this] { picFlash_->clear(); }, [this] { ShowState(); });
    // Connected once loaded: filling and presetting the lists changes nothing.
    connect(cboCards_, &QComboBox::currentIndexChanged, this, [this](int index) { flash_->SelectCards(index); });
    connect(cboSpeed_, &QComboBox::currentIndexChanged, this, [this](int index) { flash_->SelectSpeed(index); });
    connect(cboCountDown_, &QComboBox::currentIndexChanged, this,
            [this](int index) { flash_->SelectCountDown(index); });
    // First fill, so the panel shows the counts and captions before any card is flipped.
    ShowState();
}

frmFlashCards::~frmFlashCards() {
    // The count goes back before the widgets it would be shown in go.
    flash_.reset();
}

// The caption's object name is the list's name with "Caption" appended. The event filter sends
// keys typed while the list has focus through eventFilter and on to FormKey.
QComboBox* frmFlashCards::AddList(const char* name, const char* caption, const std::vector<std::string>& items,
                                  int left) {
    BankLook::Caption(this, (std::string(name) + "Caption").c_str(), caption, {left, kListTop, 80, 22});
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->setGeometry(left + 80, kListTop, 90, 22);
    for (const std::string& item : items) list->addItem(Text(item));
    list->installEventFilter(this);
    return list;
}

// The panel is a green child with a boxed frame over its full size. The row helper makes a fixed
// caption at x 8 and an empty value label at x 110, and returns the value label for ShowState to
// fill. Rows sit 20 pixels apart at 8, 28, 48 and 68, and the status bar is 188 wide, keeping 8
// pixels clear on each side.
void frmFlashCards::BuildPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("Picture1");
    panel->setGeometry(kPanelArea);
    BankLook::PaintGreen(*panel);
    auto* shade = new QFrame(panel);
    shade->setGeometry(0, 0, kPanelArea.width(), kPanelArea.height());
    shade->setFrameShape(QFrame::Box);
    auto row = [panel](const char* captionName, const char* caption, const char* valueName, int top) {
        BankLook::Caption(panel, captionName, caption, {8, top, 100, 18});
        return BankLook::Caption(panel, valueName, {}, {110, top, 88, 18});
    };
    lblRunningCount_ = row("lblRunningCountCaption", "Running Count:", "lblRunningCount(0)", 8);
    lblTrueCount_ = row("lblTrueCountCaption", "True Count:", "lblTrueCount(0)", 28);
    lblStrategy_ = row("lblStrategyCaption", "System:", "lblStrategy(0)", 48);
    lblNumDecks_ = row("lblNumDecksCaption", "Decks:", "lblNumDecks(0)", 68);
    BankLook::Caption(panel, "lblRemainingCaption", "Cards Remaining...", {8, 92, 180, 18});
    picdeckstatus_ = new DeckStatusBar("picdeckstatus", panel);
    picdeckstatus_->setGeometry(8, 112, kPanelArea.width() - 16, 18);
    // Only the remaining percentage is drawn; ShowState passes PercentLeft with an empty second
    // argument.
    picdeckstatus_->setMarkerVisible(false);
}

void frmFlashCards::BuildButtons() {
    // Buttons are 30 tall with their top at 224, leaving 14 pixels below them. Close sits at x 474
    // to 564, matching the panel's right edge.
    const int top = kHeight - 44;
    cmdFlip_ = BankLook::Button(this, "cmdFlip", "&Flip", {10, top, 90, 30});
    cmdPause_ = BankLook::Button(this, "cmdPause", "&Auto Flip", {110, top, 90, 30});
    cmdShowCount_ = BankLook::Button(this, "cmdShowCount", "&Show Count", {210, top, 100, 30});
    auto* cmdClose = BankLook::Button(this, "cmdClose", "&Close", {kWidth - 100, top, 90, 30});
    // The busy check runs at click time, not when connecting; each action is captured by value in
    // the returned lambda.
    auto unlessBusy = [this](auto action) {
        return [this, action] {
            if (!CharacterBusy()) action();
        };
    };
    connect(cmdFlip_, &QPushButton::clicked, this, unlessBusy([this] { flash_->Flip(); }));
    connect(cmdPause_, &QPushButton::clicked, this, unlessBusy([this] { flash_->ToggleAutoFlip(); }));
    connect(cmdShowCount_, &QPushButton::clicked, this, unlessBusy([this] { flash_->ToggleShowCount(); }));
    connect(cmdClose, &QPushButton::clicked, this, unlessBusy([this] { accept(); }));
}

bool frmFlashCards::CharacterBusy() const { return context_.guide.CharacterBusy(); }

// Called by FlashCards after each change and once by the constructor. While count down is on, the
// speed list is disabled.
void frmFlashCards::ShowState() {
    if (!flash_) return;
    lblRunningCount_->setText(Text(flash_->RunningCountText()));
    lblTrueCount_->setText(Text(flash_->TrueCountText()));
    lblStrategy_->setText(Text(flash_->SystemText()));
    lblNumDecks_->setText(Text(flash_->DecksText()));
    picdeckstatus_->drawStatus(flash_->PercentLeft(), {});
    cmdPause_->setText(Text(flash_->AutoFlipCaption()));
    cmdShowCount_->setText(Text(flash_->ShowCountCaption()));
    cboSpeed_->setEnabled(!flash_->CountDownOn());
    // Shown at once, also while the cards flip on the timer.
    lblRunningCount_->repaint();
    lblTrueCount_->repaint();
}

// The window's frame is passed so the character is placed centred over this dialog.
void frmFlashCards::OnHelp() {
    if (CharacterBusy()) return;
    const QRect frame = frameGeometry();
    CharacterHelp::Explain(context_.guide, "frmFlashCards.WizardHelp",
                           {frame.left(), frame.top(), frame.width(), frame.height()},
                           CharacterHelp::Placement::Centred, kHelpScript);
}

// Only key presses on the three lists are handled here; every other event goes to QDialog. When
// FormKey refuses a key, the list handles it as usual, for example the up arrow.
bool frmFlashCards::eventFilter(QObject* watched, QEvent* event) {
    auto* list = qobject_cast<QComboBox*>(watched);
    if (!list || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The down arrow drops a list open rather than stepping through it.
    if (key->key() == Qt::Key_Down) {
        list->showPopup();
        return true;
    }
    // The window's keys come first, whichever list has the focus.
    return FormKey(*key);
}

// Keys that FormKey refuses reach QDialog, which handles Escape and Enter in its usual way.
void frmFlashCards::keyPressEvent(QKeyEvent* event) {
    if (!FormKey(*event)) QDialog::keyPressEvent(event);
}

// While the character is busy, every key is swallowed, and Escape also hides the current
// character. Otherwise, auto-repeated keys and any modifier other than Shift are refused, so
// holding F flips only once and Alt combinations are left to the buttons' mnemonics. Shift is let
// through, so F and Shift+F both flip.
bool frmFlashCards::FormKey(const QKeyEvent& event) {
    if (CharacterBusy()) {
        if (event.key() == Qt::Key_Escape) {
            if (Character* character = context_.guide.CurrentCharacter()) character->Hide();
        }
        return true;
    }
    if (event.isAutoRepeat() || (event.modifiers() & ~Qt::ShiftModifier) != Qt::NoModifier) return false;
    switch (event.key()) {
        case Qt::Key_F: flash_->Flip(); return true;
        case Qt::Key_P: flash_->ToggleAutoFlip(); return true;
        case Qt::Key_S: flash_->ToggleShowCount(); return true;
        default: return false;
    }
}

}  // namespace fw
