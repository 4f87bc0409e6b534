/*
 * Builds and drives the bank dialog: a player list, a green statistics panel and a row of buttons,
 * all in fixed pixel places. The Bank object in bank_ holds the players and their statistics; each
 * button or list change calls it and then Refresh, which redraws the list and labels from it.
 * Label texts reach the panel through kStatsLabels, matched by objectName against the value labels
 * stored while the panel is built. Closing always passes through done, where the bank can keep the
 * dialog open or have the table start a new game.
 */
#include "players/frmBank.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <cmath>

#include "core/CharacterHelp.h"
#include "core/Guarded.h"
#include "widgets/BankLook.h"
#include "widgets/HelpImage.h"
#include "widgets/ShadowLabel.h"
#include "players/frmGambler.h"

namespace fw {

namespace {
constexpr int kWidth = 573;  // 8595 x 6585 twips
constexpr int kHeight = 439;
constexpr int kRow = 20;
constexpr int kListWidth = 140;
// The panel starts right of the player list: 12 margin + 140 list + 8 gap = 160.
constexpr int kPanelLeft = 12 + kListWidth + 8;

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

struct CaptionPlace {
    const char* name;
    const char* text;
    QRect geometry;
    Qt::Alignment alignment = kLeft;
};

struct ValuePlace {
    const char* name;
    QRect geometry;
    Qt::Alignment alignment;
};

// The panel: the name across the top, statistics on the left, the bank on the right,
// the side bets in a small table below.
constexpr int kStatsCaptionX = 10, kStatsValueX = 96, kStatsValueWidth = 98;
constexpr int kBankCaptionX = 202, kBankValueX = 296, kBankValueWidth = 96;
constexpr int kTop = 36, kSideTop = 186;
constexpr int kWonX = 112, kWonPX = 186, kLostX = 236, kLostPX = 310, kMoneyWidth = 70, kPercentWidth = 44;

// Rows lie kRow pixels apart below a heading row: Row(kTop, 2) is 36 + 40 = 76.
constexpr int Row(int top, int index) { return top + index * kRow; }

// Fixed captions; they are created once and never looked up again.
const CaptionPlace kPanelCaptions[] = {
    {"lblNameCaption", "Name:", {kStatsCaptionX, 8, 50, kRow}},
    {"lblStatisticsHeading", "Statistics:", {kStatsCaptionX, kTop, 120, kRow}},
    {"lblHandsCaption", "Hands Played:", {kStatsCaptionX + 6, Row(kTop, 1), 80, kRow}},
    {"lblWinsCaption", "Wins:", {kStatsCaptionX + 6, Row(kTop, 2), 80, kRow}},
    {"lblLossesCaption", "Losses:", {kStatsCaptionX + 6, Row(kTop, 3), 80, kRow}},
    {"lblPushesCaption", "Pushes:", {kStatsCaptionX + 6, Row(kTop, 4), 80, kRow}},
    {"lblSurrendersCaption", "Surrenders:", {kStatsCaptionX + 6, Row(kTop, 5), 80, kRow}},
    {"lblBlackJacksCaption", "BlackJacks:", {kStatsCaptionX + 6, Row(kTop, 6), 80, kRow}},
    {"lblBankHeading", "Bank:", {kBankCaptionX, kTop, 120, kRow}},
    {"lblCurrentBalanceCaption", "Current Balance:", {kBankCaptionX + 6, Row(kTop, 1), 90, kRow}},
    {"lblCurrentStakeCaption", "Current Stake:", {kBankCaptionX + 6, Row(kTop, 2), 90, kRow}},
    {"lblBalanceHighCaption", "Balance High:", {kBankCaptionX + 6, Row(kTop, 3), 90, kRow}},
    {"lblBalanceLowCaption", "Balance Low:", {kBankCaptionX + 6, Row(kTop, 4), 90, kRow}},
    {"lblSideBetsHeading", "Side Bets:", {kStatsCaptionX, kSideTop, 120, kRow}},
    {"lblWonCaption", "Won $", {kWonX, Row(kSideTop, 1), kMoneyWidth, kRow}, kRight},
    {"lblWonPercentCaption", "%", {kWonPX, Row(kSideTop, 1), kPercentWidth, kRow}, kRight},
    {"lblLostCaption", "Lost $", {kLostX, Row(kSideTop, 1), kMoneyWidth, kRow}, kRight},
    {"lblLostPercentCaption", "%", {kLostPX, Row(kSideTop, 1), kPercentWidth, kRow}, kRight},
    {"lblSuperSevensCaption", "Super Sevens:", {kStatsCaptionX + 6, Row(kSideTop, 2), 96, kRow}},
    {"lblOverUnderCaption", "Over/Under 13:", {kStatsCaptionX + 6, Row(kSideTop, 3), 96, kRow}},
};

// Labels whose texts Refresh sets. Names must equal those in kStatsLabels for the texts to arrive,
// and lblName must exist because Refresh fetches it with at(), which throws when it is missing.
const ValuePlace kPanelValues[] = {
    {"lblName", {kStatsCaptionX + 46, 8, 320, kRow}, kLeft},
    {"lblHands", {kStatsValueX, Row(kTop, 1), kStatsValueWidth, kRow}, kLeft},
    {"lblWins", {kStatsValueX, Row(kTop, 2), kStatsValueWidth, kRow}, kLeft},
    {"lblLosses", {kStatsValueX, Row(kTop, 3), kStatsValueWidth, kRow}, kLeft},
    {"lblPushes", {kStatsValueX, Row(kTop, 4), kStatsValueWidth, kRow}, kLeft},
    {"lblSurrenders", {kStatsValueX, Row(kTop, 5), kStatsValueWidth, kRow}, kLeft},
    {"lblBlackJacks", {kStatsValueX, Row(kTop, 6), kStatsValueWidth, kRow}, kLeft},
    {"lblCurrentBalance", {kBankValueX, Row(kTop, 1), kBankValueWidth, kRow}, kRight},
    {"lblCurrentStake", {kBankValueX, Row(kTop, 2), kBankValueWidth, kRow}, kRight},
    {"lblBalanceHigh", {kBankValueX, Row(kTop, 3), kBankValueWidth, kRow}, kRight},
    {"lblBalanceLow", {kBankValueX, Row(kTop, 4), kBankValueWidth, kRow}, kRight},
    {"lblS7_Wins", {kWonX, Row(kSideTop, 2), kMoneyWidth, kRow}, kRight},
    {"lblS7_WinsP", {kWonPX, Row(kSideTop, 2), kPercentWidth, kRow}, kRight},
    {"lblS7_Losses", {kLostX, Row(kSideTop, 2), kMoneyWidth, kRow}, kRight},
    {"lblS7_LossesP", {kLostPX, Row(kSideTop, 2), kPercentWidth, kRow}, kRight},
    {"lblOU_Wins", {kWonX, Row(kSideTop, 3), kMoneyWidth, kRow}, kRight},
    {"lblOU_WinsP", {kWonPX, Row(kSideTop, 3), kPercentWidth, kRow}, kRight},
    {"lblOU_Losses", {kLostX, Row(kSideTop, 3), kMoneyWidth, kRow}, kRight},
    {"lblOU_LossesP", {kLostPX, Row(kSideTop, 3), kPercentWidth, kRow}, kRight},
};

// Spoken in order by the help character when the help image is clicked.
constexpr const char* kHelpSpeech[] = {
    "This screen allows you to keep track of statistics for different players.  \r\n",
    "These totals are cumulative for all games played.  ",
    "Statistics are saved after every play so you don't have to worry about saving your game or quitting in the "
    "middle of a game.  ",
    "If you change players or change the bank balance or playing stake for a player, a new game will be started "
    "automatically as soon as you click OK.",
};
}  // namespace

frmBank::frmBank(QWidget* parent, BankContext& context)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      bank_(context_) {
    setObjectName("frmBank");
    setWindowTitle("Bank/Player Statistics");
    setFixedSize(kWidth, kHeight);

    auto* header = new QLabel("Add, Remove Players...Change Stakes and View Statistics Below...", this);
    header->setObjectName("lblHeader");
    header->setFont(BankLook::PanelFont());
    header->setGeometry(12, 12, 480, 20);
    imgHelp_ = new HelpImage(this);
    // Right-aligned against the dialog edge, which needs the image's own width, so it is moved
    // only after it is constructed.
    imgHelp_->move(kWidth - 12 - imgHelp_->width(), 6);
    imgHelp_->setToolTip("Help");
    connect(imgHelp_, &HelpImage::clicked, this, &frmBank::OnHelp);

    auto* playersCaption = new QLabel("Players:", this);
    playersCaption->setObjectName("lblPlayersCaption");
    playersCaption->setFont(BankLook::PanelFont());
    playersCaption->setGeometry(12, 44, 150, 18);
    lstNames_ = new QListWidget(this);
    lstNames_->setObjectName("lstNames");
    lstNames_->setGeometry(12, 64, kListWidth, 300);
    lstNames_->setFont(BankLook::PanelFont());
    QPalette listColors = lstNames_->palette();
    listColors.setColor(QPalette::Base, BankLook::Green());
    listColors.setColor(QPalette::Text, Qt::white);
    lstNames_->setPalette(listColors);
    // Fires only for the user's own row changes, because Refresh blocks the list's signals while
    // it rewrites the list.
    connect(lstNames_, &QListWidget::currentRowChanged, this, &frmBank::OnListRowChanged);

    auto* statsCaption = new QLabel("Player's Statistics:", this);
    statsCaption->setObjectName("lblStatsCaption");
    statsCaption->setFont(BankLook::PanelFont());
    statsCaption->setGeometry(kPanelLeft, 44, 200, 18);
    auto* panel = new QFrame(this);
    panel->setObjectName("picStats");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setGeometry(kPanelLeft, 64, kWidth - kPanelLeft - 12, 300);
    BankLook::PaintGreen(*panel);
    // Panel children are placed in the panel's own coordinates, so the layout tables are offsets
    // from its corner.
    BuildPanel(*panel);

    // The buttons sit 12 pixels above the bottom edge: 439 - 12 - 28 = 399.
    const int buttonsTop = kHeight - 12 - 28;
    auto* cmdNew = BankLook::Button(this, "cmdNew", "&New", {12, buttonsTop, 86, 28}, "Create a New Player.");
    auto* cmdDelete = BankLook::Button(this, "cmdDelete", "&Delete", {106, buttonsTop, 86, 28},
                                       "Delete the currently selected Player.");
    auto* cmdStake = BankLook::Button(this, "cmdStake", "&Stakes...", {200, buttonsTop, 86, 28},
                                      "Enter how much money you want to bring to the Table.");
    auto* cmdReset = BankLook::Button(this, "cmdReset", "&Reset Player", {294, buttonsTop, 100, 28},
                                      "Reset the Current Player's Statistics.");
    auto* cmdOK = BankLook::Button(this, "cmdOK", "&OK", {kWidth - 12 - 86, buttonsTop, 86, 28});
    cmdOK->setDefault(true);
    connect(cmdNew, &QPushButton::clicked, this, &frmBank::OnNew);
    connect(cmdDelete, &QPushButton::clicked, this, &frmBank::OnDelete);
    connect(cmdStake, &QPushButton::clicked, this, &frmBank::OnStake);
    connect(cmdReset, &QPushButton::clicked, this, &frmBank::OnReset);
    // accept, like the close button and Escape, ends in the overridden done, where the bank can
    // still keep the dialog open.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Loaded only after every widget exists, because Refresh reads the list and the value labels.
    bank_.Load();
    Refresh();
}

void frmBank::BuildPanel(QWidget& panel) {
    for (const auto& caption : kPanelCaptions)
        BankLook::Caption(&panel, caption.name, caption.text, caption.geometry, caption.alignment);
    for (const auto& value : kPanelValues)
        values_[value.name] = BankLook::Caption(&panel, value.name, {}, value.geometry, value.alignment);
}

void frmBank::Refresh() {
    QStringList names;
    for (const std::string& name : bank_.Names()) names << QString::fromStdString(name);
    QStringList shown;
    for (int i = 0; i < lstNames_->count(); ++i) shown << lstNames_->item(i)->text();
    // Without the blocker, clear and setCurrentRow would emit currentRowChanged and re-enter
    // OnListRowChanged, which calls Refresh again.
    const QSignalBlocker quiet(lstNames_);
    // The list is rebuilt only when the names changed, so an unchanged list keeps its scroll
    // position.
    if (shown != names) {
        lstNames_->clear();
        lstNames_->addItems(names);
    }
    lstNames_->setCurrentRow(bank_.SelectedIndex());
    const PlayerStatsTexts& stats = bank_.Stats();
    // Each pointer-to-member copies one field of the texts into the label of the same name.
    for (const auto& [name, field] : kStatsLabels) {
        const auto label = values_.find(name);
        if (label != values_.end()) label->second->setText(QString::fromStdString(stats.*field));
    }
    // A name may run to 100 characters: the label shows what fits, the tip the rest.
    ShadowLabel* name = values_.at("lblName");
    const QString full = QString::fromStdString(stats.Name);
    // Elided to 2 pixels less than the label's width; the tooltip carries the full name only when
    // the shown text was cut, and is empty otherwise.
    name->setText(QFontMetrics(name->font()).elidedText(full, Qt::ElideRight, name->width() - 2));
    name->setToolTip(name->text() == full ? QString() : full);
}

void frmBank::OnListRowChanged(int row) {
    // A negative row means there is no current item, so there is nothing to select.
    if (row < 0) return;
    bank_.Select(row);
    Refresh();
}

void frmBank::OnNew() {
    // Every action button does nothing while the help character is busy.
    if (CharacterBusy()) return;
    // The entry dialog asks bank_ through this callback whether a typed name already exists.
    frmGambler dialog(this, context_.prompts, [this](const std::string& name) { return bank_.PlayerExists(name); });
    dialog.LoadNewPlayer();
    // The player is added only when exec reports acceptance and the dialog's own OK flag is set;
    // Refresh runs either way.
    if (dialog.exec() == QDialog::Accepted && dialog.OKClicked()) bank_.AddPlayer(dialog.Accepted());
    Refresh();
}

void frmBank::OnStake() {
    if (CharacterBusy()) return;
    const std::optional<StakesOffer> offer = bank_.OfferStakes();
    // No offer means no dialog is shown and nothing is redrawn.
    if (!offer) return;
    frmGambler dialog(this, context_.prompts, [this](const std::string& name) { return bank_.PlayerExists(name); });
    dialog.LoadStakes(*offer);
    if (dialog.exec() == QDialog::Accepted && dialog.OKClicked()) bank_.ChangeStakes(dialog.Balance(), dialog.Stake());
    // Runs whether the stakes were changed or the dialog was cancelled, before the redraw.
    bank_.ShowPlayerStats();
    Refresh();
}

void frmBank::OnDelete() {
    if (CharacterBusy()) return;
    bank_.DeleteSelected();
    Refresh();
}

void frmBank::OnReset() {
    if (CharacterBusy()) return;
    bank_.ResetSelected();
    Refresh();
}

void frmBank::OnHelp() {
    if (CharacterBusy()) return;
    const QRect frame = frameGeometry();
    // Passes the dialog's outer frame, title bar included, for the character to centre on.
    CharacterHelp::Explain(context_.guide, "frmBank.WizardHelp",
                           {frame.left(), frame.top(), frame.width(), frame.height()},
                           CharacterHelp::Placement::Centred, kHelpSpeech);
}

void frmBank::keyPressEvent(QKeyEvent* event) {
    // Escape first stops a busy help character and is consumed; only when nothing was stopped does
    // it reach QDialog, which closes the dialog.
    if (event->key() == Qt::Key_Escape && CharacterHelp::StopIfBusy(context_.guide)) return;
    QDialog::keyPressEvent(event);
}

void frmBank::done(int result) {
    // Asked on every close path; when it refuses, the dialog stays open and is redrawn from bank_.
    const BankClosing closing = bank_.QueryClose();
    if (!closing.close) {
        Refresh();
        return;
    }
    QDialog::done(result);
    // Called after QDialog::done, so the dialog is already closed when the table starts the new
    // game.
    if (closing.newGame) context_.table.NewGame(closing.skipFinishPrompt);
}

}  // namespace fw
