/*
 * Builds the game-options dialog in code and moves values between its controls, the shared
 * settings record and the GameOptionsEditor. The constructor runs FormLoad, which builds every
 * control inside one guarded step. It then has the editor load values, tells any load problems and
 * copies the record into the controls with ShowValues. While controls are being filled, loading_
 * keeps the music switch handler out of the way. OK, Open and Save read the controls as a plain
 * GameOptionsControls snapshot and leave conversion, limits and files to the editor; card-back
 * clicks and slider moves reach the editor at once.
 */
#include "settings/frmGameOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "core/Guarded.h"
#include "core/Guide.h"
#include "core/Prompts.h"
#include "platform/CardCanvas.h"
#include "platform/QtCardImages.h"
#include "settings/FileHelpers.h"
#include "settings/QtListSelection.h"
#include "settings/SettingProblems.h"
#include "settings/SettingsFiles.h"
#include "settings/TableSettings.h"
#include "settings/frmOpenDialog.h"
#include "widgets/BankLook.h"
#include "widgets/DropDownOnArrow.h"
#include "widgets/HelpImage.h"
#include "widgets/ShadowLabel.h"
#include "widgets/TextEntryFilter.h"

namespace fw {

namespace {

// The dialog's fixed pixel size; the button row and the help image are placed from its edges.
constexpr int kWidth = 540;
constexpr int kHeight = 466;
// The card backs' picture area: back i at x = 16 + 83 (i - 1), y = 16.
constexpr QRect kCardBacksArea{10, 8, 520, 142};
constexpr int kBackLeft = 16;
constexpr int kBackPitch = 83;
constexpr int kBackTop = 16;
// Left-column rows start at y 182 and step 26 pixels, and right-column rows step 24. Captions sit
// at a column's Caption x and controls at its Control x.
constexpr int kFirstRow = 182;
constexpr int kLeftPitch = 26;
constexpr int kRightPitch = 24;
constexpr int kLeftCaption = 10;
constexpr int kLeftControl = 112;
constexpr int kRightCaption = 290;
constexpr int kRightControl = 420;

constexpr const char* kHelpSpeech[] = {
    "Don't forget, the number of Decks you select greatly affects your Basic Strategy.  ",
    "If you're playing in Training Mode you might want to change your Basic Strategy to match the number of "
    "Decks.  ",
    "If you're Counting Cards, penetration is very important.   ",
    "The deeper into the pack that the Dealer shuffles the better.",
};

// Creates a named combo box as a child of owner, so Qt deletes it with the dialog, and installs
// DropDownOnArrow on it.
QComboBox* DropDown(QWidget* owner, const char* name, QRect geometry) {
    auto* list = new QComboBox(owner);
    list->setObjectName(name);
    list->setGeometry(geometry);
    DropDownOnArrow::Install(*list);
    return list;
}

QLineEdit* NumberBox(QWidget* owner, const char* name, QRect geometry, const char* toolTip) {
    auto* box = new QLineEdit(owner);
    box->setObjectName(name);
    box->setGeometry(geometry);
    // Four characters at most: "1000" fits, but "10000" cannot be typed.
    box->setMaxLength(4);
    box->setToolTip(toolTip);
    TextEntryFilter::SelectAllText(*box);
    TextEntryFilter::NumericKey(*box, false);
    return box;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Gives the 1 or 0 that the record's check-box fields hold.
std::int16_t State(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

}  // namespace

// Member order matters here: ports_ precedes editor_ in the class, so editor_ is built from
// references in an already initialised ports_.
frmGameOptions::frmGameOptions(QWidget* parent, EditorServices& services, GameOptionsPorts ports)
    : GuidedDialog(parent, services.guide),
      services_(services),
      ports_(std::move(ports)),
      editor_(services.settings, services.files, ports_.sounds, ports_.cards, ports_.music) {
    setObjectName("frmGameOptions");
    setWindowTitle("Game Options");
    setFixedSize(kWidth, kHeight);
    BankLook::PaintGreen(*this);
    FormLoad();
}

ShadowLabel* frmGameOptions::Caption(const char* name, const char* text, QRect geometry) {
    return BankLook::Caption(this, name, text, geometry);
}

void frmGameOptions::FormLoad() {
    // Stays true through building and filling, so OnMusicClicked does nothing until the shown
    // values are in place.
    loading_ = true;
    // A failed load leaves the dialog quiet: the flag stays set.
    const bool loaded = GuardedStep("frmGameOptions.form_load", [&] {
        BuildCardBacks();
        BuildLists();
        BuildChecks();
        BuildSliders();
        BuildButtons();
        FillMusicList();
    });
    if (!loaded) return;
    // Values come only after every control exists, because ShowValues writes into them; load
    // problems are told before the values appear.
    editor_.LoadValues();
    TellProblems(editor_.LoadProblems(), services_.prompts);
    ShowValues();
    loading_ = false;
}

void frmGameOptions::BuildCardBacks() {
    // The canvas is registered with the card layer before DrawBacks, so the layer has this surface
    // to draw the backs on.
    picCardBacks_ = new CardCanvas(this);
    picCardBacks_->setObjectName("picCardBacks");
    picCardBacks_->setGeometry(kCardBacksArea);
    picCardBacks_->setBackground(BankLook::Green());
    ports_.cards.registerSurface(CardSurface::Options, picCardBacks_);
    for (std::size_t i = 0; i < optBacks_.size(); ++i) {
        const int back = static_cast<int>(i) + 1;
        auto* button = new QRadioButton(kCardBackCaptions[i], picCardBacks_);
        button->setObjectName(QString("optBacks(%1)").arg(back));
        // Each radio button sits under its back: back 3 is at x = 16 + 83 * 2 = 182, at the card's
        // height plus 4 below kBackTop.
        button->setGeometry(kBackLeft + kBackPitch * (back - 1), kBackTop + kCardHeight + 4, 80, 18);
        QPalette colours = button->palette();
        colours.setColor(QPalette::WindowText, Qt::white);
        button->setPalette(colours);
        // A click passes the captured 1-based back number to the editor straight away, not at OK.
        connect(button, &QRadioButton::clicked, this, [this, back] { editor_.BackClicked(back); });
        optBacks_[i] = button;
    }
    DrawBacks();
}

void frmGameOptions::DrawBacks() {
    // Clears the canvas, then draws backs 1 to the button count at the x of their radio buttons.
    picCardBacks_->clear();
    for (int back = 1; back <= static_cast<int>(optBacks_.size()); ++back)
        ports_.cards.DrawBack(CardSurface::Options, back, kBackLeft + kBackPitch * (back - 1), kBackTop);
}

void frmGameOptions::BuildLists() {
    // Left row i lies at 182 + 26 i; for example, row 6 (Music Track) is at 338.
    auto row = [](int i) { return kFirstRow + i * kLeftPitch; };
    const char* captions[] = {"Decks:",     "Play Speed:",    "Penetration:", "Table Min:",
                              "Table Max:", "Bet Increment:", "Music Track:"};
    for (int i = 0; i < 7; ++i)
        Caption(QString("lblCaption(%1)").arg(i).toUtf8().constData(), captions[i],
                {kLeftCaption, row(i), 100, 20});
    // The lists are filled with fixed choices here; which item is current is set by text in
    // ShowValues.
    cboNumDecks_ = DropDown(this, "cboNumDecks", {kLeftControl, row(0), 60, 22});
    cboNumDecks_->setToolTip("Change takes place when you start a New Game");
    for (const char* decks : kDeckChoices) cboNumDecks_->addItem(decks);
    cboDealSpeed_ = DropDown(this, "cboDealSpeed", {kLeftControl, row(1), 100, 22});
    for (const char* speed : kDealSpeeds) cboDealSpeed_->addItem(speed);
    cboShufflePoint_ = DropDown(this, "cboShufflePoint", {kLeftControl, row(2), 160, 22});
    cboShufflePoint_->setToolTip("Point in the Pack where the Dealer shuffles.");
    for (const char* point : kShufflePoints) cboShufflePoint_->addItem(point);
    txtMin_ = NumberBox(this, "txtMin", {kLeftControl, row(3), 60, 22}, "Minimum of $1.");
    txtMax_ = NumberBox(this, "txtMax", {kLeftControl, row(4), 60, 22}, "Maximum of $1,000.");
    txtBetIncrement_ = NumberBox(this, "txtBetIncrement", {kLeftControl, row(5), 60, 22},
                                 "Set the Bet Increment when using +/- buttons.");
    // Left empty here; FillMusicList fills it from the editor's track list.
    cboMidi_ = DropDown(this, "cboMidi", {kLeftControl, row(6), 160, 22});
}

QCheckBox* frmGameOptions::Check(const char* name, const char* caption, int row, const QString& toolTip) {
    // Caption and box share the row's top, with the box 1 pixel lower. The caption is named name +
    // "Caption", which BuildChecks looks up later.
    const int top = kFirstRow + row * kRightPitch;
    Caption(QString("%1Caption").arg(name).toUtf8().constData(), caption, {kRightCaption, top, 126, 20});
    auto* box = new QCheckBox(this);
    box->setObjectName(name);
    box->setGeometry(kRightControl, top + 1, 20, 18);
    box->setToolTip(toolTip);
    return box;
}

void frmGameOptions::BuildChecks() {
    chkLetItRide_ = Check("chkLetItRide", "Let bet ride:", 0,
                          "Bet is not automatically removed from table after every hand.");
    chkMidi_ = Check("chkMidi", "Music On/Off:", 1, "Toggle Music On/Off.");
    chkHandTotals_ = Check("chkHandTotals", "Show Hand Totals:", 2,
                           "You must start a new game for this option to become active");
    // Row 3 is skipped here; it holds the Use Character caption and its button.
    chkToughHands_ = Check("chkToughHands", "Tough Hands:", 4, "Deals only Pairs or Soft Hands.");
    chkRandomize_ = Check("chkRandomize", "Randomize Tracks:", 5, "Play all tracks in Random Order.");
    chkSounds_ = Check("chkSounds", "Game Sounds:", 6, "Background sounds...Card flips, chips etc.");
    chkWinLoseSounds_ =
        Check("chkWinLoseSounds", "Win/Lose Sounds:", 7, "Sounds played after winning or losing a Hand.");
    chkMusicPause_ = Check("chkMusicPause", "Music Pause:", 8, "Pause Music while Wizard is Speaking.");
    // clicked fires on a user's click and not on setChecked, so ShowValues does not raise it.
    connect(chkMidi_, &QCheckBox::clicked, this, [this] { OnMusicClicked(); });

    const int characterRow = kFirstRow + 3 * kRightPitch;
    auto* useCharacter = Caption("lblUseCharacter", "Use Character:", {kRightCaption, characterRow, 126, 20});
    useCharacter->setToolTip("Toggle between Speaking character and Graphical Text Box.");
    cmdAgentSelect_ = BankLook::Button(this, "cmdAgentSelect", "...", {kRightControl, characterRow, 28, 20});
    // The button is enabled only when the ports carry a chooseCharacter function.
    cmdAgentSelect_->setEnabled(static_cast<bool>(ports_.chooseCharacter));
    connect(cmdAgentSelect_, &QPushButton::clicked, this, [this] {
        // A click is ignored while CharacterBusy() answers true, and the function is checked again
        // before it is called.
        if (!CharacterBusy() && ports_.chooseCharacter) ports_.chooseCharacter();
    });
    // Replaces the tooltip Check gave this caption, which is found by the object name Check built.
    findChild<ShadowLabel*>("chkMusicPauseCaption")->setToolTip("Pause Music while character is speaking.");
}

void frmGameOptions::BuildSliders() {
    // Placed below the seventh left row: 182 + 7 * 26 + 6 = 370 for the voice slider and 396 for
    // music.
    const int top = kFirstRow + 7 * kLeftPitch + 6;
    auto* voice = Caption("lblWizVolume", "Character Volume:", {kLeftCaption, top, 110, 20});
    voice->setToolTip("Adjust character Volume.");
    Caption("lblMusicVolume", "Music Volume:", {kLeftCaption, top + kLeftPitch, 110, 20});
    auto slider = [this](const char* name, int y) {
        auto* bar = new QSlider(Qt::Horizontal, this);
        bar->setObjectName(name);
        // 0 to 100, the same range as the record's voice level.
        bar->setRange(0, 100);
        bar->setGeometry(kLeftControl + 20, y, 140, 20);
        return bar;
    };
    hsWizVolume_ = slider("hsWizVolume", top);
    hsMusicVolume_ = slider("hsMusicVolume", top + kLeftPitch);
    // Every value change, drags included, reaches the editor; ShowValues blocks these signals
    // while it sets the sliders.
    connect(hsWizVolume_, &QSlider::valueChanged, this, [this](int value) { editor_.SetVoiceVolume(value); });
    connect(hsMusicVolume_, &QSlider::valueChanged, this,
            [this](int value) { editor_.SetMusicVolume(value); });
}

void frmGameOptions::BuildButtons() {
    lblGameOptionName_ =
        Caption("lblGameOptionName", "Name: Current", {12, kCardBacksArea.bottom() + 6, 420, 18});
    // The bottom row sits 12 pixels above the dialog's edge at 466 - 40 = 426; OK lands at x 342
    // and Cancel at 440.
    const int top = kHeight - 12 - 28;
    auto* cmdLoad =
        BankLook::Button(this, "cmdLoad", "Ope&n", {10, top, 90, 28}, "Load a Saved Game Options Set.");
    auto* cmdSave = BankLook::Button(this, "cmdSave", "&Save as...", {108, top, 90, 28},
                                     "Save the Current Game Options Set.");
    auto* cmdOK = BankLook::Button(this, "cmdOK", "&OK", {kWidth - 10 - 2 * 90 - 8, top, 90, 28});
    auto* cmdCancel = BankLook::Button(this, "cmdCancel", "&Cancel", {kWidth - 10 - 90, top, 90, 28});
    connect(cmdLoad, &QPushButton::clicked, this, UnlessBusy([this] { OnOpen(); }));
    connect(cmdSave, &QPushButton::clicked, this, UnlessBusy([this] { OnSave(); }));
    connect(cmdOK, &QPushButton::clicked, this, UnlessBusy([this] { OnOK(); }));
    connect(cmdCancel, &QPushButton::clicked, this, UnlessBusy([this] { reject(); }));
    imgHelp_ = new HelpImage(this);
    imgHelp_->setObjectName("imgHelp");
    // Right-aligned 12 pixels from the edge and 4 pixels under the picture area's last row, since
    // QRect::bottom is 8 + 142 - 1 = 149.
    imgHelp_->move(kWidth - 12 - imgHelp_->width(), kCardBacksArea.bottom() + 4);
    imgHelp_->setToolTip("Help");
    connect(imgHelp_, &HelpImage::clicked, this, UnlessBusy([this] { OnHelp(); }));
}

void frmGameOptions::FillMusicList() {
    cboMidi_->clear();
    for (const auto& title : editor_.LoadList()) cboMidi_->addItem(Text(title));
    // The list is empty when the editor lists no tracks; otherwise the first track is made
    // current.
    if (cboMidi_->count() > 0) cboMidi_->setCurrentIndex(0);
}

void frmGameOptions::ShowValues() {
    // OnOpen also calls this with loading_ false. The old value is put back at the end, so it
    // stays true during FormLoad.
    const bool wasLoading = loading_;
    loading_ = true;
    const TableSettings& s = services_.settings;
    lblGameOptionName_->setText(Text(editor_.NameLine()));
    // The number is turned into text because list items are matched by their text.
    SelectListItem(*cboNumDecks_, QString::number(s.NumDecks));
    SelectListItem(*cboDealSpeed_, Text(s.DealSpeed));
    SelectListItem(*cboShufflePoint_, Text(s.ShufflePointText));
    txtMin_->setText(QString::number(s.TableMin));
    txtMax_->setText(QString::number(s.TableMax));
    txtBetIncrement_->setText(QString::number(s.BetIncrement));
    chkSounds_->setChecked(s.Sounds != 0);
    chkWinLoseSounds_->setChecked(s.WinLoseSounds != 0);
    chkToughHands_->setChecked(s.ToughHands != 0);
    chkHandTotals_->setChecked(s.ShowHandTotals != 0);
    chkMidi_->setChecked(s.Music != 0);
    chkMusicPause_->setChecked(s.MusicPause != 0);
    chkLetItRide_->setChecked(s.LetItRide != 0);
    ShowMusicChoice();
    // A DeckBack outside 1 to the number of buttons leaves every radio button as it was.
    if (s.DeckBack >= 1 && s.DeckBack <= static_cast<int>(optBacks_.size()))
        optBacks_[static_cast<std::size_t>(s.DeckBack - 1)]->setChecked(true);
    // Showing the levels is no change of them.
    const QSignalBlocker quietVoice(hsWizVolume_);
    const QSignalBlocker quietMusic(hsMusicVolume_);
    hsWizVolume_->setValue(editor_.VoiceVolume());
    hsMusicVolume_->setValue(editor_.MusicVolume());
    loading_ = wasLoading;
}

void frmGameOptions::ShowMusicChoice() {
    const TableSettings& s = services_.settings;
    if (cboMidi_->count() > 0) {
        // The record holds a path while the list shows titles, so MusicFile goes through FileTitle
        // before matching; with no match, the first track is used.
        SelectListItem(*cboMidi_, Text(FileTitle(s.MusicFile)));
        if (cboMidi_->currentIndex() < 0) cboMidi_->setCurrentIndex(0);
    }
    chkRandomize_->setChecked(s.RandomizeTracks != 0);
    // Relies on chkMidi_ having been set by ShowValues just before this call.
    EnableMusicControls(chkMidi_->isChecked());
}

void frmGameOptions::EnableMusicControls(bool enabled) {
    cboMidi_->setEnabled(enabled);
    chkRandomize_->setEnabled(enabled);
}

GameOptionsControls frmGameOptions::Controls() const {
    GameOptionsControls c;
    // Takes raw text and 1/0 states only; converting and checking the text is left to the editor.
    c.NumDecks = cboNumDecks_->currentText().toStdString();
    c.DealSpeed = cboDealSpeed_->currentText().toStdString();
    c.ShufflePoint = cboShufflePoint_->currentText().toStdString();
    c.TableMin = txtMin_->text().toStdString();
    c.TableMax = txtMax_->text().toStdString();
    c.BetIncrement = txtBetIncrement_->text().toStdString();
    c.MusicTrack = cboMidi_->currentText().toStdString();
    c.Sounds = State(chkSounds_);
    c.WinLoseSounds = State(chkWinLoseSounds_);
    c.ToughHands = State(chkToughHands_);
    c.ShowHandTotals = State(chkHandTotals_);
    c.Music = State(chkMidi_);
    c.MusicPause = State(chkMusicPause_);
    c.RandomizeTracks = State(chkRandomize_);
    c.LetItRide = State(chkLetItRide_);
    return c;
}

void frmGameOptions::OnMusicClicked() {
    if (loading_) return;
    const bool on = chkMidi_->isChecked();
    // Switching off always disables the track list and Randomize. Switching on enables them only
    // when a track is showing, so an empty list stays disabled.
    if (!on) EnableMusicControls(false);
    if (on && !cboMidi_->currentText().isEmpty()) EnableMusicControls(true);
    // The editor is told in both cases, with the track text and the Randomize state as they are
    // now.
    editor_.MusicSwitched(on, cboMidi_->currentText().toStdString(), chkRandomize_->isChecked());
}

void frmGameOptions::OnOK() {
    // A refusal names the box to focus and may bring replacement text; returning keeps the dialog
    // open.
    if (const auto refusal = GameOptionsEditor::CheckLimits(Controls())) {
        services_.prompts.Inform(refusal->Message, "Attention", PromptIcon::Information);
        QLineEdit* box = refusal->Focus == LimitRefusal::Box::TableMin   ? txtMin_
                         : refusal->Focus == LimitRefusal::Box::TableMax ? txtMax_
                                                                         : txtBetIncrement_;
        if (refusal->NewText) box->setText(Text(*refusal->NewText));
        box->setFocus();
        return;
    }
    // A control that does not convert, or a file that cannot be written, keeps the
    // dialog open with nothing lost.
    if (editor_.SaveValues(Controls())) accept();
}

void frmGameOptions::OnOpen() {
    const std::string chosen =
        frmOpenDialog::Choose(this, services_.prompts, OpenDialogRules::kOpen,
                              services_.files.Paths().Resolve("\\Data"), "Open Game Options", "*.OPT");
    // The editor gets the path as the chooser returned it; any load problems are told, then the
    // controls, name line included, are refreshed.
    editor_.OpenGameOptions(chosen);
    TellProblems(editor_.LoadProblems(), services_.prompts);
    ShowValues();
}

void frmGameOptions::OnSave() {
    const std::string chosen =
        frmOpenDialog::Choose(this, services_.prompts, OpenDialogRules::kSave,
                              services_.files.Paths().Resolve("\\Data"), "Save Game Options", "*.OPT");
    // The label is read again after the save, so it shows what NameLine now gives.
    editor_.SaveGameOptions(chosen, Controls());
    lblGameOptionName_->setText(Text(editor_.NameLine()));
}

void frmGameOptions::OnHelp() { Explain("frmGameOptions.WizardHelp", kHelpSpeech); }

}  // namespace fw
