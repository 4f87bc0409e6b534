#pragma once
#include <QDialog>
#include <map>
#include <string>

#include "players/Bank.h"
#include "players/BankContext.h"

class QListWidget;

namespace fw {

class HelpImage;
class ShadowLabel;

// The bank: lists the players, shows the selected player's statistics, and creates,
// deletes and resets players and changes their stakes. Open it modally with exec();
// when it closes after a change that affects the table it starts a new game through
// the context.
class frmBank : public QDialog {
    Q_OBJECT
public:
    frmBank(QWidget* parent, BankContext& context);

    const Bank& Logic() const { return bank_; }

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildPanel(QWidget& panel);
    void Refresh();
    void OnListRowChanged(int row);
    void OnNew();
    void OnStake();
    void OnDelete();
    void OnReset();
    void OnHelp();
    bool CharacterBusy() const { return context_.guide.CharacterBusy(); }

    BankContext& context_;
    Bank bank_;
    QListWidget* lstNames_ = nullptr;
    HelpImage* imgHelp_ = nullptr;
    std::map<std::string, ShadowLabel*, std::less<>> values_;
};

}  // namespace fw
