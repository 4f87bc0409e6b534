#pragma once
#include <QDialog>
#include <memory>

#include "training/FlashCards.h"

class QComboBox;
class QPushButton;

namespace fw {

class CardCanvas;
class DeckStatusBar;
class HelpImage;
class ShadowLabel;

// The flash cards window: the three lists of pace, the felt the cards are turned up
// on, the count panel with the deck-status bar, and the buttons and their keys. Show
// it modally with exec(); the felt must be registered as the flash-card surface first
// (Felt()).
class frmFlashCards : public QDialog {
    Q_OBJECT
public:
    frmFlashCards(QWidget* parent, FlashCardsContext& context);
    ~frmFlashCards() override;

    CardCanvas* Felt() const { return picFlash_; }
    FlashCards& Cards() { return *flash_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* AddList(const char* name, const char* caption, const std::vector<std::string>& items, int left);
    void BuildPanel();
    void BuildButtons();
    void ShowState();
    void OnHelp();
    // The window's own keys (F, P, S; Escape while the character speaks): true when taken.
    bool FormKey(const QKeyEvent& event);
    bool CharacterBusy() const;

    FlashCardsContext& context_;
    CardCanvas* picFlash_ = nullptr;
    QComboBox* cboCards_ = nullptr;
    QComboBox* cboSpeed_ = nullptr;
    QComboBox* cboCountDown_ = nullptr;
    ShadowLabel* lblRunningCount_ = nullptr;
    ShadowLabel* lblTrueCount_ = nullptr;
    ShadowLabel* lblStrategy_ = nullptr;
    ShadowLabel* lblNumDecks_ = nullptr;
    DeckStatusBar* picdeckstatus_ = nullptr;
    QPushButton* cmdFlip_ = nullptr;
    QPushButton* cmdPause_ = nullptr;
    QPushButton* cmdShowCount_ = nullptr;
    HelpImage* imgHelp_ = nullptr;
    std::unique_ptr<FlashCards> flash_;
};

}  // namespace fw
