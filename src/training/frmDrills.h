#pragma once
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "training/StrategyDrills.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace fw {

class CardCanvas;
class HelpImage;
class ShadowLabel;

// The strategy drills window: the felt with the situation, the five play buttons and
// their keys, and the panel with the answer matrix. Show it modally with exec(); the
// felt must be registered as the drills' card surface first (Felt()).
class frmDrills : public QDialog {
    Q_OBJECT
public:
    // errorLogCost: what the logged plays cost, shown under the error log; may be empty.
    frmDrills(QWidget* parent, DrillsContext& context, std::string appTitle,
              std::function<std::string()> errorLogCost = {});
    ~frmDrills() override;

    CardCanvas* Felt() const { return picFelt_; }
    StrategyDrills& Drills() { return *drills_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildFelt();
    void BuildPanel();
    void BuildButtons();
    void OnDeal();
    void OnPlay(std::string_view play);
    void OnViewLog();
    void OnHelp();
    void ShowState();
    bool CharacterBusy() const;

    DrillsContext& context_;
    std::string appTitle_;
    std::function<std::string()> errorLogCost_;
    CardCanvas* picFelt_ = nullptr;
    std::unique_ptr<StrategyDrills> drills_;
    ShadowLabel* lblCurStrategy_ = nullptr;
    ShadowLabel* lblHandsPlayed_ = nullptr;
    ShadowLabel* lblAccuracy_ = nullptr;
    ShadowLabel* lblMistakeCost_ = nullptr;
    std::array<std::array<QLabel*, StrategyDrills::kPlays>, StrategyDrills::kPlays> matrix_{};
    std::array<QPushButton*, 6> cmdAction_{};
    QRadioButton* optOrdered_ = nullptr;
    QRadioButton* optRandom_ = nullptr;
    QPushButton* cmdLog_ = nullptr;
    HelpImage* imgHelp_ = nullptr;
};

}  // namespace fw
