/*
 * Builds the play-set dialog: a heading, a name caption, four labelled drop-down lists for house
 * rules, game options, basic strategy and counting system, and Open, Save, OK, Cancel and help
 * controls. FormLoad fills each list from the editor's titles for its file mask, then selects the
 * values the editor loads. Controls reads the four current texts back for the PlaySetsEditor. Open
 * and Save pick a ".SET" path in the data folder through frmOpenDialog. OK hands the choice to the
 * editor and, only when it accepts, closes the dialog and runs putToUse.
 */
#include "settings/frmPlaySets.h"

#include <QComboBox>
#include <QPushButton>

#include "core/Guide.h"
#include "settings/QtListSelection.h"
#include "settings/SettingsFiles.h"
#include "settings/frmOpenDialog.h"
#include "widgets/BankLook.h"
#include "widgets/DropDownOnArrow.h"
#include "widgets/HelpImage.h"
#include "widgets/ShadowLabel.h"

namespace fw {

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 290;
constexpr int kFirstRow = 86;
constexpr int kRowPitch = 32;
constexpr int kListLeft = 130;

constexpr const char* kHelpSpeech[] = {
    "Play Sets allow you to combine all your rules and options into one convenient set.  \r\n",
    "Choose your House Rules and Game Options and then select the Basic Strategy and  ",
    "Card Counting System you want to use to attack the game.\r\n",
    "You should give your Play Set a descriptive name like 'Golden Nugget Single Deck'.",
};

// Shorthand for turning the editor's strings into Qt text.
QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

frmPlaySets::frmPlaySets(QWidget* parent, EditorServices& services, std::function<void()> putToUse)
    : GuidedDialog(parent, services.guide),
      services_(services),
      putToUse_(std::move(putToUse)),
      editor_(services.settings, services.files, services.prompts) {
    setObjectName("frmPlaySets");
    setWindowTitle("Play Sets");
    setFixedSize(kWidth, kHeight);
    BankLook::PaintGreen(*this);

    auto* heading = BankLook::Caption(this, "lblHeading",
                                      "Combine your Basic Strategy, House Rules, Game Options and Counting "
                                      "System into one convenient Play Set...",
                                      {12, 8, kWidth - 70, 40});
    heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    heading->setWordWrap(true);
    lblPlaySetName_ = BankLook::Caption(this, "lblPlaySetName", "Name: ", {12, 54, kWidth - 24, 18});

    const std::pair<const char*, const char*> lists[] = {{"cboHouseRules", "House Rules:"},
                                                         {"cboGameOptions", "Game Options:"},
                                                         {"cboStrategy", "Basic Strategy:"},
                                                         {"cboCountingSystem", "Counting System:"}};
    // Pointers to the four members, in the same order as lists, so the loop stores each new box in
    // its field.
    QComboBox** boxes[] = {&cboHouseRules_, &cboGameOptions_, &cboStrategy_, &cboCountingSystem_};
    for (int i = 0; i < 4; ++i) {
        // Rows step 32 pixels from y 86, so the fourth list sits at 182.
        const int top = kFirstRow + i * kRowPitch;
        BankLook::Caption(this, QString("lblList(%1)").arg(i).toUtf8().constData(), lists[i].second,
                          {12, top, kListLeft - 16, 22});
        auto* list = new QComboBox(this);
        list->setObjectName(lists[i].first);
        list->setGeometry(kListLeft, top, kWidth - kListLeft - 12, 22);
        DropDownOnArrow::Install(*list);
        *boxes[i] = list;
    }

    // One button row 12 pixels above the bottom edge: 290 - 12 - 28 gives y 250.
    const int top = kHeight - 12 - 28;
    auto* cmdOpen = BankLook::Button(this, "cmdOpen", "Ope&n", {12, top, 88, 28}, "Open a Saved Play Set.");
    auto* cmdSave =
        BankLook::Button(this, "cmdSave", "&Save as...", {108, top, 88, 28}, "Save the Current Play Set");
    // OK starts at 420 - 12 - 176 - 8 = 224 and ends at 312, leaving an 8-pixel gap before Cancel
    // at 320.
    auto* cmdOK = BankLook::Button(this, "cmdOK", "&OK", {kWidth - 12 - 2 * 88 - 8, top, 88, 28},
                                   "Start using the Current Play Set.");
    auto* cmdCancel = BankLook::Button(this, "cmdCancel", "&Cancel", {kWidth - 12 - 88, top, 88, 28});
    connect(cmdOpen, &QPushButton::clicked, this, UnlessBusy([this] { OnOpen(); }));
    connect(cmdSave, &QPushButton::clicked, this, UnlessBusy([this] { OnSave(); }));
    connect(cmdOK, &QPushButton::clicked, this, UnlessBusy([this] { OnOK(); }));
    connect(cmdCancel, &QPushButton::clicked, this, UnlessBusy([this] { reject(); }));
    imgHelp_ = new HelpImage(this);
    imgHelp_->setObjectName("imgHelp");
    imgHelp_->move(kWidth - 12 - imgHelp_->width(), 8);
    imgHelp_->setToolTip("Help");
    connect(imgHelp_, &HelpImage::clicked, this, UnlessBusy([this] { OnHelp(); }));

    // The lists are filled and the stored play set shown before the dialog is first displayed.
    FormLoad();
}

void frmPlaySets::FormLoad() {
    // The fill order differs from the on-screen order; each list gets only its own mask.
    const std::pair<QComboBox*, const char*> fills[] = {{cboStrategy_, "*.SBS"},
                                                        {cboGameOptions_, "*.OPT"},
                                                        {cboCountingSystem_, "*.SBC"},
                                                        {cboHouseRules_, "*.HRL"}};
    for (const auto& [list, mask] : fills) {
        list->clear();
        for (const auto& title : editor_.LoadList(mask)) list->addItem(Text(title));
        // The first title is selected before ShowControls tries to pick the stored one.
        list->setCurrentIndex(0);
    }
    ShowControls(editor_.LoadValues());
}

void frmPlaySets::ShowControls(const PlaySetControls& shown) {
    SelectListItem(*cboStrategy_, Text(shown.Strategy));
    SelectListItem(*cboCountingSystem_, Text(shown.CountingSystem));
    SelectListItem(*cboHouseRules_, Text(shown.HouseRules));
    SelectListItem(*cboGameOptions_, Text(shown.GameOptions));
    // The name comes from the editor after the loaded values are shown.
    lblPlaySetName_->setText(Text(editor_.NameLine()));
}

PlaySetControls frmPlaySets::Controls() const {
    // The braces fill PlaySetControls in member order, so this order of house rules, game options,
    // counting system and strategy must match its declaration.
    return {cboHouseRules_->currentText().toStdString(), cboGameOptions_->currentText().toStdString(),
            cboCountingSystem_->currentText().toStdString(), cboStrategy_->currentText().toStdString()};
}

void frmPlaySets::OnOK() {
    // When the editor refuses the choice, the dialog stays open and putToUse does not run.
    if (!editor_.PutToUse(Controls())) return;
    accept();
    // Runs after accept, once the editor has recorded the choice.
    if (putToUse_) putToUse_();
}

void frmPlaySets::OnOpen() {
    const std::string chosen =
        frmOpenDialog::Choose(this, services_.prompts, OpenDialogRules::kOpen,
                              services_.files.Paths().Resolve("\\Data"), "Open Play Set", "*.SET");
    // OpenPlaySet fills shown from the chosen file, and the lists change only when it reports
    // success.
    PlaySetControls shown = Controls();
    if (editor_.OpenPlaySet(chosen, shown)) ShowControls(shown);
}

void frmPlaySets::OnSave() {
    // The set is checked before the file dialog appears, so a refused set never asks for a name.
    if (!editor_.ReadyToSave(Controls())) return;
    const std::string chosen =
        frmOpenDialog::Choose(this, services_.prompts, OpenDialogRules::kSave,
                              services_.files.Paths().Resolve("\\Data"), "Save Play Set", "*.SET");
    // The name caption changes only when the save succeeded.
    if (editor_.SavePlaySet(chosen, Controls())) lblPlaySetName_->setText(Text(editor_.NameLine()));
}

void frmPlaySets::OnHelp() { Explain("frmPlaySets.WizardHelp", kHelpSpeech); }

}  // namespace fw
