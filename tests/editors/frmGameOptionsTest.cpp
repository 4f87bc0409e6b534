/*
 * Drives the Qt frmGameOptions window through EditorWindowFixture, which provides the folder,
 * settings, services, recording sounds and music, and dialog answers. Ports bundles the recording
 * sounds, a real QtCardImages, the recording music and a callback that counts character choices.
 * Controls are found by object name and driven with QTest clicks and typing. The tests then check
 * the controls, the recorded sound and music calls, and what reached MRV.DAT. The constructor
 * writes Echoes.mid so the track list has at least one entry.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "editors/EditorWindowFixture.h"
#include "platform/CardCanvas.h"
#include "platform/QtCardImages.h"
#include "settings/frmGameOptions.h"

using namespace fw;

namespace {

class frmGameOptionsTest : public test::EditorWindowFixture {
  protected:
    QtCardImages cards;
    // Counts calls to the character-choice callback passed in Ports.
    int characterChoices = 0;

    frmGameOptionsTest() { folder.app.Write("Sounds/Echoes.mid", "MThd"); }

    GameOptionsPorts Ports() {
        return {sounds, cards, music, [this] { ++characterChoices; }};
    }
    template <class Control>
    static Control& Find(QWidget& window, const char* name) {
        auto* control = window.findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    static QStringList Entries(QComboBox& list) {
        QStringList entries;
        for (int i = 0; i < list.count(); ++i) entries << list.itemText(i);
        return entries;
    }
    // Focusing and selecting all makes the typed text replace the box's contents. keyClicks sends
    // each character as a key event, so the box's input filtering applies.
    static void Type(QWidget& window, const char* box, const QString& text) {
        auto& edit = Find<QLineEdit>(window, box);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
};

// The file holds TableMax=5000, yet the box shows 1000. Tracks list in alphabetical order from the
// Sounds folder, and the chosen MusicFile selects Echoes. The window shows without sending any
// volume.
TEST_F(frmGameOptionsTest, ShowsEveryOptionOfTheCurrentFile) {
    folder.app.Write("Sounds/Blue Room.mid", "MThd");
    folder.app.Write("Data/MRV.DAT",
                     "[Options]\r\nNumDecks=6\r\nDealSpeed=Normal\r\nTableMax=5000\r\n"
                     "MusicFile=\\Sounds\\Echoes.mid\r\nLetItRide=1\r\n");
    frmGameOptions window(nullptr, services, Ports());
    EXPECT_EQ(window.windowTitle(), "Game Options");
    EXPECT_EQ(Caption(window, "lblGameOptionName"), "Name: Current");
    EXPECT_EQ(Entries(Find<QComboBox>(window, "cboNumDecks")), (QStringList{"1", "2", "4", "6", "8"}));
    EXPECT_EQ(Find<QComboBox>(window, "cboNumDecks").currentText(), "6");
    EXPECT_EQ(Find<QComboBox>(window, "cboDealSpeed").currentText(), "Normal");
    EXPECT_EQ(Find<QComboBox>(window, "cboShufflePoint").count(), 7);
    EXPECT_EQ(Find<QComboBox>(window, "cboShufflePoint").currentText(), "1/3 Cards Remaining");
    EXPECT_EQ(Find<QLineEdit>(window, "txtMax").text(), "1000");
    EXPECT_EQ(Find<QLineEdit>(window, "txtMin").maxLength(), 4);
    EXPECT_EQ(Entries(Find<QComboBox>(window, "cboMidi")), (QStringList{"Blue Room", "Echoes"}));
    EXPECT_EQ(Find<QComboBox>(window, "cboMidi").currentText(), "Echoes");
    EXPECT_TRUE(Find<QCheckBox>(window, "chkLetItRide").isChecked());
    EXPECT_TRUE(Find<QCheckBox>(window, "chkMidi").isChecked());
    EXPECT_TRUE(Find<QComboBox>(window, "cboMidi").isEnabled());
    EXPECT_TRUE(Find<QRadioButton>(window, "optBacks(6)").isChecked());
    EXPECT_EQ(Find<QRadioButton>(window, "optBacks(4)").text(), "Mountain");
    EXPECT_EQ(Find<QCheckBox>(window, "chkToughHands").toolTip(), "Deals only Pairs or Soft Hands.");
    EXPECT_EQ(Find<QSlider>(window, "hsMusicVolume").value(), 100);
    EXPECT_EQ(settings.MusicTracks.size(), 2u);
    // Showing the options changes no volume.
    EXPECT_TRUE(sounds.volumes.empty());
    EXPECT_TRUE(sounds.voiceVolumes.empty());
    SavePicture(window, "frmGameOptions");
}

// The felt colour is sampled at (2, 2). Back n is expected centred at x = 16 + 83*(n-1) +
// kCardWidth/2, so back 3 is sampled at 182 + kCardWidth/2, with y = 16 + kCardHeight/2 for all
// six.
TEST_F(frmGameOptionsTest, TheSixBacksAreDrawnInThePictureArea) {
    frmGameOptions window(nullptr, services, Ports());
    const QImage picture = Find<CardCanvas>(window, "picCardBacks").snapshot();
    const QColor felt = picture.pixelColor(2, 2);
    for (int back = 1; back <= 6; ++back) {
        const int x = 16 + 83 * (back - 1) + kCardWidth / 2;
        EXPECT_NE(picture.pixelColor(x, 16 + kCardHeight / 2), felt) << back;
    }
}

// The click changes the back at once. Cancel undoes neither the shown back nor settings.DeckBack,
// and writes nothing.
TEST_F(frmGameOptionsTest, ClickingABackChangesTheTablesBackAtOnceAndCancelKeepsIt) {
    frmGameOptions window(nullptr, services, Ports());
    window.show();
    QTest::mouseClick(&Find<QRadioButton>(window, "optBacks(3)"), Qt::LeftButton, {}, QPoint(4, 8));
    EXPECT_EQ(cards.currentBack(), 3);
    Click(window, "cmdCancel");
    EXPECT_EQ(cards.currentBack(), 3);
    EXPECT_EQ(settings.DeckBack, 3);
    EXPECT_EQ(folder.Read("Data/MRV.DAT"), "");
}

// The first OK warns, cuts the box to 1000 and keeps the window open. The second OK passes the
// check, closes the window and saves 1000.
TEST_F(frmGameOptionsTest, ATableMaximumOverAThousandIsCutAndASecondOkSaves) {
    frmGameOptions window(nullptr, services, Ports());
    window.show();
    Type(window, "txtMax", "1500");
    Click(window, "cmdOK");
    EXPECT_EQ(Informed(),
              std::vector<std::string>{
                  "Attention: The Table Maximum can't be more than $1000.\r\nThis was changed to $1,000."});
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Find<QLineEdit>(window, "txtMax").text(), "1000");
    Click(window, "cmdOK");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(folder.files.MainSettings.GetSetting("Options", "TableMax"), "1000");
}

// A value outside 1 to 100 warns, empties the box, keeps the window open and writes nothing.
TEST_F(frmGameOptionsTest, ABadBetIncrementEmptiesTheBox) {
    frmGameOptions window(nullptr, services, Ports());
    window.show();
    Type(window, "txtBetIncrement", "150");
    Click(window, "cmdOK");
    EXPECT_EQ(Informed(), std::vector<std::string>{"Attention: Bet Increments must be between $1 and $100"});
    EXPECT_EQ(Find<QLineEdit>(window, "txtBetIncrement").text(), "");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(folder.Read("Data/MRV.DAT"), "");
}

TEST_F(frmGameOptionsTest, TheNumberBoxesTakeOnlyDigitsAndALeadingSign) {
    frmGameOptions window(nullptr, services, Ports());
    window.show();
    // The '.' and 'a' are refused while the digits and the leading minus are kept, giving -15.
    Type(window, "txtMin", "-1.a5");
    EXPECT_EQ(Find<QLineEdit>(window, "txtMin").text(), "-15");
}

// Slow sets the three deal pauses to 2000, 1000 and 200. OK also stores the only track, Echoes, as
// the music file.
TEST_F(frmGameOptionsTest, SlowAndOkSetsTheDealPausesAtOnce) {
    frmGameOptions window(nullptr, services, Ports());
    window.show();
    Find<QComboBox>(window, "cboDealSpeed").setCurrentText("Slow");
    Click(window, "cmdOK");
    EXPECT_EQ(settings.DealDelayLong, 2000);
    EXPECT_EQ(settings.DealDelayMedium, 1000);
    EXPECT_EQ(settings.DealDelayShort, 200);
    EXPECT_EQ(folder.files.MainSettings.GetSetting("Options", "MusicFile"), "\\Sounds\\Echoes.mid");
}

// Unchecking disables the track list and the randomize box. Checking again re-enables them, and
// the music sees exactly stop, then random, then loop on.
TEST_F(frmGameOptionsTest, TheMusicSwitchActsAtOnce) {
    frmGameOptions window(nullptr, services, Ports());
    window.show();
    auto& chkMidi = Find<QCheckBox>(window, "chkMidi");
    QTest::mouseClick(&chkMidi, Qt::LeftButton, {}, QPoint(4, 8));
    EXPECT_FALSE(Find<QComboBox>(window, "cboMidi").isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(window, "chkRandomize").isEnabled());
    QTest::mouseClick(&chkMidi, Qt::LeftButton, {}, QPoint(4, 8));
    EXPECT_TRUE(Find<QComboBox>(window, "cboMidi").isEnabled());
    EXPECT_EQ(music.calls, (std::vector<std::string>{"stop", "random", "loop on"}));
}

// Sliders act without the window being shown: the voice slider sends 30 and the music slider sends
// 0, each once.
TEST_F(frmGameOptionsTest, TheSlidersSetTheVolumesAsTheyMove) {
    frmGameOptions window(nullptr, services, Ports());
    Find<QSlider>(window, "hsWizVolume").setValue(30);
    Find<QSlider>(window, "hsMusicVolume").setValue(0);
    EXPECT_EQ(sounds.voiceVolumes, std::vector<int>{30});
    EXPECT_EQ(sounds.volumes, std::vector<unsigned int>{0u});
}

// The button calls the callback once. A window built with an empty callback disables the button.
TEST_F(frmGameOptionsTest, TheCharacterButtonOpensTheChoice) {
    frmGameOptions window(nullptr, services, Ports());
    window.show();
    Click(window, "cmdAgentSelect");
    EXPECT_EQ(characterChoices, 1);
    frmGameOptions withoutChoice(nullptr, services, {sounds, cards, music, {}});
    EXPECT_FALSE(Find<QWidget>(withoutChoice, "cmdAgentSelect").isEnabled());
}

// Save As writes 20 lines to the new .OPT file and renames the name line. It leaves the stored
// GameOptions choice empty while the chosen deck count still reaches settings.
TEST_F(frmGameOptionsTest, SaveAsWritesTheNewFileButDoesNotRememberIt) {
    frmGameOptions window(nullptr, services, Ports());
    window.show();
    Find<QComboBox>(window, "cboNumDecks").setCurrentText("8");
    AnswerFileDialog("Big Shoe");
    Click(window, "cmdSave");
    EXPECT_EQ(Caption(window, "lblGameOptionName"), "Name: Big Shoe");
    EXPECT_EQ(folder.Lines("Data/Big Shoe.OPT").size(), 20u);
    EXPECT_EQ(folder.files.MainSettings.GetSetting("Options", "GameOptions"), "");
    EXPECT_EQ(settings.NumDecks, 8);
}

}  // namespace

namespace {

// A stored track that no longer exists selects the first listed track, Blue Room, without an error
// report.
TEST_F(frmGameOptionsTest, AMissingTrackShowsTheFirstTrackInstead) {
    folder.app.Write("Sounds/Blue Room.mid", "MThd");
    folder.app.Write("Data/MRV.DAT", "[Options]\r\nMusicFile=\\Sounds\\Gone Away.mid\r\n");
    frmGameOptions window(nullptr, services, Ports());
    EXPECT_EQ(Find<QComboBox>(window, "cboMidi").currentText(), "Blue Room");
    EXPECT_TRUE(folder.errors.reports.empty());
}

// The bad TableMin gives one message naming the file and the key=value, not an error report.
// NumDecks before it and LetItRide after it are still read.
TEST_F(frmGameOptionsTest, AnOptionThatIsNoNumberIsToldOnceAndTheLaterOptionsAreRead) {
    folder.app.Write("Data/MRV.DAT", "[Options]\r\nNumDecks=2\r\nTableMin=lots\r\nLetItRide=1\r\n");
    settings.LetItRide = 0;
    frmGameOptions window(nullptr, services, Ports());
    EXPECT_TRUE(folder.Labels().empty());
    const std::vector<std::string> told = Informed();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("MRV.DAT, TableMin=lots"), std::string::npos) << told[0];
    EXPECT_EQ(Find<QComboBox>(window, "cboNumDecks").currentText(), "2");
    EXPECT_TRUE(Find<QCheckBox>(window, "chkLetItRide").isChecked());
}

// With the only track removed, the list is empty, the stale track list in settings is cleared and
// the list stays enabled.
TEST_F(frmGameOptionsTest, NoMusicFilesLeaveTheTrackListEmpty) {
    std::filesystem::remove(InApp("Sounds/Echoes.mid"));
    settings.MusicTracks = {"stale"};
    frmGameOptions window(nullptr, services, Ports());
    EXPECT_EQ(Find<QComboBox>(window, "cboMidi").count(), 0);
    EXPECT_TRUE(settings.MusicTracks.empty());
    EXPECT_TRUE(Find<QComboBox>(window, "cboMidi").isEnabled());
}

}  // namespace
