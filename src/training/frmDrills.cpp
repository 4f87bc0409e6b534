/*
 * Builds the strategy drills window around a StrategyDrills object, which deals the situations,
 * judges each answer and keeps the hands played, accuracy, mistake cost and answer matrix. The
 * play buttons and the play keys both end in OnPlay, which passes a play code to the drills; Deal
 * asks for the first hand. After each step ShowState copies every text from the drills onto the
 * panel, and when the drills report Finished the dialog closes with accept. While the guide's
 * character is busy, buttons ignore clicks and keys are swallowed.
 */
#include "training/frmDrills.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/Character.h"
#include "core/Guide.h"
#include "platform/CardCanvas.h"
#include "settings/TableSettings.h"
#include "core/CharacterHelp.h"
#include "training/frmErrorLog.h"
#include "widgets/BankLook.h"
#include "widgets/DialogFrame.h"
#include "widgets/HelpImage.h"
#include "widgets/ShadowLabel.h"

namespace fw {

namespace {

// 8670 x 4200 twips.
constexpr int kWidth = 578;
// At 15 twips a pixel: 8670 / 15 = 578 by 4200 / 15 = 280.
constexpr int kHeight = 280;
constexpr QRect kFeltArea{10, 30, 316, 148};
// The panel starts 10 pixels right of the felt's right edge (10 + 316 = 326, then 336) and runs to
// 568, 10 short of the window's right edge.
constexpr QRect kPanelArea{336, 30, 232, 206};
// Under the deal button, left of the log and close buttons.
constexpr QRect kMistakeCostArea{10, 250, 316, 18};
// Matrix cells step 29 across for 28-pixel cells, leaving a 1-pixel gap; rows step kCellHeight + 2
// = 19 down from 78.
constexpr int kCellLeft = 82;
constexpr int kCellTop = 78;
constexpr int kCellWidth = 28;
constexpr int kCellHeight = 17;
constexpr int kCellPitch = 29;

// Background of the cells where the row and column are the same play.
const QColor kDiagonal(192, 255, 192);

constexpr std::array<const char*, 5> kRowCaptions{"Hits:", "Stand:", "Double:", "Split:", "Surrender:"};
// Entry 0 is the deal; entries 1 to 5 are the plays in kPlayCodes order, shifted by one.
constexpr std::array<const char*, 6> kActionCaptions{"De&al", "&Hit", "&Stand", "&Double", "S&plit", "Su&rrender"};

// The animations and speech the character gets from OnHelp.
constexpr HelpStep kHelpScript[] = {
    HelpStep::Animate("Read"),
    HelpStep::Say("This is a great tool that you can use to help teach you Basic Strategy.  "),
    HelpStep::Say("When playing Strategy Drills you are dealt two cards to you and one up card for the Dealer.  "),
    HelpStep::Say("The purpose of Strategy Drills is to test your playing decisions, not whether you win or lose.  "),
    HelpStep::Say("Strategy Drills will deal you all 540 possible play combinations.  "),
    HelpStep::Animate("Pleased"),
    HelpStep::Say("This is a super way to learn!"),
};

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Starts at "0" until ShowState fills it with the drills' text; diagonal cells take the pale
// green.
QLabel* MatrixCell(QWidget* owner, const QString& name, QRect geometry, bool diagonal) {
    auto* cell = new QLabel("0", owner);
    cell->setObjectName(name);
    cell->setGeometry(geometry);
    cell->setAlignment(Qt::AlignCenter);
    cell->setFrameShape(QFrame::Box);
    cell->setFont(BankLook::PanelFont(false));
    cell->setAutoFillBackground(true);
    QPalette colours = cell->palette();
    colours.setColor(QPalette::Window, diagonal ? kDiagonal : QColor(Qt::white));
    colours.setColor(QPalette::WindowText, Qt::black);
    cell->setPalette(colours);
    return cell;
}

}  // namespace

// The wait cursor set here and restored at the end covers the whole build.
frmDrills::frmDrills(QWidget* parent, DrillsContext& context, std::string appTitle,
                     std::function<std::string()> errorLogCost)
    : QDialog(parent, DialogFrame::Flags()),
      context_(context),
      appTitle_(std::move(appTitle)),
      errorLogCost_(std::move(errorLogCost)) {
    setObjectName("frmDrills");
    setWindowTitle("Strategy Drills");
    setFixedSize(kWidth, kHeight);
    BankLook::PaintGreen(*this);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    BankLook::Caption(this, "lblHeading",
                      "Practice your currently selected Basic Strategy under the current House Rules:",
                      {10, 6, 500, 18});
    BuildFelt();
    // drills_ must exist before ShowState reads it; its clear callback empties picFelt_, which
    // BuildFelt has made just above.
    drills_ = std::make_unique<StrategyDrills>(context_, [this] { picFelt_->clear(); });
    BuildPanel();
    BuildButtons();
    lblMistakeCost_ = BankLook::Caption(this, "lblMistakeCost", {}, kMistakeCostArea);
    imgHelp_ = new HelpImage(this);
    imgHelp_->move(kWidth - 10 - imgHelp_->width(), 4);
    imgHelp_->setToolTip("Help");
    connect(imgHelp_, &HelpImage::clicked, this, &frmDrills::OnHelp);
    ShowState();
    // The log button shows only if logging mode was on when the window opened.
    cmdLog_->setVisible(context_.settings.LoggingMode);
    QApplication::restoreOverrideCursor();
}

frmDrills::~frmDrills() = default;

void frmDrills::BuildFelt() {
    picFelt_ = new CardCanvas(this);
    picFelt_->setObjectName("picFelt");
    picFelt_->setGeometry(kFeltArea);
    picFelt_->setBackground(BankLook::Green());
    picFelt_->setAccessibleName("Your Hand and the Dealer's card");
    BankLook::Caption(picFelt_, "lblYourHand", "Your Hand", {13, 10, 150, 18});
    BankLook::Caption(picFelt_, "lblDealer", "Dealer", {231, 10, 80, 18});
}

// Column heads sit 19 pixels above the first row; each cell is named "lbl" plus its row's play
// code and its column's play code.
void frmDrills::BuildPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("Picture1");
    panel->setGeometry(kPanelArea);
    BankLook::PaintGreen(*panel);
    auto* shade = new QFrame(panel);
    shade->setGeometry(0, 0, kPanelArea.width(), kPanelArea.height());
    shade->setFrameShape(QFrame::Box);

    BankLook::Caption(panel, "lblCurStrategyCaption", "Current Strategy:", {6, 4, 110, 17});
    lblCurStrategy_ = BankLook::Caption(panel, "lblCurStrategy(0)", {}, {116, 4, 112, 17});
    BankLook::Caption(panel, "lblHandsPlayedCaption", "Hands Played:", {6, 24, 110, 17});
    lblHandsPlayed_ = BankLook::Caption(panel, "lblHandsPlayed(0)", {}, {116, 24, 112, 17});

    for (int column = 0; column < StrategyDrills::kPlays; ++column) {
        const QString head(QChar(StrategyDrills::kPlayCodes[static_cast<std::size_t>(column)]));
        BankLook::Caption(panel, ("lblHead" + head).toUtf8().constData(), head,
                          {kCellLeft + column * kCellPitch, kCellTop - 19, kCellWidth, 17}, Qt::AlignCenter);
    }
    for (int row = 0; row < StrategyDrills::kPlays; ++row) {
        const int top = kCellTop + row * (kCellHeight + 2);
        BankLook::Caption(panel, (QString("lblRow") + kRowCaptions[row]).toUtf8().constData(), kRowCaptions[row],
                          {6, top, kCellLeft - 8, kCellHeight});
        for (int column = 0; column < StrategyDrills::kPlays; ++column) {
            const QString name = QString("lbl") + StrategyDrills::kPlayCodes[static_cast<std::size_t>(row)] +
                                 StrategyDrills::kPlayCodes[static_cast<std::size_t>(column)];
            matrix_[row][column] = MatrixCell(panel, name, {kCellLeft + column * kCellPitch, top, kCellWidth, kCellHeight},
                                              row == column);
        }
    }
    // With the five captioned rows, the accuracy line sits at 78 + 5 * 19 + 8 = 181.
    const int accuracyTop = kCellTop + StrategyDrills::kPlays * (kCellHeight + 2) + 8;
    BankLook::Caption(panel, "lblAccuracyCaption", "Accuracy:", {6, accuracyTop, 110, 17});
    lblAccuracy_ = BankLook::Caption(panel, "lblAccuracy(0)", "0%", {116, accuracyTop, 112, 17});
}

void frmDrills::BuildButtons() {
    // The five plays in a row under the felt; the deal below them, beside the order.
    const int top = kFeltArea.bottom() + 8;
    // Four 2-pixel gaps leave (316 - 8) / 5 = 61 per play button, so the five run from x 10 to
    // 323, inside the felt's 326.
    const int playWidth = (kFeltArea.width() - 4 * 2) / 5;
    for (int i = 0; i < 6; ++i) {
        const QString name = QString("cmdAction(%1)").arg(i);
        // QRect's bottom is top + height - 1, so the play row's top is 177 + 8 = 185, and Deal
        // sits 32 below it at 217.
        const QRect place = i == 0 ? QRect(kFeltArea.left(), top + 32, 60, 26)
                                   : QRect(kFeltArea.left() + (i - 1) * (playWidth + 2), top, playWidth, 26);
        cmdAction_[i] = BankLook::Button(this, name.toUtf8().constData(), kActionCaptions[i], place);
    }
    connect(cmdAction_[0], &QPushButton::clicked, this, [this] {
        if (!CharacterBusy()) OnDeal();
    });
    for (int i = 1; i < 6; ++i) {
        // Button i answers with the one-character code kPlayCodes[i - 1].
        const std::string_view play = StrategyDrills::kPlayCodes.substr(static_cast<std::size_t>(i - 1), 1);
        connect(cmdAction_[i], &QPushButton::clicked, this, [this, play] {
            if (!CharacterBusy()) OnPlay(play);
        });
    }
    // Ordered is checked before any connection exists, so no order is sent to the drills at build
    // time.
    optOrdered_ = new QRadioButton("Ordered", this);
    optOrdered_->setObjectName("optStyle(1)");
    optOrdered_->setGeometry(kFeltArea.left() + 72, top + 35, 80, 20);
    optOrdered_->setChecked(true);
    optRandom_ = new QRadioButton("Random", this);
    optRandom_->setObjectName("optStyle(2)");
    optRandom_->setGeometry(kFeltArea.left() + 158, top + 35, 80, 20);
    for (QRadioButton* option : {optOrdered_, optRandom_}) {
        QPalette colours = option->palette();
        colours.setColor(QPalette::WindowText, Qt::white);
        option->setPalette(colours);
    }
    // Only Random's toggle is wired; the two are auto-exclusive siblings, so checking Ordered
    // unchecks Random and sends Ordered.
    connect(optRandom_, &QRadioButton::toggled, this, [this](bool random) {
        drills_->SetOrder(random ? StrategyDrills::Order::Random : StrategyDrills::Order::Ordered);
    });
    // At kHeight - 36 = 244, on the same row as Close.
    cmdLog_ = BankLook::Button(this, "cmdLog", "&View Error Log", {336, kHeight - 36, 112, 26});
    connect(cmdLog_, &QPushButton::clicked, this, [this] {
        if (!CharacterBusy()) OnViewLog();
    });
    auto* cmdClose = BankLook::Button(this, "cmdClose", "&Close", {kWidth - 90, kHeight - 36, 80, 26});
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (!CharacterBusy()) accept();
    });
}

bool frmDrills::CharacterBusy() const { return context_.guide.CharacterBusy(); }

// Finished closes the dialog at once; otherwise Deal is disabled after the first hand and the
// state is redrawn.
void frmDrills::OnDeal() {
    const StrategyDrills::Outcome outcome = drills_->DealFirst();
    if (outcome == StrategyDrills::Outcome::Finished) {
        accept();
        return;
    }
    cmdAction_[0]->setEnabled(false);
    ShowState();
}

// Same Finished check as OnDeal, so the last answer can close the window.
void frmDrills::OnPlay(std::string_view play) {
    if (drills_->Answer(play) == StrategyDrills::Outcome::Finished) {
        accept();
        return;
    }
    ShowState();
}

void frmDrills::ShowState() {
    lblCurStrategy_->setText(Text(drills_->CurrentStrategy()));
    lblHandsPlayed_->setText(Text(drills_->HandsPlayedText()));
    lblAccuracy_->setText(Text(drills_->AccuracyText()));
    lblMistakeCost_->setText(Text(drills_->MistakesCostText()));
    for (int row = 0; row < StrategyDrills::kPlays; ++row)
        for (int column = 0; column < StrategyDrills::kPlays; ++column)
            matrix_[row][column]->setText(Text(drills_->CellText(row, column)));
}

// The cost line is asked for each time the log opens, and is empty when no function was given.
void frmDrills::OnViewLog() {
    frmErrorLog(this, context_.errorLog, appTitle_, errorLogCost_ ? errorLogCost_() : std::string()).exec();
}

void frmDrills::OnHelp() {
    if (CharacterBusy()) return;
    const QRect frame = frameGeometry();
    CharacterHelp::Explain(context_.guide, "frmDrills.WizardHelp",
                           {frame.left(), frame.top(), frame.width(), frame.height()},
                           CharacterHelp::Placement::Centred, kHelpScript);
}

void frmDrills::keyPressEvent(QKeyEvent* event) {
    // While the character is busy, no key reaches the plays or QDialog; Escape hides the current
    // character, if there is one.
    if (CharacterBusy()) {
        if (event->key() == Qt::Key_Escape) {
            if (Character* character = context_.guide.CurrentCharacter()) character->Hide();
        }
        return;
    }
    // Only fresh presses with no modifier but Shift count, so Alt mnemonics and Ctrl keys go on to
    // QDialog.
    if (!event->isAutoRepeat() && (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
        // Upper-casing lets a lower-case letter match its play code; keys that match no code,
        // Escape included, fall through to QDialog.
        const QString typed = event->text().toUpper();
        if (typed.size() == 1) {
            const auto play = StrategyDrills::kPlayCodes.find(typed.at(0).toLatin1());
            if (play != std::string_view::npos) {
                OnPlay(StrategyDrills::kPlayCodes.substr(play, 1));
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

}  // namespace fw
