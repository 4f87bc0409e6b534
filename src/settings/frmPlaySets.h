#pragma once
#include <functional>

#include "settings/EditorServices.h"
#include "settings/PlaySetsEditor.h"
#include "widgets/GuidedDialog.h"

class QComboBox;

namespace fw {

class HelpImage;
class ShadowLabel;

// The play-set editor: four lists (house rules, game options, strategy, counting
// system) combined into one ".SET" file. OK records the choice, then putToUse reloads
// every setting and starts a new game. Show it modally with exec().
class frmPlaySets : public GuidedDialog {
    Q_OBJECT
  public:
    frmPlaySets(QWidget* parent, EditorServices& services, std::function<void()> putToUse);

    PlaySetsEditor& Editor() { return editor_; }

  private:
    void FormLoad();
    void ShowControls(const PlaySetControls& shown);
    PlaySetControls Controls() const;
    void OnOK();
    void OnOpen();
    void OnSave();
    void OnHelp();

    EditorServices& services_;
    std::function<void()> putToUse_;
    PlaySetsEditor editor_;
    QComboBox* cboHouseRules_ = nullptr;
    QComboBox* cboGameOptions_ = nullptr;
    QComboBox* cboStrategy_ = nullptr;
    QComboBox* cboCountingSystem_ = nullptr;
    ShadowLabel* lblPlaySetName_ = nullptr;
    HelpImage* imgHelp_ = nullptr;
};

}  // namespace fw
