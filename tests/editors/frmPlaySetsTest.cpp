/*
 * Exercises the play-sets dialog, which chooses one house-rules, game-options, strategy and
 * counting-system file from combo boxes and saves or opens the combination as a .SET file. Before
 * each test the fixture writes one file of each kind into the app's Data folder, so the
 * counting-system list holds just None and Hi-Lo. The fixture also counts calls of the reload
 * callback that the dialog receives. Tests set selections directly with setCurrentText, press
 * buttons and then inspect captions, informed messages, written files and keys in the main
 * settings.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include "editors/EditorWindowFixture.h"
#include "settings/frmPlaySets.h"

using namespace fw;

namespace {

class frmPlaySetsTest : public test::EditorWindowFixture {
  protected:
    int putToUse = 0;
    std::function<void()> reload = [this] { ++putToUse; };

    frmPlaySetsTest() {
        folder.app.Write("Data/Shoe.HRL", "[House Rules]\r\n");
        folder.app.Write("Data/Shoe.OPT", "[Options]\r\n");
        folder.app.Write("Data/Hi-Lo.SBC", "[Counting System]\r\n");
        // List entries drop the extension, so Multi Deck S17.SBS is selected as Multi Deck S17.
        folder.app.Write("Data/Multi Deck S17.SBS", "[Strategy]\r\n");
    }
    static QComboBox& List(QWidget& window, const char* name) {
        auto* list = window.findChild<QComboBox*>(name);
        EXPECT_NE(list, nullptr) << name;
        return *list;
    }
};

TEST_F(frmPlaySetsTest, WithNoPlaySetEveryListShowsNone) {
    frmPlaySets window(nullptr, services, reload);
    EXPECT_EQ(window.windowTitle(), "Play Sets");
    EXPECT_EQ(Caption(window, "lblPlaySetName"), "Name: ");
    for (const char* name : {"cboHouseRules", "cboGameOptions", "cboStrategy", "cboCountingSystem"})
        EXPECT_EQ(List(window, name).currentText(), "None") << name;
    // None plus the single Hi-Lo file the fixture wrote.
    EXPECT_EQ(List(window, "cboCountingSystem").count(), 2);
    EXPECT_EQ(window.findChild<QWidget*>("cmdOK")->toolTip(), "Start using the Current Play Set.");
    SavePicture(window, "frmPlaySets");
}

TEST_F(frmPlaySetsTest, ADeletedFileIsWarnedAboutOnOpening) {
    // Gone.HRL was never written, so opening the set warns once by the file's base name and falls
    // back to None for house rules, while the game options still load.
    folder.app.Write("Data/Mine.SET",
                     "[Play Set]\r\nHouseRules=\\DATA\\Gone.HRL\r\nGameOptions=\\DATA\\Shoe.OPT\r\n");
    settings.PlaySet = InApp("Data/Mine.SET");
    frmPlaySets window(nullptr, services, reload);
    EXPECT_EQ(Informed(),
              std::vector<std::string>{
                  "Attention: Gone no longer exists.\r\nPlease select another set of House Rules."});
    EXPECT_EQ(List(window, "cboHouseRules").currentText(), "None");
    EXPECT_EQ(List(window, "cboGameOptions").currentText(), "Shoe");
    EXPECT_EQ(Caption(window, "lblPlaySetName"), "Name: Mine");
}

TEST_F(frmPlaySetsTest, OkRecordsTheChoiceClosesAndPutsItToUse) {
    frmPlaySets window(nullptr, services, reload);
    window.show();
    List(window, "cboStrategy").setCurrentText("Multi Deck S17");
    List(window, "cboGameOptions").setCurrentText("Shoe");
    Click(window, "cmdOK");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(putToUse, 1);
    EXPECT_TRUE(settings.TrainingMode);
    EXPECT_EQ(folder.files.MainSettings.GetSetting("Options", "BasicStrategy"), "\\DATA\\Multi Deck S17.SBS");
    // House rules were left at None, which is stored as an empty name with the extension added,
    // giving \DATA\.HRL.
    EXPECT_EQ(folder.files.MainSettings.GetSetting("Options", "HouseRules"), "\\DATA\\.HRL");
}

TEST_F(frmPlaySetsTest, SaveAsNeedsEveryListAndThenWritesTheSet) {
    frmPlaySets window(nullptr, services, reload);
    window.show();
    List(window, "cboHouseRules").setCurrentText("Shoe");
    List(window, "cboGameOptions").setCurrentText("Shoe");
    List(window, "cboStrategy").setCurrentText("Multi Deck S17");
    Click(window, "cmdSave");
    // Save checks every list first; with the counting system still at None, the only result is
    // this warning.
    EXPECT_EQ(Informed(),
              std::vector<std::string>{"Attention: Please select a Counting System from the list."});
    List(window, "cboCountingSystem").setCurrentText("Hi-Lo");
    AnswerFileDialog("Shoe Game");
    Click(window, "cmdSave");
    EXPECT_EQ(Caption(window, "lblPlaySetName"), "Name: Shoe Game");
    // The written set has five lines; saving records it as the PlaySet but does not call reload.
    EXPECT_EQ(folder.Lines("Data/Shoe Game.SET").size(), 5u);
    EXPECT_EQ(folder.files.MainSettings.GetSetting("Options", "PlaySet"), "\\DATA\\Shoe Game.SET");
    EXPECT_EQ(putToUse, 0);
}

TEST_F(frmPlaySetsTest, OpenShowsTheChosenSet) {
    folder.app.Write("Data/Other.SET",
                     "[Play Set]\r\nStrategy=\\DATA\\Multi Deck S17.SBS\r\n"
                     "CountingSystem=\\DATA\\Hi-Lo.SBC\r\n");
    frmPlaySets window(nullptr, services, reload);
    window.show();
    AnswerFileDialog("Other.SET");
    Click(window, "cmdOpen");
    EXPECT_EQ(Caption(window, "lblPlaySetName"), "Name: Other");
    EXPECT_EQ(List(window, "cboStrategy").currentText(), "Multi Deck S17");
    EXPECT_EQ(List(window, "cboCountingSystem").currentText(), "Hi-Lo");
    // Open records the path as \Data\Other.set, with different casing from what Save As writes.
    EXPECT_EQ(folder.files.MainSettings.GetSetting("Options", "PlaySet"), "\\Data\\Other.set");
}

}  // namespace

namespace {

// Down on a focused combo opens its popup instead of stepping the choice, so the selection stays
// on the index-0 entry, Multi Deck S17; hidePopup closes the popup again.
TEST_F(frmPlaySetsTest, TheDownArrowOpensAListInsteadOfChangingIt) {
    frmPlaySets window(nullptr, services, reload);
    window.show();
    auto& list = List(window, "cboStrategy");
    list.setCurrentIndex(0);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.currentText(), "Multi Deck S17");
    EXPECT_TRUE(list.view()->isVisible());
    list.hidePopup();
}

}  // namespace
