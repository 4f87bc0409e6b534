/*
 * The player entry dialog, used both to create a player and to change a player's balance and
 * stake. LoadNewPlayer or LoadStakes sets the mode and the box texts before exec. On OK the three
 * texts go to GamblerEntry::CheckOK, whose outcome may rewrite boxes, clear one box and focus it,
 * or accept the entry. Callers then read OKClicked and the stored outcome.
 */
#include "players/frmGambler.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/Guarded.h"
#include "widgets/BankLook.h"
#include "widgets/ShadowLabel.h"
#include "widgets/TextEntryFilter.h"

namespace fw {

namespace {
constexpr int kWidth = 364;  // 5460 x 1890 twips
constexpr int kHeight = 126;

// Shared setup of the three boxes; maxLength caps how many characters a user can type.
QLineEdit* PlacedBox(QWidget* owner, const char* name, int maxLength, const char* tip, QRect geometry) {
    auto* box = new QLineEdit(owner);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setToolTip(tip);
    box->setGeometry(geometry);
    TextEntryFilter::SelectAllText(*box);
    return box;
}
}  // namespace

frmGambler::frmGambler(QWidget* parent, Prompts& prompts, GamblerEntry::PlayerExists playerExists)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      prompts_(prompts),
      playerExists_(std::move(playerExists)) {
    setObjectName("frmGambler");
    setWindowTitle("Player");
    setFixedSize(kWidth, kHeight);
    BankLook::PaintGreen(*this);

    BankLook::Caption(this, "lblCaption", "Enter Player's Details Below...", {10, 6, 260, 18});
    BankLook::Caption(this, "lblNameCaption", "Name:", {10, 33, 96, 18});
    BankLook::Caption(this, "lblStakeCaption", "Current Stake:", {10, 60, 96, 18});
    BankLook::Caption(this, "lblBalanceCaption", "Bank Balance:", {10, 87, 96, 18});

    txtName_ = PlacedBox(this, "txtName", 100, "Enter your name.", {108, 31, 156, 22});
    txtStake_ = PlacedBox(this, "txtStake", 5,
                          "Enter your Playing Stake (How much money you want to bring to the table) between $1 and "
                          "$10,000.",
                          {108, 58, 76, 22});
    txtBalance_ = PlacedBox(this, "txtBalance", 7, "Enter your Starting Bank Balance.", {108, 85, 96, 22});
    TextEntryFilter::ProperCaseKey(*txtName_);
    TextEntryFilter::NumericKey(*txtStake_, false);
    TextEntryFilter::NumericKey(*txtBalance_, false);

    auto* ok = BankLook::Button(this, "cmdOK", "&OK", {274, 30, 80, 26});
    ok->setDefault(true);
    auto* cancel = BankLook::Button(this, "cmdCancel", "&Cancel", {274, 62, 80, 26});
    connect(ok, &QPushButton::clicked, this, &frmGambler::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Starts in new-player mode, so a dialog shown without a Load call still has its defaults.
    LoadNewPlayer();
}

void frmGambler::LoadNewPlayer() {
    mode_ = GamblerMode::NewPlayer;
    Fill({}, 1000, 100);
    txtName_->setEnabled(true);
    txtBalance_->setEnabled(true);
    txtName_->setFocus();
}

void frmGambler::LoadStakes(const StakesOffer& offer) {
    mode_ = GamblerMode::ChangeStakes;
    Fill(QString::fromStdString(offer.name), offer.balance, offer.stake);
    txtName_->setEnabled(false);
    // The name is fixed when changing stakes; the offer decides whether the balance may change
    // too.
    txtBalance_->setEnabled(offer.balanceEditable);
    txtStake_->setFocus();
}

void frmGambler::Fill(const QString& name, std::int32_t balance, std::int32_t stake) {
    // Reset so a dialog loaded again does not report the previous OK or outcome.
    okClicked_ = false;
    accepted_ = {};
    txtName_->setText(name);
    txtBalance_->setText(QString::number(balance));
    txtStake_->setText(QString::number(stake));
}

QLineEdit* frmGambler::Box(GamblerBox box) const {
    switch (box) {
        case GamblerBox::Name: return txtName_;
        case GamblerBox::Stake: return txtStake_;
        case GamblerBox::Balance: return txtBalance_;
        case GamblerBox::None: break;
    }
    // GamblerBox::None and any value outside the cases give no box, so nothing is cleared.
    return nullptr;
}

void frmGambler::OnOK() {
    Guarded("frmGambler.CmdOk_Click", [&] {
        const GamblerBoxes boxes{txtName_->text().toStdString(), txtBalance_->text().toStdString(),
                                 txtStake_->text().toStdString()};
        const GamblerOutcome outcome = GamblerEntry::CheckOK(mode_, boxes, playerExists_, prompts_);
        // Box rewrites are applied before the clearing, so a box that is also named in
        // clearAndFocus ends up empty.
        if (outcome.balanceBox) txtBalance_->setText(QString::fromStdString(*outcome.balanceBox));
        if (outcome.stakeBox) txtStake_->setText(QString::fromStdString(*outcome.stakeBox));
        if (QLineEdit* box = Box(outcome.clearAndFocus)) {
            box->clear();
            box->setFocus();
        }
        // A refused entry keeps the dialog open, with the focus where the outcome put it.
        if (!outcome.accepted) return;
        // Stored before accept so the caller of exec finds the outcome and the flag already set.
        accepted_ = outcome;
        okClicked_ = true;
        accept();
    });
}

}  // namespace fw
