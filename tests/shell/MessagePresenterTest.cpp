/*
 * Drives MessagePresenter through recording doubles that share one EventLog, so each test checks
 * which way a message was presented and the order of calls across the window, character host and
 * music. A message goes to a modal box showing only the text before the first bar, or, when
 * AgentOn is set, to a character that speaks the whole text beside the table. Blank text or a
 * running tour shows nothing. Recovery tests script failures of the character and window and check
 * which failures are recovered and which are reported. Notice tests check how the box's check box
 * writes one switch per message id into [Messages] of a settings file in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "doubles/ErrorRecorder.h"
#include "doubles/RecordingCharacter.h"
#include "doubles/RecordingTableView.h"
#include "doubles/TempFolder.h"
#include "settings/CIniManager.h"
#include "settings/TableSettings.h"
#include "shell/MessagePresenter.h"
#include "shell/ShellState.h"
#include "ShellDoubles.h"

using namespace fw;
using test::EventLog;
using Strings = std::vector<std::string>;

namespace {

// Members are built in declaration order, and presenter comes last because it holds references to
// the settings, state and doubles above it; moving it up would bind it to members not yet
// constructed.
class MessagePresenterTest : public ::testing::Test {
protected:
    MessagePresenterTest() {
        // Init only names the settings file inside the created Data folder; tests that save
        // nothing check that the file never comes into existence.
        std::filesystem::create_directories(folder.Path() / "Data");
        mainSettings.Init((folder.Path() / "Data" / "MRV.DAT").string());
        // Every character position expected below is derived from these three values and the
        // character's size.
        geometry.left = 300;
        geometry.top = 100;
        geometry.height = 444;
        // Attaching once here lets each test change geometry fields before calling the presenter,
        // so placement reads them at show time.
        presenter.AttachTable(table, geometry);
    }

    // Selects the character: AgentOn is set, agentChar picks which character and so its closing
    // animation, and the host reports the recording character as already loaded.
    void UseCharacter(std::int16_t agentChar) {
        settings.AgentOn = 1;
        settings.AgentChar = agentChar;
        host.current = &character;
    }
    // Selects the box; host.current is left as it was, so a loaded character must be ignored on
    // this path.
    void UseTextBox() {
        settings.AgentOn = 0;
        settings.AgentChar = 0;
    }
    // Collects the text of each box shown, in order.
    Strings BoxTexts() const {
        Strings texts;
        for (const auto& s : window.shown) texts.push_back(s.text);
        return texts;
    }

    test::TempFolder folder;
    test::ErrorRecorder errors;
    // Shared by the window, message boxes, host and music so their relative order can be asserted;
    // the character and table keep their own call lists.
    EventLog log;
    TableSettings settings;
    ShellState state;
    CIniManager mainSettings;
    test::RecordingMessageWindow window{log};
    test::RecordingMessageBoxes boxes{log};
    test::RecordingCharacterHost host{log};
    test::LoggingMusic music{log};
    test::RecordingCharacter character;
    test::RecordingTableView table;
    test::FixedGeometry geometry;
    MessagePresenter presenter{settings, state, window, boxes, host, music, mainSettings};
};

// --- Nothing to show --------------------------------------------------------------

TEST_F(MessagePresenterTest, BlankTextShowsNothingInEitherPresentation) {
    // Both music switches are on so that any pause taken before the blank check would show up in
    // the log.
    settings.Music = settings.MusicPause = 1;
    // Each blank is tried through both presentations; whitespace-only text counts as blank just
    // like empty text.
    for (const std::string blank : {"", "   ", " \t "}) {
        UseTextBox();
        presenter.ShowMessage(blank, "Greet");
        UseCharacter(1);
        presenter.ShowMessage(blank, "Greet", true);
    }
    EXPECT_TRUE(window.shown.empty());
    EXPECT_TRUE(character.calls.empty());
    // No pause, wait or ShowModal was logged, and no repaint followed.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(table.repaints, 0);
}

TEST_F(MessagePresenterTest, NoMessageIsShownWhileATourRuns) {
    // Checked before the presentation is chosen, so it suppresses both the box and the character.
    state.TourActive = true;
    UseTextBox();
    presenter.ShowMessage("Good Luck!|Have Fun!");
    UseCharacter(1);
    presenter.ShowMessage("Good Luck!|Have Fun!", "Greet", true);
    EXPECT_TRUE(window.shown.empty());
    EXPECT_TRUE(character.calls.empty());
    EXPECT_TRUE(log.empty());
}

// --- The message box --------------------------------------------------------------

struct BoxRow {
    const char* name;
    std::string text;
    std::string shown;
};

// One row per text, checking which part of it the box shows.
class TextBoxPath : public MessagePresenterTest, public ::testing::WithParamInterface<BoxRow> {};

TEST_P(TextBoxPath, ShowsTheFirstAlternativeWithTheCheckBoxGreyedThenRepaints) {
    UseTextBox();
    host.current = &character;  // loaded for the tours, but not used for messages
    // The box path must not pause music even with both switches on, as the log shows only the
    // ShowModal.
    settings.Music = settings.MusicPause = 1;
    presenter.ShowMessage(GetParam().text, "Greet", true);
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].text, GetParam().shown);
    // A message's box always has its check box greyed; only notices enable it.
    EXPECT_FALSE(window.shown[0].dontShowEnabled);
    // The table is repainted once the box has closed.
    EXPECT_EQ(table.calls, Strings{"Repaint()"});
    EXPECT_EQ(log, Strings{"ShowModal(" + GetParam().shown + ")"});
    EXPECT_TRUE(character.calls.empty());
}

// LeadingBarShowsAnEmptyBox: the whole text is not blank, so a box opens even with an empty first
// alternative. BlanksAroundAreKept: trimming only decides blankness; the shown text keeps its
// blanks.
INSTANTIATE_TEST_SUITE_P(Rows, TextBoxPath,
                         ::testing::Values(BoxRow{"TwoWordings", "Good Luck!|Have Fun!", "Good Luck!"},
                                           BoxRow{"LeadingBarShowsAnEmptyBox", "|Have Fun!", ""},
                                           BoxRow{"PlainText", "Dealer has BlackJack.", "Dealer has BlackJack."},
                                           BoxRow{"BlanksAroundAreKept", "  Push.  ", "  Push.  "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessagePresenterTest, TheCheckBoxOfAMessageSavesNothing) {
    UseTextBox();
    // OK pressed with the check box ticked; for a message this still writes no settings file.
    window.results = {{true, true}};
    presenter.ShowMessage("Insufficient funds.");
    EXPECT_FALSE(std::filesystem::exists(mainSettings.IniFile()));
}

// --- The character ----------------------------------------------------------------

TEST_F(MessagePresenterTest, CharacterSpeaksTheWholeTextBesideTheTableAndIsAwaited) {
    UseCharacter(1);
    presenter.ShowMessage("Good Luck!|Have Fun!");
    // Left of the table (300 - 128), centred on it (100 + 222 - 64).
    EXPECT_EQ(character.calls, (Strings{"MoveTo(172,258)", "Show", "Speak(Good Luck!|Have Fun!)", "Hide"}));
    // No pause is logged around the wait here, and the box path is not used.
    EXPECT_EQ(log, Strings{"WaitForWizard"});
    EXPECT_TRUE(window.shown.empty());
    EXPECT_EQ(table.repaints, 0);
}

struct PlaceRow {
    const char* name;
    int tableTop, tableHeight, characterHeight;
    int expectedTop;
};

class CharacterPlacement : public MessagePresenterTest, public ::testing::WithParamInterface<PlaceRow> {};

// The left side stays fixed at 300 − 90 = 210 so that each row only varies the vertical centring.
TEST_P(CharacterPlacement, CentresTheCharacterOnTheTableRoundingHalvesToEven) {
    UseCharacter(2);
    geometry.top = GetParam().tableTop;
    geometry.height = GetParam().tableHeight;
    character.height = GetParam().characterHeight;
    character.width = 90;
    presenter.ShowMessage("Hi");
    ASSERT_FALSE(character.calls.empty());
    EXPECT_EQ(character.calls[0], "MoveTo(210," + std::to_string(GetParam().expectedTop) + ")");
}

// Even: 100 + 444/2 − 128/2 = 258. HalfRoundsDownToEven: 100 + 222.5 − 64 = 258.5 → 258.
// HalfRoundsUpToEven: 101 + 222 − 63.5 = 259.5 → 260. AboveTheScreenTop: 0 + 50 − 100 = −50, kept
// without clamping.
INSTANTIATE_TEST_SUITE_P(Rows, CharacterPlacement,
                         ::testing::Values(PlaceRow{"Even", 100, 444, 128, 258},
                                           PlaceRow{"HalfRoundsDownToEven", 100, 445, 128, 258},
                                           PlaceRow{"HalfRoundsUpToEven", 101, 444, 127, 260},
                                           PlaceRow{"AboveTheScreenTop", 0, 100, 200, -50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessagePresenterTest, GesturePointsAtTheFeltAfterTheAnimationAndBeforeSpeaking) {
    UseCharacter(3);
    // With the third argument true, GestureAt comes after the opening animation and before Speak;
    // for character 3 the closing Play repeats the opening one.
    presenter.ShowMessage("Basic Strategy says Hit.", "GetAttention", true);
    EXPECT_EQ(character.calls,
              (Strings{"MoveTo(172,258)", "Show", "Play(GetAttention)", "GestureAt(505,333)",
                       "Speak(Basic Strategy says Hit.)", "Play(GetAttention)", "Hide"}));
}

struct ClosingRow {
    const char* name;
    std::int16_t agentChar;
    std::string animation;
    Strings plays;
};

class ClosingAnimation : public MessagePresenterTest, public ::testing::WithParamInterface<ClosingRow> {};

// Builds the expected calls: the opening Play only for a non-empty animation, then Speak, then
// each closing Play from the row, then Hide.
TEST_P(ClosingAnimation, DependsOnTheCharacter) {
    UseCharacter(GetParam().agentChar);
    presenter.ShowMessage("Blackjack!", GetParam().animation);
    Strings expected = {"MoveTo(172,258)", "Show"};
    if (!GetParam().animation.empty()) expected.push_back("Play(" + GetParam().animation + ")");
    expected.push_back("Speak(Blackjack!)");
    for (const auto& play : GetParam().plays) expected.push_back("Play(" + play + ")");
    expected.push_back("Hide");
    EXPECT_EQ(character.calls, expected);
}

// Character 1 plays the animation name with Return appended, characters 2 to 4 replay it, and 0 or
// any other number plays nothing after speaking; an empty animation plays nothing at either end.
INSTANTIATE_TEST_SUITE_P(
    Rows, ClosingAnimation,
    ::testing::Values(ClosingRow{"FirstCharacterReturns", 1, "Announce", {"AnnounceReturn"}},
                      ClosingRow{"SecondRepeats", 2, "Congratulate", {"Congratulate"}},
                      ClosingRow{"ThirdRepeats", 3, "Announce", {"Announce"}},
                      ClosingRow{"FourthRepeats", 4, "Greet", {"Greet"}},
                      ClosingRow{"NoCharacterChosenHasNone", 0, "Greet", {}},
                      ClosingRow{"UnknownCharacterHasNone", 5, "Greet", {}},
                      ClosingRow{"NoAnimationNoClosing", 1, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MusicRow {
    const char* name;
    std::int16_t music, musicPause;
    bool paused;
};

class MusicWhileSpeaking : public MessagePresenterTest, public ::testing::WithParamInterface<MusicRow> {};

// Any zero switch means the music keeps playing while the character speaks.
TEST_P(MusicWhileSpeaking, PausesOnlyWhenMusicAndPauseAreBothChecked) {
    UseCharacter(1);
    settings.Music = GetParam().music;
    settings.MusicPause = GetParam().musicPause;
    presenter.ShowMessage("Hi");
    const Strings expected =
        GetParam().paused ? Strings{"PauseMusic", "WaitForWizard", "ResumeMusic"} : Strings{"WaitForWizard"};
    EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, MusicWhileSpeaking,
                         ::testing::Values(MusicRow{"BothChecked", 1, 1, true}, MusicRow{"PauseUnchecked", 1, 0, false},
                                           MusicRow{"MusicUnchecked", 0, 1, false},
                                           MusicRow{"NeitherChecked", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Recoveries -------------------------------------------------------------------

TEST_F(MessagePresenterTest, WithNoCharacterLoadedTheCharacterIsReloadedAndTheBoxShowsTheMessage) {
    // AgentOn is set but nothing is loaded: the presenter releases the host, reloads character 4
    // and, for this message, falls back to the box.
    UseCharacter(4);
    host.current = nullptr;
    host.afterReload = &character;
    settings.Music = settings.MusicPause = 1;
    presenter.ShowMessage("Good Luck!|Have Fun!", "Greet");
    // The music paused for the character stays paused until the character next speaks.
    EXPECT_EQ(log, (Strings{"PauseMusic", "Release", "Reload(4)", "ShowModal(Good Luck!)"}));
    // The fallback box repaints the table like the plain box path.
    EXPECT_EQ(table.repaints, 1);
    // A missing character is a recovered case, so nothing is reported.
    EXPECT_TRUE(errors.reports.empty());

    // The reloaded character now speaks; PauseMusic is logged again though the first pause was
    // never resumed.
    log.clear();
    presenter.ShowMessage("Good Luck!|Have Fun!", "Greet");
    EXPECT_EQ(log, (Strings{"PauseMusic", "WaitForWizard", "ResumeMusic"}));
}

TEST_F(MessagePresenterTest, ACharacterLostInMidSpeechIsReloadedAndTheBoxShowsTheMessage) {
    UseCharacter(1);
    // Speak fails with kObjectNotSet, the number the presenter treats as a lost character.
    character.failOn = "Speak";
    character.failNumber = kObjectNotSet;
    presenter.ShowMessage("Dealer Wins|Too bad", "Announce");
    // Nothing follows the failed Speak: no closing animation and no Hide.
    EXPECT_EQ(character.calls, (Strings{"MoveTo(172,258)", "Show", "Play(Announce)"}));
    // The box shows the first alternative, as in the plain box path.
    EXPECT_EQ(log, (Strings{"Release", "Reload(1)", "ShowModal(Dealer Wins)"}));
    EXPECT_TRUE(errors.reports.empty());
}

TEST_F(MessagePresenterTest, ABoxStillOpenIsClosedAndTheNewMessageShownInAFreshOne) {
    UseTextBox();
    // The first ShowModal throws kFormAlreadyDisplayed before logging; the presenter unloads the
    // open box and shows the message again.
    window.busyShows = 1;
    presenter.ShowMessage("Push.|Tie.");
    EXPECT_EQ(log, (Strings{"Unload", "ShowModal(Push.)"}));
    EXPECT_EQ(table.repaints, 1);
    // This failure is recovered, so nothing is reported.
    EXPECT_TRUE(errors.reports.empty());
}

TEST_F(MessagePresenterTest, AnyOtherFailureIsReportedAndEndsTheMessage) {
    UseCharacter(1);
    // Show fails with a number outside the recovered ones.
    character.failOn = "Show";
    character.failNumber = kInvalidCall;
    presenter.ShowMessage("Hi", "Greet");
    ASSERT_EQ(errors.reports.size(), 1u);
    // Reports carry this fixed label and the failing number.
    EXPECT_EQ(errors.reports[0].label, "theGame.ShowMessage");
    EXPECT_EQ(errors.reports[0].error.number, kInvalidCall);
    // The message ends at the failure: no Hide, no reload and no box.
    EXPECT_EQ(character.calls, Strings{"MoveTo(172,258)"});
    EXPECT_TRUE(window.shown.empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(MessagePresenterTest, ALostCharacterServerGoesToTheReporter) {
    UseCharacter(1);
    character.failOn = "Speak";
    // kAutomationError from Speak is reported, not recovered by a reload as kObjectNotSet is.
    character.failNumber = kAutomationError;
    presenter.ShowMessage("Hi");
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_EQ(errors.reports[0].error.number, kAutomationError);
    EXPECT_TRUE(window.shown.empty());
}

// --- Notices ----------------------------------------------------------------------

TEST_F(MessagePresenterTest, ANoticeShowsTheWholeTextWithTheCheckBoxEnabledAndNoRepaint) {
    // A character and a running tour would each change a message; a notice ignores both.
    UseCharacter(1);
    state.TourActive = true;
    presenter.ShowNotice("First|Second", 4);
    ASSERT_EQ(window.shown.size(), 1u);
    // A notice shows the whole text, bar included, rather than its first alternative.
    EXPECT_EQ(window.shown[0].text, "First|Second");
    EXPECT_TRUE(window.shown[0].dontShowEnabled);
    EXPECT_EQ(window.shown[0].messageId, 4);
    EXPECT_EQ(table.repaints, 0);
    EXPECT_TRUE(character.calls.empty());
}

TEST_F(MessagePresenterTest, ANoticeFindingABoxOpenPassesTheFailureToItsCaller) {
    // Unlike ShowMessage, a notice does not unload and retry; kFormAlreadyDisplayed reaches the
    // caller.
    window.busyShows = 1;
    try {
        presenter.ShowNotice("Notice", 1);
        FAIL() << "expected error 400";
    } catch (const AppError& e) {
        EXPECT_EQ(e.Number(), kFormAlreadyDisplayed);
    }
}

struct SaveRow {
    const char* name;
    std::int16_t messageId;
    bool dontShowChecked;
    std::string key;    // empty: nothing saved
    std::string value;  // as written in [Messages]
};

class NoticeOk : public MessagePresenterTest, public ::testing::WithParamInterface<SaveRow> {
protected:
    // Maps a [Messages] key to the TableSettings member it controls, so one row table can check
    // every switch; any unlisted key, empty included, maps to NoCurrentPlayer.
    static bool TableSettings::*SwitchOf(const std::string& key) {
        if (key == "Tours") return &TableSettings::Tours;
        if (key == "Colors") return &TableSettings::Colors;
        if (key == "Resolution") return &TableSettings::Resolution;
        if (key == "NoSoundCard") return &TableSettings::NoSoundCard;
        return &TableSettings::NoCurrentPlayer;
    }
};

TEST_P(NoticeOk, SavesTheSwitchOfItsNotice) {
    const SaveRow& row = GetParam();
    // Start every switch opposite to what the answer will make it.
    for (const char* key : {"Tours", "Colors", "Resolution", "NoSoundCard", "NoCurrentPlayer"})
        settings.*SwitchOf(key) = row.dontShowChecked;
    // OK is pressed with the check box set as the row says.
    window.results = {{true, row.dontShowChecked}};
    presenter.ShowNotice("Notice", row.messageId);
    // Ids outside 1 to 5 write no settings file at all.
    if (row.key.empty()) {
        EXPECT_FALSE(std::filesystem::exists(mainSettings.IniFile()));
        return;
    }
    // A ticked box writes False and clears the switch; an unticked one writes True and sets it.
    EXPECT_EQ(mainSettings.GetSetting("Messages", row.key), row.value);
    EXPECT_EQ(settings.*SwitchOf(row.key), !row.dontShowChecked);
    for (const char* other : {"Tours", "Colors", "Resolution", "NoSoundCard", "NoCurrentPlayer"}) {
        // Comparing a const char* with a std::string compares the text, not the pointer.
        if (other == row.key) continue;
        // Every other key stays absent, read back as empty, and its switch keeps its start value.
        EXPECT_EQ(mainSettings.GetSetting("Messages", other), "") << other;
        EXPECT_EQ(settings.*SwitchOf(other), row.dontShowChecked) << other;
    }
}

// Ids 1 to 5 select Tours, Colors, Resolution, NoSoundCard and NoCurrentPlayer in that order; 0, 6
// and −1 save nothing whatever the check box says.
INSTANTIATE_TEST_SUITE_P(Rows, NoticeOk,
                         ::testing::Values(SaveRow{"ToursOff", 1, true, "Tours", "False"},
                                           SaveRow{"ToursOn", 1, false, "Tours", "True"},
                                           SaveRow{"ColorsOff", 2, true, "Colors", "False"},
                                           SaveRow{"ColorsOn", 2, false, "Colors", "True"},
                                           SaveRow{"ResolutionOff", 3, true, "Resolution", "False"},
                                           SaveRow{"NoSoundCardOff", 4, true, "NoSoundCard", "False"},
                                           SaveRow{"NoSoundCardOn", 4, false, "NoSoundCard", "True"},
                                           SaveRow{"NoCurrentPlayerOff", 5, true, "NoCurrentPlayer", "False"},
                                           SaveRow{"NoCurrentPlayerOn", 5, false, "NoCurrentPlayer", "True"},
                                           SaveRow{"IdZeroSavesNothing", 0, true, "", ""},
                                           SaveRow{"IdSixSavesNothing", 6, true, "", ""},
                                           SaveRow{"NegativeIdSavesNothing", -1, false, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessagePresenterTest, ClosingANoticeWithTheCloseButtonSavesNothing) {
    settings.Colors = true;
    // The first field false means the box was closed without OK; the ticked check box is then
    // ignored.
    window.results = {{false, true}};
    presenter.ShowNotice("256 colours", 2);
    EXPECT_TRUE(settings.Colors);
    EXPECT_FALSE(std::filesystem::exists(mainSettings.IniFile()));
}

TEST_F(MessagePresenterTest, ANoticeAnswerReplacesTheSavedSwitchAndKeepsTheRestOfTheFile) {
    // A file already holding an [Options] section and two [Messages] entries, written with CRLF
    // line ends.
    folder.Write("Data/MRV.DAT", "[Options]\r\nAgentChar=2\r\n[Messages]\r\nTours=True\r\nColors=True\r\n");
    window.results = {{true, true}};
    presenter.ShowNotice("Tour?", 1);
    // Only Tours changes; the other section and entry survive the write.
    EXPECT_EQ(mainSettings.GetSetting("Messages", "Tours"), "False");
    EXPECT_EQ(mainSettings.GetSetting("Messages", "Colors"), "True");
    EXPECT_EQ(mainSettings.GetSetting("Options", "AgentChar"), "2");
}

// --- Plain boxes ------------------------------------------------------------------

TEST_F(MessagePresenterTest, QuestionsAndInformationGoToTheMessageBoxes) {
    // AskYesNo forwards text and title and returns the scripted answer; Inform forwards its icon
    // as given.
    boxes.answer = true;
    EXPECT_TRUE(presenter.AskYesNo("Quit?", "Attention"));
    presenter.Inform("Saved.", "Yikes!", PromptIcon::Warning);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text, "Quit?");
    EXPECT_EQ(boxes.boxes[0].title, "Attention");
    EXPECT_EQ(boxes.boxes[1].title, "Yikes!");
    EXPECT_EQ(boxes.boxes[1].icon, PromptIcon::Warning);
    boxes.answer = false;
    EXPECT_FALSE(presenter.AskYesNo("Quit?", "Attention"));
}

}  // namespace
