#pragma once
#include <QDialog>

#include "players/Bank.h"
#include "players/GamblerEntry.h"

class QLineEdit;
class QPushButton;

namespace fw {

// The player dialog: a new player's name, starting balance and stake, or new stakes for
// an existing player. Load it with one of the two Load calls, run it with exec(), then
// read OKClicked() and the values.
class frmGambler : public QDialog {
    Q_OBJECT
public:
    frmGambler(QWidget* parent, Prompts& prompts, GamblerEntry::PlayerExists playerExists);

    // A new player: empty name, balance 1000, stake 100.
    void LoadNewPlayer();
    // An existing player's stakes: the name cannot change; the balance only when broke.
    void LoadStakes(const StakesOffer& offer);

    GamblerMode EditMode() const { return mode_; }
    bool OKClicked() const { return okClicked_; }
    const std::string& GamblersName() const { return accepted_.name; }
    std::int32_t Balance() const { return accepted_.balance; }
    std::int32_t Stake() const { return accepted_.stake; }
    const GamblerOutcome& Accepted() const { return accepted_; }

private:
    void OnOK();
    void Fill(const QString& name, std::int32_t balance, std::int32_t stake);
    QLineEdit* Box(GamblerBox box) const;

    Prompts& prompts_;
    GamblerEntry::PlayerExists playerExists_;
    GamblerMode mode_ = GamblerMode::NewPlayer;
    GamblerOutcome accepted_;
    bool okClicked_ = false;
    QLineEdit* txtName_;
    QLineEdit* txtStake_;
    QLineEdit* txtBalance_;
};

}  // namespace fw
