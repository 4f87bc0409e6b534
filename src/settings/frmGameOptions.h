#pragma once
#include <array>
#include <functional>

#include "settings/EditorServices.h"
#include "settings/GameOptionsEditor.h"
#include "widgets/GuidedDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace fw {

class CardCanvas;
class HelpImage;
class MusicCommands;
class QtCardImages;
class ShadowLabel;
class Sounds;

// What the options dialog drives besides the files: the audio device's volumes, the
// card-image layer (the six backs are drawn in its picture area, a click changes the
// table's back at once), the music, and the character choice behind "..." (none: the
// button is disabled).
struct GameOptionsPorts {
    Sounds& sounds;
    QtCardImages& cards;
    MusicCommands& music;
    std::function<void()> chooseCharacter;
};

// The game-options editor: decks, speed, penetration, limits, bet step, card back,
// music track and switches, sounds, and the two volume sliders; opening and saving
// ".OPT" files. Show it modally with exec().
class frmGameOptions : public GuidedDialog {
    Q_OBJECT
  public:
    frmGameOptions(QWidget* parent, EditorServices& services, GameOptionsPorts ports);

    GameOptionsEditor& Editor() { return editor_; }

  private:
    void FormLoad();
    void BuildCardBacks();
    void BuildLists();
    void BuildChecks();
    void BuildSliders();
    void BuildButtons();
    void DrawBacks();
    void FillMusicList();
    // Shows the record in the controls; the music switch stays quiet meanwhile.
    void ShowValues();
    void ShowMusicChoice();
    void EnableMusicControls(bool enabled);
    GameOptionsControls Controls() const;
    void OnMusicClicked();
    void OnOK();
    void OnOpen();
    void OnSave();
    void OnHelp();
    QCheckBox* Check(const char* name, const char* caption, int row, const QString& toolTip);
    ShadowLabel* Caption(const char* name, const char* text, QRect geometry);

    EditorServices& services_;
    GameOptionsPorts ports_;
    GameOptionsEditor editor_;
    bool loading_ = false;
    CardCanvas* picCardBacks_ = nullptr;
    std::array<QRadioButton*, kCardBackCaptions.size()> optBacks_{};
    QComboBox* cboNumDecks_ = nullptr;
    QComboBox* cboDealSpeed_ = nullptr;
    QComboBox* cboShufflePoint_ = nullptr;
    QComboBox* cboMidi_ = nullptr;
    QLineEdit* txtMin_ = nullptr;
    QLineEdit* txtMax_ = nullptr;
    QLineEdit* txtBetIncrement_ = nullptr;
    QCheckBox* chkMidi_ = nullptr;
    QCheckBox* chkRandomize_ = nullptr;
    QCheckBox* chkSounds_ = nullptr;
    QCheckBox* chkWinLoseSounds_ = nullptr;
    QCheckBox* chkHandTotals_ = nullptr;
    QCheckBox* chkToughHands_ = nullptr;
    QCheckBox* chkMusicPause_ = nullptr;
    QCheckBox* chkLetItRide_ = nullptr;
    QPushButton* cmdAgentSelect_ = nullptr;
    QSlider* hsWizVolume_ = nullptr;
    QSlider* hsMusicVolume_ = nullptr;
    ShadowLabel* lblGameOptionName_ = nullptr;
    HelpImage* imgHelp_ = nullptr;
};

}  // namespace fw
