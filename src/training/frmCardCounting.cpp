/*
 * Builds the counting-system dialog and keeps its scroll bars and value boxes in step with a
 * CountingEditor, which holds the values and does the loading, saving, starting and stopping.
 * Moving a bar writes the value into the editor and its box; after the editor loads values or a
 * file, ShowValues pushes them back onto every bar, box and the system's name line. While the
 * guide's character is busy, the buttons and help ignore clicks, and Escape stops the character
 * instead of closing.
 */
#include "training/frmCardCounting.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/Character.h"
#include "widgets/BankLook.h"
#include "widgets/DialogFrame.h"
#include "widgets/HelpImage.h"
#include "settings/frmOpenDialog.h"
#include "widgets/ShadowLabel.h"
#include "core/CharacterHelp.h"

namespace fw {

namespace {

// 4065 x 5505 twips.
constexpr int kWidth = 271;
// At 15 twips a pixel: 4065 / 15 = 271 wide and 5505 / 15 = 367 high.
constexpr int kHeight = 367;
constexpr int kFirstRow = 52;
// Card rows start at kFirstRow + 4 + card * kRowPitch: Ace at 78 and Ten at 52 + 4 + 220 = 276,
// with the start count row above them at 52.
constexpr int kRowPitch = 22;
constexpr int kCaptionLeft = 10;
// Each row runs its caption from 10 (70 wide), the bar from 84 to 210, then the value box from 216
// to 260, inside the 271 width.
constexpr int kBarLeft = 84;
constexpr int kBarWidth = 126;
constexpr int kValueLeft = 216;

const QColor kFelt(0, 128, 0);

// Indexed by card - 1, so Ace is card 1 and Ten is card 10.
constexpr const char* kRowCaptions[] = {"Ace:", "Two:", "Three:", "Four:", "Five:",
                                        "Six:", "Seven:", "Eight:", "Nine:", "Ten:"};

constexpr const char* kHelpSpeech[] = {
    "Here's where you define a Card Counting System or open an included Counting System.  \r\n",
    "You can assign values for each card from -99 to +99.  ",
    "Once you have defined your Counting System you need to save it and give it a name.  ",
    "When you're ready to begin Counting Mode, click the 'Use' button.  ",
    "If you want to turn Counting Mode off, just click the 'Stop Using' button.  ",
};

// Starts at "0"; ShowValues sets the real value once the editor has loaded.
QLabel* ValueBox(QWidget* owner, const QString& name, QRect geometry) {
    auto* box = new QLabel("0", owner);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setAlignment(Qt::AlignCenter);
    box->setFrameShape(QFrame::Box);
    box->setFont(BankLook::PanelFont());
    box->setAutoFillBackground(true);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Window, kFelt);
    colours.setColor(QPalette::WindowText, Qt::white);
    box->setPalette(colours);
    return box;
}

}  // namespace

// editor_ is built from context before any widget, and FormLoad runs only after every bar exists,
// so ShowValues can fill them all.
frmCardCounting::frmCardCounting(QWidget* parent, TrainingContext& context, CardCount& counting,
                                 std::function<void()> restampShoe)
    : QDialog(parent, DialogFrame::Flags()),
      context_(context),
      editor_(context, counting, std::move(restampShoe)) {
    setObjectName("frmCardCounting");
    setWindowTitle("Card Counting Systems");
    setFixedSize(kWidth, kHeight);

    auto* heading = BankLook::Caption(this, "lblHeading", "Card Counting...", {10, 4, 200, 22});
    heading->setColour(kFelt);
    heading->setFontPixels(18, true);
    lblSystem_ = BankLook::Caption(this, "lblSystem", "User Defined", {12, 26, 210, 18});
    lblSystem_->setColour(kFelt);
    imgHelp_ = new HelpImage(this);
    imgHelp_->move(kWidth - 10 - imgHelp_->width(), 6);
    imgHelp_->setToolTip("Help");
    connect(imgHelp_, &HelpImage::clicked, this, &frmCardCounting::OnHelp);

    hsb2_ = AddRow("Start Count:", "hsb2", "lblStartCount", kFirstRow, CountingSystem::kMinStartCount,
                   CountingSystem::kMaxStartCount, lblStartCount_);
    // Setting a bar in ShowValues also fires this when the value changes, which writes the shown
    // value back into the editor.
    connect(hsb2_, &QScrollBar::valueChanged, this, [this](int value) {
        editor_.SetStartCount(value);
        lblStartCount_->setText(QString::number(value));
    });
    // Slot 0 of hsb1_ and lblCount_ stays null; card values 1 to 10 use their own index.
    for (int card = 1; card <= 10; ++card) {
        const auto i = static_cast<std::size_t>(card);
        hsb1_[i] = AddRow(kRowCaptions[card - 1], QString("hsb1(%1)").arg(card), QString("lblCount(%1)").arg(card),
                          kFirstRow + 4 + card * kRowPitch, CountingSystem::kMinValue, CountingSystem::kMaxValue,
                          lblCount_[i]);
        connect(hsb1_[i], &QScrollBar::valueChanged, this, [this, card, i](int value) {
            editor_.SetCountValue(card, value);
            lblCount_[i]->setText(QString::number(value));
        });
    }

    // Two button rows: 367 - 74 = 293 and 367 - 40 = 327, leaving 12 pixels under the 28-high
    // second row.
    const int firstButtons = kHeight - 12 - 28 - 34;
    const int secondButtons = kHeight - 12 - 28;
    auto* cmdLoad = BankLook::Button(this, "cmdLoad", "&Open", {10, firstButtons, 78, 28}, "Load a Saved Counting System.");
    auto* cmdSave = BankLook::Button(this, "cmdSave", "&Save as...", {96, firstButtons, 78, 28},
                                     "Save the Current Counting System.");
    auto* cmdUse = BankLook::Button(this, "cmdUse", "&Use", {182, firstButtons, 78, 28}, "Start Counting Mode.");
    auto* cmdDontUse = BankLook::Button(this, "cmdDontUse", "S&top Using", {10, secondButtons, 120, 28},
                                        "Stop Counting Mode.");
    auto* cmdCancel = BankLook::Button(this, "cmdCancel", "&Cancel", {182, secondButtons, 78, 28});
    // Wraps a handler so that a click while the character is busy does nothing; Cancel is wrapped
    // too, so it can't close the dialog then.
    auto unlessBusy = [this](auto action) {
        return [this, action] {
            if (!CharacterBusy()) action();
        };
    };
    connect(cmdLoad, &QPushButton::clicked, this, unlessBusy([this] { OnLoad(); }));
    connect(cmdSave, &QPushButton::clicked, this, unlessBusy([this] { OnSave(); }));
    connect(cmdUse, &QPushButton::clicked, this, unlessBusy([this] { OnUse(); }));
    connect(cmdDontUse, &QPushButton::clicked, this, unlessBusy([this] { OnDontUse(); }));
    connect(cmdCancel, &QPushButton::clicked, this, unlessBusy([this] { reject(); }));

    editor_.FormLoad();
    ShowValues();
}

QScrollBar* frmCardCounting::AddRow(const char* caption, const QString& barName, const QString& valueName, int top,
                                    int low, int high, QLabel*& value) {
    // The caption is named after the value box plus "Caption", so each row's widgets share a name
    // stem.
    auto* captionLabel = BankLook::Caption(this, (valueName + "Caption").toUtf8().constData(), caption,
                                           {kCaptionLeft, top, kBarLeft - kCaptionLeft - 4, 18});
    captionLabel->setColour(Qt::black);
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setObjectName(barName);
    bar->setRange(low, high);
    // A page step of 1 makes a click in the trough move the value by one, like the arrows.
    bar->setPageStep(1);
    bar->setGeometry(kBarLeft, top, kBarWidth, 18);
    value = ValueBox(this, valueName, {kValueLeft, top, 44, 18});
    return bar;
}

void frmCardCounting::ShowValues() {
    const CountingSystem& values = editor_.Values();
    hsb2_->setValue(values.StartCount);
    lblStartCount_->setText(QString::number(values.StartCount));
    for (int card = 1; card <= 10; ++card) {
        const auto i = static_cast<std::size_t>(card);
        hsb1_[i]->setValue(values.Values[i]);
        lblCount_[i]->setText(QString::number(values.Values[i]));
    }
    lblSystem_->setText(QString::fromStdString(editor_.NameLine()));
}

// The chosen name goes straight to the editor, and all bars are refreshed from whatever values it
// then holds.
void frmCardCounting::OnLoad() {
    const std::string file = frmOpenDialog::Choose(this, context_.prompts, OpenDialogRules::kOpen,
                                                   context_.DataFolder(), "Open Counting System", "*.SBC");
    editor_.LoadCountingSystem(file);
    ShowValues();
}

void frmCardCounting::OnSave() {
    const std::string file = frmOpenDialog::Choose(this, context_.prompts, OpenDialogRules::kSave,
                                                   context_.DataFolder(), "Save Counting System", "*.SBC");
    editor_.SaveCountingSystem(file);
    ShowValues();
}

// The dialog stays open when Use returns false.
void frmCardCounting::OnUse() {
    if (editor_.Use()) accept();
}

// Stopping always closes the dialog.
void frmCardCounting::OnDontUse() {
    editor_.StopUsing();
    accept();
}

// The frame geometry, title bar included, lets the character centre itself on the dialog.
void frmCardCounting::OnHelp() {
    if (CharacterBusy()) return;
    const QRect frame = frameGeometry();
    CharacterHelp::Explain(context_.guide, "frmCardCounting.WizardHelp",
                           {frame.left(), frame.top(), frame.width(), frame.height()},
                           CharacterHelp::Placement::Centred, kHelpSpeech);
}

void frmCardCounting::keyPressEvent(QKeyEvent* event) {
    // When StopIfBusy returns true, the Escape is used up stopping the character, so QDialog
    // doesn't reject the dialog on it.
    if (event->key() == Qt::Key_Escape && CharacterHelp::StopIfBusy(context_.guide)) return;
    QDialog::keyPressEvent(event);
}

}  // namespace fw
