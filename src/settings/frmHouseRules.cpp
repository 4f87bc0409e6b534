/*
 * Builds the house-rules dialog from the kRuleFrames and kRuleChecks tables. It makes one group
 * box of radio buttons per frame, a five-row grid of check boxes for the general rules, the file
 * and OK/Cancel buttons, and labels for the name and two advantage figures. Clicks feed the
 * HouseRulesEditor, and each click the editor takes redraws the name and advantages. The exact
 * figure arrives later through QtExactAdvantage's computed signal. The loading_ flag keeps the
 * click handlers away from the editor while ShowValues copies the settings into the controls.
 * However the dialog closes, done refreshes the table's side-bet areas and calls resetSideBets.
 */
#include "settings/frmHouseRules.h"

#include "settings/QtExactAdvantage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "core/Guide.h"
#include "settings/SettingProblems.h"
#include "settings/SettingsFiles.h"
#include "settings/SideBetAreas.h"
#include "settings/frmOpenDialog.h"
#include "widgets/BankLook.h"
#include "widgets/HelpImage.h"
#include "widgets/ShadowLabel.h"

namespace fw {

namespace {

constexpr int kWidth = 652;
constexpr int kHeight = 420;
constexpr int kButtonLeft = 546;
constexpr int kButtonWidth = 96;
// Vertical step shared by radio buttons and check boxes: row i sits at y = 20 + i * 20 inside its
// frame, so the fourth row is at 80.
constexpr int kOptionPitch = 20;

// Felt green, used for the name and both advantage captions.
const QColor kFelt(0, 128, 0);

// Where each frame of kRuleFrames lies.
constexpr std::array<QRect, kRuleFrames.size()> kFrameAreas = {{
    {10, 8, 180, 92},     // Double Down
    {200, 8, 150, 112},   // Number of Splits
    {360, 8, 176, 72},    // Split Base
    {10, 126, 180, 92},   // Dealer Peeks
    {200, 126, 150, 72},  // Surrender
    {360, 126, 176, 92},  // Side Bets
}};
// Spans the full width of the frames above, from x 10 to 536, just short of the button column at
// 546.
constexpr QRect kGeneralRulesArea{10, 226, 526, 128};

// The lines handed to Explain when the help image is clicked.
constexpr const char* kHelpSpeech[] = {
    "Changes in House Rules greatly affect the advantage you have over the House.  ",
    "As you make changes to the House Rules, watch how your advantage changes.  ",
    "The higher the number, the better it is for you as a player.   ",
    "If you want to see how the advantage is calculated please see the 'House Rules' section of Help.",
};

}  // namespace

frmHouseRules::frmHouseRules(QWidget* parent, EditorServices& services, TableView& table,
                             std::function<void()> resetSideBets)
    : GuidedDialog(parent, services.guide),
      services_(services),
      table_(table),
      resetSideBets_(std::move(resetSideBets)),
      editor_(services.settings, services.files) {
    setObjectName("frmHouseRules");
    setWindowTitle("House Rules");
    setFixedSize(kWidth, kHeight);
    QFont font = BankLook::PanelFont(false);
    font.setPixelSize(12);
    setFont(font);

    // The frames and checks must exist before the load below, because ShowValues writes into
    // optFrames_ and chkOptions_.
    BuildFrames();
    BuildChecks();
    BuildButtons();
    lblStrategyName_ = BankLook::Caption(this, "lblStrategyName", "Name: Current", {12, 362, 470, 18});
    lblStrategyName_->setColour(kFelt);
    lblAdvantage_ = BankLook::Caption(this, "lblAdvantage", {}, {12, 384, 470, 22});
    lblAdvantage_->setColour(kFelt);
    lblAdvantage_->setFontPixels(16, true);
    lblAdvantage_->setToolTip("To see how this figure is calculated, see House Rules in Help.");
    // Narrowed from 470 to 230 so the label ends at x 242, clear of the exact-advantage caption
    // that starts at 246.
    lblAdvantage_->resize(230, 22);
    // Beside the table's figure, the exact one for these rules and the decks in use.
    lblExactAdvantage_ = BankLook::Caption(this, "lblExactAdvantage", {}, {246, 386, 330, 20});
    lblExactAdvantage_->setColour(kFelt);
    lblExactAdvantage_->setFontPixels(13, true);
    lblExactAdvantage_->setToolTip("The exact advantage with the best play, computed for these rules.");
    // Parented to the dialog; ShowNameAndAdvantage asks it for a figure and the connection below
    // writes the reply into the label.
    exact_ = new QtExactAdvantage(this);
    connect(exact_, &QtExactAdvantage::computed, this,
            [this](const QString& text) { lblExactAdvantage_->setText(text); });

    // Held true through the load, the problem report and ShowValues, so no click handler reaches
    // the editor before the first values are on screen.
    loading_ = true;
    editor_.LoadValues();
    // Problems found while loading are reported before the controls are filled.
    TellProblems(editor_.LoadProblems(), services_.prompts);
    ShowValues();
    loading_ = false;
}

void frmHouseRules::BuildFrames() {
    for (std::size_t f = 0; f < kRuleFrames.size(); ++f) {
        const RuleFrame& rule = kRuleFrames[f];
        auto* frame = new QGroupBox(rule.Caption, this);
        // The frame's name takes the button name from its fourth character on, so a ButtonName
        // "optX" gives "fraX".
        frame->setObjectName(QString("fra%1").arg(QString(rule.ButtonName).mid(3)));
        frame->setGeometry(kFrameAreas[f]);
        for (int i = 0; i < rule.Count; ++i) {
            // Button i stands for the value FirstValue + i; with FirstValue 1 and Count 3 the
            // buttons carry 1, 2 and 3 and are named "<ButtonName>(1)" to "(3)".
            const auto value = static_cast<std::int16_t>(rule.FirstValue + i);
            auto* button = new QRadioButton(rule.Captions[static_cast<std::size_t>(i)], frame);
            button->setObjectName(QString("%1(%2)").arg(rule.ButtonName).arg(value));
            // Each button spans its frame's width less 16 pixels, stacked 20 pixels apart from y
            // 20.
            button->setGeometry(10, 20 + i * kOptionPitch, kFrameAreas[f].width() - 16, 18);
            // The frame index and value are captured by copy, so each button reports its own pair.
            connect(button, &QRadioButton::clicked, this, [this, f, value] { OnOptionClicked(f, value); });
            optFrames_[f].push_back(button);
        }
    }
}

void frmHouseRules::BuildChecks() {
    auto* frame = new QGroupBox("&General Rules", this);
    frame->setObjectName("fraGeneralRules");
    frame->setGeometry(kGeneralRulesArea);
    constexpr int kRows = 5;
    for (std::size_t i = 0; i < kRuleChecks.size(); ++i) {
        auto* box = new QCheckBox(kRuleChecks[i].Caption, frame);
        box->setObjectName(QString("chkOptions(%1)").arg(i));
        // Five rows per column: check 7 lands in column 1, row 2, at (272, 60) inside the frame.
        const int column = static_cast<int>(i) / kRows;
        const int row = static_cast<int>(i) % kRows;
        box->setGeometry(10 + column * 262, 20 + row * kOptionPitch, 258, 18);
        // No index is passed; OnCheckClicked reads every box back through Controls.
        connect(box, &QCheckBox::clicked, this, [this] { OnCheckClicked(); });
        chkOptions_[i] = box;
    }
}

void frmHouseRules::BuildButtons() {
    auto* cmdLoad = BankLook::Button(this, "cmdLoad", "Ope&n", {kButtonLeft, 14, kButtonWidth, 28},
                                     "Load Saved House Rules.");
    auto* cmdSave = BankLook::Button(this, "cmdSave", "&Save as...", {kButtonLeft, 50, kButtonWidth, 28},
                                     "Save Current House Rules");
    auto* cmdOK = BankLook::Button(this, "cmdOK", "&OK", {kButtonLeft, 132, kButtonWidth, 28});
    auto* cmdCancel = BankLook::Button(this, "cmdCancel", "&Cancel", {kButtonLeft, 168, kButtonWidth, 28});
    connect(cmdLoad, &QPushButton::clicked, this, UnlessBusy([this] { OnOpen(); }));
    connect(cmdSave, &QPushButton::clicked, this, UnlessBusy([this] { OnSave(); }));
    connect(cmdOK, &QPushButton::clicked, this, UnlessBusy([this] { OnOK(); }));
    connect(cmdCancel, &QPushButton::clicked, this, UnlessBusy([this] { reject(); }));
    imgHelp_ = new HelpImage(this);
    imgHelp_->setObjectName("imgHelp");
    // Keeps the help image 12 pixels in from the bottom-right corner, whatever its size.
    imgHelp_->move(kWidth - 12 - imgHelp_->width(), kHeight - 12 - imgHelp_->height());
    imgHelp_->setToolTip("Help");
    connect(imgHelp_, &HelpImage::clicked, this, UnlessBusy([this] { OnHelp(); }));
}

void frmHouseRules::ShowValues() {
    // The caller's flag is restored at the end, so a call from the constructor leaves loading_
    // true as it found it.
    const bool wasLoading = loading_;
    loading_ = true;
    const HouseRulesControls shown = HouseRulesControls::From(services_.settings);
    for (std::size_t f = 0; f < kRuleFrames.size(); ++f) {
        // Turns the stored value back into a button index, so a value of FirstValue + 2 checks the
        // third button; a value outside the frame's range leaves that frame's buttons untouched.
        const int index = shown.Frames[f] - kRuleFrames[f].FirstValue;
        if (index >= 0 && index < static_cast<int>(optFrames_[f].size()))
            optFrames_[f][static_cast<std::size_t>(index)]->setChecked(true);
    }
    // Any nonzero stored check counts as ticked.
    for (std::size_t i = 0; i < kRuleChecks.size(); ++i) chkOptions_[i]->setChecked(shown.Checks[i] != 0);
    ShowNameAndAdvantage();
    loading_ = wasLoading;
}

// Both text figures come from the editor; the exact label reads "computing" until the computed
// signal replaces it.
void frmHouseRules::ShowNameAndAdvantage() {
    lblStrategyName_->setText(QString::fromStdString(editor_.NameLine()));
    lblAdvantage_->setText(QString::fromStdString(editor_.AdvantageText()));
    lblExactAdvantage_->setText(QStringLiteral("Exact: computing..."));
    exact_->Compute(services_.settings);
}

HouseRulesControls frmHouseRules::Controls() const {
    // Starts from the settings, so a frame with no checked button keeps its stored value.
    HouseRulesControls controls = HouseRulesControls::From(services_.settings);
    for (std::size_t f = 0; f < kRuleFrames.size(); ++f)
        for (std::size_t i = 0; i < optFrames_[f].size(); ++i)
            if (optFrames_[f][i]->isChecked())
                controls.Frames[f] =
                    static_cast<std::int16_t>(kRuleFrames[f].FirstValue + static_cast<int>(i));
    for (std::size_t i = 0; i < kRuleChecks.size(); ++i)
        controls.Checks[i] = chkOptions_[i]->isChecked() ? 1 : 0;
    return controls;
}

void frmHouseRules::OnOptionClicked(std::size_t frame, std::int16_t value) {
    // Frames not taken at once ignore clicks here; their choice reaches the editor only through
    // Controls on OK or Save.
    if (loading_ || !kRuleFrames[frame].TakenAtOnce) return;
    editor_.OptionClicked(frame, value);
    ShowNameAndAdvantage();
}

void frmHouseRules::OnCheckClicked() {
    if (loading_) return;
    // The whole set of controls is passed, not just the box that changed.
    editor_.CheckBoxClicked(Controls());
    ShowNameAndAdvantage();
}

void frmHouseRules::OnOK() {
    // A file that cannot be written keeps the dialog open, so nothing chosen is lost.
    if (editor_.SaveValues(Controls())) accept();
    // Runs whether or not the save succeeded, so the labels match what the editor now holds.
    ShowNameAndAdvantage();
}

void frmHouseRules::OnOpen() {
    const std::string chosen =
        frmOpenDialog::Choose(this, services_.prompts, OpenDialogRules::kOpen,
                              services_.files.Paths().Resolve("\\Data"), "Open House Rules", "*.HRL");
    // The chosen path is empty when the player cancelled the file dialog.
    editor_.OpenHouseRules(chosen);
    TellProblems(editor_.LoadProblems(), services_.prompts);
    // Rereads the settings into the controls, quietly, then reports problems from the file first.
    ShowValues();
}

void frmHouseRules::OnSave() {
    const std::string chosen =
        frmOpenDialog::Choose(this, services_.prompts, OpenDialogRules::kSave,
                              services_.files.Paths().Resolve("\\Data"), "Save House Rules", "*.HRL");
    // Saves what the controls show, including frames not taken at once.
    editor_.SaveHouseRules(chosen, Controls());
    ShowNameAndAdvantage();
}

void frmHouseRules::OnHelp() { Explain("frmHouseRules.WizardHelp", kHelpSpeech); }

void frmHouseRules::done(int result) {
    // However the dialog closes, the table shows the side bet the rules now offer.
    ShowSideBetAreas(services_.settings, table_);
    // The side-bet callback is optional and skipped when empty.
    if (resetSideBets_) resetSideBets_();
    QDialog::done(result);
}

}  // namespace fw
