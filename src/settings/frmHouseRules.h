#pragma once
#include <array>
#include <functional>
#include <vector>

#include "settings/EditorServices.h"
#include "settings/HouseRulesEditor.h"
#include "widgets/GuidedDialog.h"

class QCheckBox;
class QRadioButton;

namespace fw {

class QtExactAdvantage;

class HelpImage;
class ShadowLabel;
class TableView;

// The house-rules editor: a frame of option buttons per rule, the ten general rules,
// the player's advantage refreshed on every click, and opening and saving ".HRL" files.
// Closing it, however it closes, shows the table's side-bet areas as the rules say and
// clears the side-bet stakes (resetSideBets). Show it modally with exec().
class frmHouseRules : public GuidedDialog {
    Q_OBJECT
  public:
    frmHouseRules(QWidget* parent, EditorServices& services, TableView& table,
                  std::function<void()> resetSideBets);

    HouseRulesEditor& Editor() { return editor_; }

  public slots:
    void done(int result) override;

  private:
    void BuildFrames();
    void BuildChecks();
    void BuildButtons();
    // Shows the record in the controls (the click handlers stay quiet meanwhile).
    void ShowValues();
    void ShowNameAndAdvantage();
    HouseRulesControls Controls() const;
    void OnOptionClicked(std::size_t frame, std::int16_t value);
    void OnCheckClicked();
    void OnOK();
    void OnOpen();
    void OnSave();
    void OnHelp();

    EditorServices& services_;
    TableView& table_;
    std::function<void()> resetSideBets_;
    HouseRulesEditor editor_;
    bool loading_ = false;
    std::array<std::vector<QRadioButton*>, kRuleFrames.size()> optFrames_{};
    std::array<QCheckBox*, kRuleChecks.size()> chkOptions_{};
    ShadowLabel* lblAdvantage_ = nullptr;
    ShadowLabel* lblExactAdvantage_ = nullptr;
    QtExactAdvantage* exact_ = nullptr;
    ShadowLabel* lblStrategyName_ = nullptr;
    HelpImage* imgHelp_ = nullptr;
};

}  // namespace fw
