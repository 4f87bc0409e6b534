/*
 * Tests GameOptionsEditor against a temporary app folder: the music list taken from the Sounds
 * folder, loading an options file with its caps and fallbacks, the order in which the table-limit
 * boxes are checked, the keys written on save, and the immediate effect of the music switch,
 * volume sliders and deck-back clicks. OptionsBench extends EditorFolder with recording sounds,
 * card images and music and builds the editor over them. Shown copies the record into the controls
 * a dialog would display, so a test can change a few fields and save the rest as they are.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppError.h"
#include "doubles/RecordingCardImages.h"
#include "doubles/SimpleDoubles.h"
#include "editors/EditorFolder.h"
#include "editors/RecordingMusic.h"
#include "settings/GameOptionsEditor.h"

using namespace fw;

namespace {

// The base EditorFolder is built first, so settings and files exist before editor is constructed
// from them; the inherited constructor still takes the main settings text.
struct OptionsBench : test::EditorFolder {
    using EditorFolder::EditorFolder;
    test::RecordingSounds sounds;
    test::RecordingCardImages cards;
    test::RecordingMusic music;
    GameOptionsEditor editor{settings, files, sounds, cards, music};

    // The controls as the dialog shows the record.
    GameOptionsControls Shown() const {
        GameOptionsControls c;
        c.NumDecks = std::to_string(settings.NumDecks);
        c.DealSpeed = settings.DealSpeed;
        c.ShufflePoint = settings.ShufflePointText;
        c.TableMin = std::to_string(settings.TableMin);
        c.TableMax = std::to_string(settings.TableMax);
        c.BetIncrement = std::to_string(settings.BetIncrement);
        // Fixed to "Echoes" rather than read from the record; a test that needs another track sets
        // it itself.
        c.MusicTrack = "Echoes";
        c.Sounds = settings.Sounds;
        c.WinLoseSounds = settings.WinLoseSounds;
        c.ToughHands = settings.ToughHands;
        c.ShowHandTotals = settings.ShowHandTotals;
        c.Music = settings.Music;
        c.MusicPause = settings.MusicPause;
        c.RandomizeTracks = settings.RandomizeTracks;
        c.LetItRide = settings.LetItRide;
        return c;
    }
};

// The expected list holds names without extension, sorted, with ".MID" accepted and both the
// dot-leading file and the .wav left out; MusicTracks is replaced rather than appended to, with
// full paths in the same order.
TEST(GameOptionsEditorTest, TheMusicListIsTheSoundsFolderAndRebuildsTheTracks) {
    OptionsBench bench;
    bench.app.Write("Sounds/Echoes.mid", "MThd");
    bench.app.Write("Sounds/Blue Room.MID", "MThd");
    bench.app.Write("Sounds/.hidden.mid", "MThd");
    bench.app.Write("Sounds/chips.wav", "RIFF");
    bench.settings.MusicTracks = {"stale"};
    EXPECT_EQ(bench.editor.LoadList(), (std::vector<std::string>{"Blue Room", "Echoes"}));
    EXPECT_EQ(bench.settings.MusicTracks, (std::vector<std::string>{bench.InApp("Sounds/Blue Room.MID"),
                                                                    bench.InApp("Sounds/Echoes.mid")}));
}

TEST(GameOptionsEditorTest, NoMusicFilesGiveAnEmptyListAndNoTracks) {
    OptionsBench bench;
    bench.settings.MusicTracks = {"stale"};
    EXPECT_TRUE(bench.editor.LoadList().empty());
    EXPECT_TRUE(bench.settings.MusicTracks.empty());
}

// NumDecks 7 comes back as 6 and TableMax 5000 as 1000, the name line uses the file's stem, and
// DeckBack reaches the card images straight away.
TEST(GameOptionsEditorTest, LoadReadsTheChosenFileCapsTheMaximumAndPutsTheBackToUse) {
    OptionsBench bench;
    bench.app.Write("Data/Shoe.OPT", "[Options]\r\nNumDecks=7\r\nTableMax=5000\r\nDeckBack=3\r\n");
    bench.settings.GameOptions = bench.InApp("Data/Shoe.OPT");
    ASSERT_TRUE(bench.editor.LoadValues());
    EXPECT_EQ(bench.editor.NameLine(), "Name: Shoe");
    EXPECT_EQ(bench.settings.NumDecks, 6);
    EXPECT_EQ(bench.settings.TableMax, 1000);
    EXPECT_EQ(bench.cards.currentBack, 3);
}

// Hand-edited values that cannot be used keep their defaults and are listed, as at
// start-up; the read goes on to the later keys.
TEST(GameOptionsEditorTest, UnusableValuesKeepTheirDefaultsAndAreListed) {
    // The text goes into the main settings file; NumDecks "abc" and an oversized BetIncrement end
    // as 1 and 5, not the 6 and 25 set just below, so the fallbacks come from the load rather than
    // the record.
    OptionsBench bench("[Options]\r\nNumDecks=abc\r\nBetIncrement=99999999999\r\nToughHands=zz\r\nDeckBack=4\r\n");
    bench.settings.NumDecks = 6;
    bench.settings.BetIncrement = 25;
    ASSERT_TRUE(bench.editor.LoadValues());
    // The streamed message is built only when the expectation fails, that is when reports is
    // non-empty, so Labels() then has a front element.
    EXPECT_TRUE(bench.errors.reports.empty()) << bench.Labels().front();
    EXPECT_EQ(bench.settings.NumDecks, 1);
    EXPECT_EQ(bench.settings.BetIncrement, 5);
    EXPECT_EQ(bench.cards.currentBack, 4);
    std::vector<std::string> keys;
    for (const auto& problem : bench.editor.LoadProblems().All()) keys.push_back(problem.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"NumDecks", "BetIncrement", "ToughHands"}));
}

// One row of the limit table; focus and newText are checked only when message is non-empty.
struct LimitCase {
    const char* name;
    const char* min;
    const char* max;
    const char* increment;
    const char* message;  // empty: accepted
    LimitRefusal::Box focus;
    const char* newText;  // nullptr: the box keeps its text
};

class LimitCheckTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitCheckTest, RefusesInTheOrderTheBoxesAreChecked) {
    GameOptionsControls controls;
    controls.TableMin = GetParam().min;
    controls.TableMax = GetParam().max;
    controls.BetIncrement = GetParam().increment;
    const auto refusal = GameOptionsEditor::CheckLimits(controls);
    // An empty message means no refusal is expected, and the rest of the row is then ignored.
    if (std::string(GetParam().message).empty()) {
        EXPECT_FALSE(refusal.has_value());
        return;
    }
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->Message, GetParam().message);
    EXPECT_EQ(refusal->Focus, GetParam().focus);
    // An empty newText differs from nullptr: "" expects the box to be cleared, nullptr expects
    // NewText to be absent.
    if (GetParam().newText)
        EXPECT_EQ(refusal->NewText, std::optional<std::string>(GetParam().newText));
    else
        EXPECT_FALSE(refusal->NewText.has_value());
}

using Box = LimitRefusal::Box;
// Rows follow the check order minimum, maximum, increment: "LettersAreNoMinimum" also has a zero
// maximum and increment yet reports the minimum, so the first failing box wins.
// "LeadingNumberCounts" shows "10x" read as 10 and accepted against 20; an over-1000 maximum is
// refused and rewritten to "1000"; an increment outside 1 to 100 clears its box. The last lambda
// names each instance after its row.
INSTANTIATE_TEST_SUITE_P(
    Boxes, LimitCheckTest,
    ::testing::Values(LimitCase{"Accepted", "5", "1000", "5", "", Box::TableMin, nullptr},
                      LimitCase{"NoMinimum", "", "1000", "5", "Please enter a value for the Table Minimum.",
                                Box::TableMin, nullptr},
                      LimitCase{"LettersAreNoMinimum", "abc", "0", "0",
                                "Please enter a value for the Table Minimum.", Box::TableMin, nullptr},
                      LimitCase{"NoMaximum", "5", "0", "5", "Please enter a value for the Table Maximum.",
                                Box::TableMax, nullptr},
                      LimitCase{"MaximumBelowMinimum", "50", "25", "5",
                                "The Table Maximum can't be less than the Table Minimum.", Box::TableMax,
                                nullptr},
                      LimitCase{"MaximumOverAThousand", "5", "1500", "5",
                                "The Table Maximum can't be more than $1000.\r\nThis was changed to $1,000.",
                                Box::TableMax, "1000"},
                      LimitCase{"IncrementZero", "5", "1000", "0",
                                "Bet Increments must be between $1 and $100", Box::BetIncrement, ""},
                      LimitCase{"IncrementTooBig", "5", "1000", "150",
                                "Bet Increments must be between $1 and $100", Box::BetIncrement, ""},
                      LimitCase{"LeadingNumberCounts", "10x", "20", "1", "", Box::TableMin, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// After loading an empty main file and BackClicked(3), the file gets its header and keys in a
// fixed order, with DeckBack 3 and MusicTrack "None" giving an empty MusicFile; "Slow" sets the
// three deal delays to 2000, 1000 and 200 ms.
TEST(GameOptionsEditorTest, SaveWritesTheNineteenKeysInOrderAndSetsThePauses) {
    OptionsBench bench;
    ASSERT_TRUE(bench.editor.LoadValues());
    bench.editor.BackClicked(3);
    GameOptionsControls controls = bench.Shown();
    controls.NumDecks = "6";
    controls.DealSpeed = "Slow";
    controls.ShufflePoint = "1/4 Cards Remaining";
    controls.TableMax = "500";
    controls.MusicTrack = "None";
    ASSERT_TRUE(bench.editor.SaveGameOptions(bench.InApp("Data/Slow Shoe.OPT"), controls));
    EXPECT_EQ(bench.Lines("Data/Slow Shoe.OPT"),
              (std::vector<std::string>{"[Options]",        "NumDecks=6",
                                        "NumPlayers=1",     "DeckBack=3",
                                        "DealSpeed=Slow",   "TableMin=5",
                                        "TableMax=500",     "BetIncrement=5",
                                        "Sounds=1",         "WinLoseSounds=0",
                                        "UseWizard=0",      "ToughHands=0",
                                        "ShowHandTotals=1", "ShufflePointText=1/4 Cards Remaining",
                                        "Music=1",          "MusicFile=",
                                        "MusicPause=1",     "RandomizeTracks=1",
                                        "MusicVolume=0",    "LetItRide=0"}));
    EXPECT_EQ(bench.settings.NumDecks, 6);
    EXPECT_EQ(bench.settings.DealDelayLong, 2000);
    EXPECT_EQ(bench.settings.DealDelayMedium, 1000);
    EXPECT_EQ(bench.settings.DealDelayShort, 200);
    EXPECT_EQ(bench.settings.MusicFile, "");
    // Save as is not remembered across a restart.
    EXPECT_EQ(bench.files.MainSettings.GetSetting("Options", "GameOptions"), "");
}

// The track name is stored as "\Sounds\<name>.mid" in the main file but as an absolute path under
// the app folder in the record.
TEST(GameOptionsEditorTest, AChosenTrackIsStoredUnderTheSoundsFolder) {
    OptionsBench bench;
    ASSERT_TRUE(bench.editor.LoadValues());
    GameOptionsControls controls = bench.Shown();
    controls.MusicTrack = "Blue Room";
    ASSERT_TRUE(bench.editor.SaveValues(controls));
    EXPECT_EQ(bench.files.MainSettings.GetSetting("Options", "MusicFile"), "\\Sounds\\Blue Room.mid");
    EXPECT_EQ(bench.settings.MusicFile, bench.InApp("Sounds/Blue Room.mid"));
}

// An empty NumDecks fails conversion, so SaveValues returns false and reports kTypeMismatch under
// "frmGameOptions.SaveValues", while the main file stays byte for byte as written and the record
// keeps its DealSpeed.
TEST(GameOptionsEditorTest, AControlThatDoesNotConvertIsReportedAndNothingIsWritten) {
    OptionsBench bench("[Options]\r\nNumDecks=3\r\n");
    ASSERT_TRUE(bench.editor.LoadValues());
    GameOptionsControls controls = bench.Shown();
    controls.NumDecks = "";  // no entry of the list selected
    const TableSettings before = bench.settings;
    EXPECT_FALSE(bench.editor.SaveValues(controls));
    EXPECT_EQ(bench.Labels(), std::vector<std::string>{"frmGameOptions.SaveValues"});
    EXPECT_EQ(bench.errors.reports[0].error.number, kTypeMismatch);
    EXPECT_EQ(bench.Read("Data/MRV.DAT"), "[Options]\r\nNumDecks=3\r\n");
    EXPECT_EQ(bench.settings.DealSpeed, before.DealSpeed);
}

// The opened path is remembered relative to the app folder with an upper-case "\DATA\" folder; an
// empty name clears GameOptions and the name line becomes "Name: Current".
TEST(GameOptionsEditorTest, OpenRemembersTheChoiceAndACancelFallsBackOnTheMainFile) {
    OptionsBench bench;
    bench.app.Write("Data/Two Deck.OPT", "[Options]\r\nNumDecks=2\r\n");
    ASSERT_TRUE(bench.editor.OpenGameOptions(bench.InApp("Data/Two Deck.OPT")));
    EXPECT_EQ(bench.settings.NumDecks, 2);
    EXPECT_EQ(bench.files.MainSettings.GetSetting("Options", "GameOptions"), "\\DATA\\Two Deck.OPT");
    ASSERT_TRUE(bench.editor.OpenGameOptions(""));
    EXPECT_EQ(bench.settings.GameOptions, "");
    EXPECT_EQ(bench.editor.NameLine(), "Name: Current");
}

// Off gives "stop"; on with the third argument false loads the shown track then "loop on"; on with
// it true gives "random" then "loop on". MusicFile keeps the track's full path.
TEST(GameOptionsEditorTest, TheMusicSwitchStopsOrStartsTheShownTrack) {
    OptionsBench bench;
    bench.editor.MusicSwitched(false, "Echoes", false);
    bench.editor.MusicSwitched(true, "Echoes", false);
    bench.editor.MusicSwitched(true, "Echoes", true);
    EXPECT_EQ(bench.music.calls, (std::vector<std::string>{"stop", "file " + bench.InApp("Sounds/Echoes.mid"),
                                                           "loop on", "random", "loop on"}));
    EXPECT_EQ(bench.settings.MusicFile, bench.InApp("Sounds/Echoes.mid"));
}

// Both volumes read 100 before any change. The voice volume is passed on as given, while music 50
// becomes 32768 in both the low and high 16 bits of one value, and both getters read back what was
// set.
TEST(GameOptionsEditorTest, TheSlidersSetTheVolumesAtOnce) {
    OptionsBench bench;
    EXPECT_EQ(bench.editor.MusicVolume(), 100);
    EXPECT_EQ(bench.editor.VoiceVolume(), 100);
    bench.editor.SetVoiceVolume(40);
    bench.editor.SetMusicVolume(50);
    EXPECT_EQ(bench.sounds.voiceVolumes, std::vector<int>{40});
    ASSERT_EQ(bench.sounds.volumes.size(), 1u);
    EXPECT_EQ(bench.sounds.volumes[0], 32768u | (32768u << 16));
    EXPECT_EQ(bench.editor.MusicVolume(), 50);
    EXPECT_EQ(bench.editor.VoiceVolume(), 40);
}

// Takes effect without a save: the card images and the record both hold back 3.
TEST(GameOptionsEditorTest, ClickingABackChangesTheTablesBackAtOnce) {
    OptionsBench bench;
    bench.editor.BackClicked(3);
    EXPECT_EQ(bench.cards.currentBack, 3);
    EXPECT_EQ(bench.settings.DeckBack, 3);
}

}  // namespace

namespace {

// Every control is changed from what Shown gives, saved to a separate file, and the record is
// wiped before that file is opened, so each value can only come back from the file; MusicFile ends
// as the Echoes path because Shown always names that track.
TEST(GameOptionsEditorTest, SaveAsThenOpenGivesTheSameOptions) {
    OptionsBench bench;
    ASSERT_TRUE(bench.editor.LoadValues());
    GameOptionsControls saved = bench.Shown();
    saved.NumDecks = "4";
    saved.DealSpeed = "Normal";
    saved.ShufflePoint = "0 Cards Remaining";
    saved.TableMin = "25";
    saved.TableMax = "750";
    saved.BetIncrement = "25";
    saved.Sounds = 0;
    saved.WinLoseSounds = 1;
    saved.ToughHands = 1;
    saved.ShowHandTotals = 0;
    saved.Music = 0;
    saved.MusicPause = 0;
    saved.RandomizeTracks = 0;
    saved.LetItRide = 1;
    ASSERT_TRUE(bench.editor.SaveGameOptions(bench.InApp("Data/Round Trip.OPT"), saved));
    bench.settings = TableSettings{};
    ASSERT_TRUE(bench.editor.OpenGameOptions(bench.InApp("Data/Round Trip.OPT")));
    const GameOptionsControls opened = bench.Shown();
    EXPECT_EQ(opened.NumDecks, saved.NumDecks);
    EXPECT_EQ(opened.DealSpeed, saved.DealSpeed);
    EXPECT_EQ(opened.ShufflePoint, saved.ShufflePoint);
    EXPECT_EQ(opened.TableMin, saved.TableMin);
    EXPECT_EQ(opened.TableMax, saved.TableMax);
    EXPECT_EQ(opened.BetIncrement, saved.BetIncrement);
    EXPECT_EQ(opened.Sounds, saved.Sounds);
    EXPECT_EQ(opened.WinLoseSounds, saved.WinLoseSounds);
    EXPECT_EQ(opened.ToughHands, saved.ToughHands);
    EXPECT_EQ(opened.ShowHandTotals, saved.ShowHandTotals);
    EXPECT_EQ(opened.Music, saved.Music);
    EXPECT_EQ(opened.MusicPause, saved.MusicPause);
    EXPECT_EQ(opened.RandomizeTracks, saved.RandomizeTracks);
    EXPECT_EQ(opened.LetItRide, saved.LetItRide);
    EXPECT_EQ(bench.settings.MusicFile, bench.InApp("Sounds/Echoes.mid"));
}

}  // namespace
