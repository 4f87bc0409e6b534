/*
 * Tests GuidedTours, which plays three scripted tours through the character, the table and the
 * tour windows. TourStage implements Guide, TourTable and TourWindows in one object and appends
 * each call to the recording character's call list. A run therefore yields one flat sequence,
 * which is compared request by request with hand-written tables. Run builds a fresh GuidedTours
 * whose music-stop callback also logs, starts one tour and returns the log. Other tests cover the
 * start-up guards, a failure mid-tour, the player hiding the character during a wait, the position
 * helpers, and the music player's TourActive check.
 */
#include "shell/GuidedTours.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ErrorReporter.h"
#include "core/Guide.h"
#include "core/TourTable.h"
#include "core/TourWindows.h"
#include "doubles/ErrorRecorder.h"
#include "doubles/ManualTimers.h"
#include "doubles/RecordingCharacter.h"
#include "doubles/SimpleDoubles.h"
#include "settings/TableSettings.h"
#include "shell/MusicPlayer.h"
#include "shell/ShellState.h"

namespace fw {
namespace {

using Steps = std::vector<std::string>;

// The table window at (100, 50), 640 x 480 pixels; the character is 128 x 128.
constexpr WindowFrame kFrame{100, 50, 640, 480};

// Everything the tour asks of the character, the table and the windows, in one log.
class TourStage : public Guide, public TourTable, public TourWindows {
public:
    // Holds a reference to the fixture's ShellState, so TourActive reads the same flag that
    // GuidedTours sets and clears.
    explicit TourStage(ShellState& state) : state_(state) {}

    // Its call list is also the stage's log, so character steps and stage steps interleave in one
    // sequence.
    test::RecordingCharacter character;
    // Setting busy makes CharacterBusy report true, which the refusal test uses to stop a tour
    // from starting.
    bool busy = false;
    // Clearing this makes CurrentCharacter return null for the test without a character.
    bool characterLoaded = true;
    // Runs inside each wait, as the player's events would.
    std::function<void()> duringWait;
    // One entry per WaitForWizard call, recording whether the tour flag was set at that moment.
    std::vector<bool> tourActiveInWaits;

    Steps& log() { return character.calls; }

    bool CharacterBusy() const override { return busy; }
    bool TourActive() const override { return state_.TourActive; }
    // Logs "Wait" first and then runs duringWait, so a test can act as the player while the tour
    // is paused after a Hide.
    void WaitForWizard() override {
        log().push_back("Wait");
        tourActiveInWaits.push_back(state_.TourActive);
        if (duringWait) duringWait();
    }
    void PlaceBesideTable() override {}
    // Always 1, so it never varies the flourish. The flourish test changes settings.AgentChar
    // instead, and the expected step still changes with it.
    std::int16_t AgentCharacter() const override { return 1; }
    // Returning null stands for no loaded character. In that case the tour is expected to stop
    // right after AbandonRound.
    Character* CurrentCharacter() override { return characterLoaded ? &character : nullptr; }

    void AbandonRound() override { log().push_back("AbandonRound"); }
    // Getting Started row 6 hides, waits, and only then calls NewGame, so the new game starts
    // after the player's wait ends.
    void NewGame() override { log().push_back("NewGame"); }
    // Every position in the tables below is computed from this frame and a 128-pixel character.
    WindowFrame Frame() const override { return kFrame; }

    void ShowStrategyWindow() override { log().push_back("ShowStrategyWindow"); }
    void OpenStrategy() override { log().push_back("OpenStrategy"); }
    void CloseStrategyWindow() override { log().push_back("CloseStrategyWindow"); }
    void ShowCountingWindow() override { log().push_back("ShowCountingWindow"); }
    void CloseCountingWindow() override { log().push_back("CloseCountingWindow"); }

private:
    ShellState& state_;
};

class GuidedToursTest : public ::testing::Test {
protected:
    // AgentChar 1 is the case whose Getting Started tour includes Play(Congratulate_2) at row 15,
    // as kGettingStarted expects.
    GuidedToursTest() { settings.AgentChar = 1; }

    // Builds a new GuidedTours on each call and passes the stage for its guide, table and window
    // roles. The stop-music callback logs "StopMusic", so every table starts with that step.
    Steps Run(int tour) {
        GuidedTours tours(stage, state, settings, stage, stage, [this] { stage.log().push_back("StopMusic"); },
                          "Feltwise");
        tours.Start(tour);
        // Returns a copy of the log, including any Stop that duringWait added.
        return stage.log();
    }

    ShellState state;
    TableSettings settings;
    // Declared after state, so the reference it takes points to an already constructed ShellState.
    TourStage stage{state};
    // Collects errors reported while the fixture lives. Tests expect it to stay empty, or to hold
    // exactly one labelled failure.
    test::ErrorRecorder errors;
};

// Appended to each tour's welcome line. The doubled space before "right" is part of the expected
// text.
const std::string kCancel = " If you want to cancel my tour at any time, just  right click me and select Hide.";

// Row by row the tables of the tours, with the positions worked out by hand for kFrame:
// centre (292, 226), File menu (109, 59), chips (356, 393), bet spot (190, 239),
// action buttons (292, 393).
const Steps kGettingStarted = {
    "StopMusic", "AbandonRound", "MoveTo(292,226)",
    /* 1 */ "Show", "Play(Greet)",
    /* 2 */ "Speak(Welcome to Feltwise." + kCancel + ")",
    /* 3 */ "Play(Pleased)", "Speak(Let's get started, shall we...)",
    /* 4 */ "GlideTo(109,59)", "GestureAt(9,59)",
    /* 5 */ "Speak(To start playing right away, you need to select 'New Game' from the File Menu.  I'll do that for "
            "you now... )",
    /* 6 */ "Hide", "Wait", "NewGame",
    /* 7 */ "MoveTo(109,59)", "Show",
    /* 8 */ "GlideTo(356,393)", "GestureAt(556,393)",
    "Speak(To adjust your bet, just left click on a stack of chips.  Left clicking will increase your bet and right "
    "clicking will decrease it.  )",
    /* 9 */ "GlideTo(190,239)", "GestureAt(390,239)",
    "Speak(Now that you've selected a bet, you need to place it on the table.  Left click the red $ sign to place "
    "your bet)",
    /* 10 */ "Speak(If you change your mind you can right click here to remove your bet and readjust it.)",
    /* 11 */ "Play(Explain)", "Speak(Just don't try to remove it while a hand is in play or I'll snap at you!)",
    /* 12 */ "GlideTo(292,393)", "GestureAt(92,393)", "Show",
    "Speak(Now you're ready to play.  Click one of the Action Buttons to make your move.)",
    /* 13 */ "Play(Explain)", "Speak(That's all there is to basic play but Feltwise can do a lot more.)",
    /* 14 */ "Play(Pleased)",
    "Speak(I can teach you what move to make in any situation and even help you count cards.  You'll really learn "
    "to stick it to the House!)",
    /* 15 */ "Play(Congratulate_2)",
    /* 16 */ "Play(Pleased)",
    "Speak(If you want an introduction to Basic Strategy or Card Counting you should take a tour now.)",
    /* 17 */ "Play(Greet)", "Speak(Hope you have fun!)",
    /* 18 */ "Hide", "Wait",
};

// Rows 7, 9 and 17 each hide, wait, and then open or close a strategy window, so the window call
// always comes after the player's wait. Rows 8, 10 and 18 show the character again. Each gesture
// points 200 pixels to one side of the spot glided to in kGettingStarted, and 100 to the left for
// the File menu.
const Steps kBasicStrategy = {
    "StopMusic", "AbandonRound", "MoveTo(292,226)",
    /* 1 */ "Show", "Play(Greet)",
    /* 2 */ "Speak(Welcome to the Basic Strategy Tour." + kCancel + ")",
    /* 3 */ "Play(Pleased)", "Speak(Let's get started, shall we...)",
    /* 4 */ "Speak(If you want me to teach you how to play, first you have to select a Basic Strategy for me to "
            "follow.)",
    /* 5 */ "Play(Explain)", "Speak(A Basic Strategy defines what move you should make in any given situation.)",
    /* 6 */ "Speak(Let's open a Basic Strategy now.)",
    /* 7 */ "Hide", "Wait", "ShowStrategyWindow",
    /* 8 */ "Show", "Speak(Here's where you can open a Basic Strategy. Let's open a strategy and take a look.)",
    "Speak(Choose a name from the list on the following screen and click the 'OK' Button.)",
    /* 9 */ "Hide", "Wait", "OpenStrategy",
    /* 10 */ "Show", "Play(Explain)",
    "Speak(If you look down the left hand side, you'll see your hand total.  The Dealer's up card is along the top.)",
    /* 11 */ "Speak(For example, if you have a 17 and the Dealer has a 7, a Basic Strategy might say you should "
             "Stand.  )",
    /* 12 */ "Speak(If you try to hit this hand, I might pop up and tell you... 'You must Stand on a Hard 17 with a 7 "
             "showing.)",
    /* 13 */ "Speak(You can use many different Basic Strategies tailored to the type of game you want to play.)",
    /* 14 */ "Play(Pleased)", "Speak(You won't actually enter Training Mode until you click the 'Use' Button.)",
    /* 15 */ "Play(Explain)",
    "Speak(Once you click 'Use', you'll be in training mode and I'll be able to help you throughout the game.)",
    /* 16 */ "Speak(That's it for your introduction to Basic Strategy, there is much more information available in "
             "Help.)",
    /* 17 */ "Hide", "Wait", "CloseStrategyWindow",
    /* 18 */ "Show", "Play(Pleased)",
    "Speak(If you really want to practice a Basic Strategy, try the Strategy Drill feature.)",
    /* 19 */ "Play(Explain)", "Speak(It allows you to test your decision making without playing out a hand.)",
    /* 20 */ "Play(Pleased)", "Speak(This way you can learn all 540 hand combinations very quickly.)",
    /* 21 */ "Play(Explain)", "Speak(Once you have mastered your Basic Strategy, you can concentrate on Card Counting.)",
    /* 22 */ "Speak(With a combination of Basic Strategy and Card Counting you can gain an advantage over the House.)",
    /* 23 */ "Play(Pleased)",
    "Speak(It won't be easy, in fact it's a lot to learn, but with Feltwise you will become a superb player.)",
    /* 24 */ "Play(Greet)", "Speak(Good luck!)",
    /* 25 */ "Hide", "Wait",
};

const Steps kCardCounting = {
    "StopMusic", "AbandonRound", "MoveTo(292,226)",
    /* 1 */ "Show", "Play(Greet)",
    /* 2 */ "Speak(Welcome to the Card Counting Tour." + kCancel + ")",
    /* 3 */ "Play(Pleased)", "Speak(Let's get started, shall we...)",
    /* 4 */ "Speak(Card Counting is not as difficult as you may think. You don\u2019t have to have a photographic "
            "memory to count cards.)",
    /* 5 */ "Play(Explain)",
    "Speak(Basically, you assign a plus value or minus value to each card and then as you see cards played you add "
    "that value to a running total you keep in your head.)",
    /* 6 */ "Speak(When the count in your head is positive, the cards are in your favor.  When the count is negative, "
            "the House has the advantange.)",
    /* 7 */ "Play(Pleased)",
    "Speak(Feltwise can keep track of the count for you but first you have to select a Counting System for me to "
    "follow.)",
    /* 8 */ "Play(Explain)", "Speak(Let's open a Counting System now.)",
    /* 9 */ "Hide", "Wait", "ShowCountingWindow",
    /* 10 */ "Show", "Speak(Here's where you can open or create a Counting System. )",
    /* 11 */ "Speak(You can assign a value between -99 and +99 for each card)",
    /* 12 */ "Speak(You can use many different Counting Systems tailored to the type of game you want to play.)",
    /* 13 */ "Play(Pleased)", "Speak(You won't actually enter Counting Mode until you click the 'Use' Button.)",
    /* 14 */ "Play(Explain)",
    "Speak(Once you click 'Use', you'll be in Counting Mode and the count will appear in the Status Window.)",
    /* 15 */ "Speak(That's it for your introduction to Card Counting. There is much more information available in "
             "Help.)",
    /* 16 */ "Hide", "Wait", "CloseCountingWindow",
    /* 17 */ "Show", "Play(Pleased)", "Speak(If you really want to practice Card Counting, try the Flash Card feature.)",
    /* 18 */ "Play(Explain)", "Speak(It will flip 1 to 4 cards for you to help you practice keeping a count on your "
                              "own.)",
    /* 19 */ "Play(Pleased)", "Speak(It's a great way to practice.)",
    /* 20 */ "Play(Explain)",
    "Speak(Remember, before you can become a card counter, you must know your Basic Strategy and you must be able to "
    "play the strategy flawlessly and without thinking. )",
    /* 21 */ "Play(Pleased)",
    "Speak(This will free your mind and allow you to keep track of the cards dealt, rather than what play you should "
    "make.)",
    /* 22 */ "Play(Greet)", "Speak(Good luck!)",
    /* 23 */ "Hide", "Wait",
};

// name labels the instantiation, index is the number passed to Start, and steps points to the
// table expected for that tour.
struct TourCase {
    const char* name;
    int index;
    const Steps* steps;
};

class TourScriptTest : public GuidedToursTest, public ::testing::WithParamInterface<TourCase> {};

// Compares up to the shorter length, so the first mismatch reports its index and stops there. The
// lengths are then checked separately, so an extra or missing tail is still caught.
TEST_P(TourScriptTest, PlaysItsTableRowByRow) {
    const Steps played = Run(GetParam().index);
    const Steps& expected = *GetParam().steps;
    for (std::size_t i = 0; i < std::min(played.size(), expected.size()); ++i)
        ASSERT_EQ(played[i], expected[i]) << "request " << i;
    EXPECT_EQ(played.size(), expected.size());
    EXPECT_TRUE(errors.reports.empty());
}

// At least one wait must occur, every wait must see TourActive set, and the flag must be clear
// again once Start returns.
TEST_P(TourScriptTest, IsActiveThroughEveryWaitAndEndsInactive) {
    Run(GetParam().index);
    ASSERT_FALSE(stage.tourActiveInWaits.empty());
    for (bool active : stage.tourActiveInWaits) EXPECT_TRUE(active);
    EXPECT_FALSE(state.TourActive);
}

INSTANTIATE_TEST_SUITE_P(Tours, TourScriptTest,
                         ::testing::Values(TourCase{"GettingStarted", 0, &kGettingStarted},
                                           TourCase{"BasicStrategy", 1, &kBasicStrategy},
                                           TourCase{"CardCounting", 2, &kCardCounting}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty flourish means row 15 is absent. The speech of row 14 is then followed directly by row
// 16's Play(Pleased).
struct FlourishCase {
    std::int16_t agentChar;
    const char* flourish;  // empty: none
};

class GettingStartedFlourishTest : public GuidedToursTest, public ::testing::WithParamInterface<FlourishCase> {};

TEST_P(GettingStartedFlourishTest, DependsOnTheCharacter) {
    settings.AgentChar = GetParam().agentChar;
    const Steps played = Run(0);
    const auto pleased = std::find(played.begin(), played.end(),
                                   "Speak(I can teach you what move to make in any situation and even help you count "
                                   "cards.  You'll really learn to stick it to the House!)");
    ASSERT_NE(pleased, played.end());
    // *flourish is false only for an empty C string, which selects the Play(Pleased) of row 16 as
    // the expected next step.
    const std::string expectedNext = *GetParam().flourish ? std::string("Play(") + GetParam().flourish + ")"
                                                          : std::string("Play(Pleased)");
    EXPECT_EQ(*(pleased + 1), expectedNext);
}

// Characters 1 and 2 each expect their own flourish. Characters 0, 3 and 4 expect none.
INSTANTIATE_TEST_SUITE_P(Characters, GettingStartedFlourishTest,
                         ::testing::Values(FlourishCase{0, ""}, FlourishCase{1, "Congratulate_2"},
                                           FlourishCase{2, "Idle2_1"}, FlourishCase{3, ""}, FlourishCase{4, ""}));

struct PositionCase {
    const char* name;
    // &GuidedTours::Centre and the others are assigned to a plain function pointer, so they are
    // static functions taking the frame and the character's width and height.
    GuidedTours::Point (*position)(const WindowFrame&, int, int);
    WindowFrame frame;
    int width;
    int height;
    GuidedTours::Point expected;
};

class TourPositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(TourPositionTest, FollowsTheWindowAndTheCharacter) {
    const PositionCase& c = GetParam();
    // Centre is left + width/2 - character width, and top + height/2 - character height/2. Here
    // that gives 512 - 100 = 412 and 384 - 45 = 339; for kFrame it gives 100 + 320 - 128 = 292 and
    // 50 + 240 - 64 = 226. In both frames ActionButtons shares Centre's x and Chips' y, and Chips'
    // x is left + width/2 - half the character width: 512 - 50 = 462, and 100 + 320 - 64 = 356.
    EXPECT_EQ(c.position(c.frame, c.width, c.height), c.expected);
}

// A second window and a character of another size: 0,0 1024 x 768 with 100 x 90.
INSTANTIATE_TEST_SUITE_P(
    Positions, TourPositionTest,
    ::testing::Values(PositionCase{"Centre", &GuidedTours::Centre, {0, 0, 1024, 768}, 100, 90, {412, 339}},
                      PositionCase{"FileMenu", &GuidedTours::FileMenu, {0, 0, 1024, 768}, 100, 90, {7, 6}},
                      PositionCase{"Chips", &GuidedTours::Chips, {0, 0, 1024, 768}, 100, 90, {462, 672}},
                      PositionCase{"BetSpot", &GuidedTours::BetSpot, {0, 0, 1024, 768}, 100, 90, {332, 348}},
                      PositionCase{"ActionButtons", &GuidedTours::ActionButtons, {0, 0, 1024, 768}, 100, 90,
                                   {412, 672}},
                      PositionCase{"CentreOfFirstFrame", &GuidedTours::Centre, kFrame, 128, 128, {292, 226}}),
    [](const auto& info) { return std::string(info.param.name); });

// A busy character stops the tour before anything happens. Not even StopMusic or AbandonRound is
// logged, and the flag stays clear.
TEST_F(GuidedToursTest, IsRefusedWhileTheCharacterIsBusy) {
    stage.busy = true;
    EXPECT_TRUE(Run(1).empty());
    EXPECT_FALSE(state.TourActive);
}

// Without a character, the music stop and AbandonRound still happen, then the tour ends without
// reporting an error and with the flag cleared.
TEST_F(GuidedToursTest, WithoutACharacterEndsAtOnce) {
    stage.characterLoaded = false;
    EXPECT_EQ(Run(2), (Steps{"StopMusic", "AbandonRound"}));
    EXPECT_TRUE(errors.reports.empty());
    EXPECT_FALSE(state.TourActive);
}

// failOn makes the character fail at its first GlideTo (row 4), so the last logged step is row 3's
// speech. The failure is reported once under the Getting Started label, and TourActive is still
// cleared afterwards.
TEST_F(GuidedToursTest, AFailureMidTourEndsItAndClearsTheFlag) {
    stage.character.failOn = "GlideTo";
    const Steps played = Run(0);
    EXPECT_EQ(played.back(), "Speak(Let's get started, shall we...)");
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_EQ(errors.reports[0].label, "frmMain.WizardTour_GettingStarted");
    EXPECT_FALSE(state.TourActive);
}

TEST_F(GuidedToursTest, HidingTheCharacterMidTourOnlyEndsTheCurrentWait) {
    // The player hides the character in the first wait: the script goes on and shows it again.
    bool hidden = false;
    // Stops the character only in the first wait. The test expects Stop, then the stage's
    // ShowStrategyWindow, then a Show, and a final Wait at the end, so the hide ends only that
    // wait and the script carries on.
    stage.duringWait = [&] {
        if (!hidden) stage.character.Stop();
        hidden = true;
    };
    const Steps played = Run(1);
    const auto stop = std::find(played.begin(), played.end(), "Stop");
    ASSERT_NE(stop, played.end());
    EXPECT_EQ(*(stop + 1), "ShowStrategyWindow");
    EXPECT_EQ(*(stop + 2), "Show");
    EXPECT_EQ(played.back(), "Wait");
}

// The music player asks the tour whether one runs: a tour stops the music, and a track
// asked for during the tour does not start.
TEST_F(GuidedToursTest, StopsTheMusicAndNoMusicStartsUntilItEnds) {
    test::RecordingSounds device;
    test::ManualTimers timers;
    test::ScriptedRandomness random;
    settings.Music = 1;
    settings.MusicFile = "/app/Sounds/Echoes.mid";
    // The empty track list keeps the player to the one file given. The last callback lets it ask
    // whether a tour runs, by reading the stage, which reads the shared ShellState.
    MusicPlayer music(device, timers, settings, random, [] { return std::vector<std::string>{}; },
                      [this] { return stage.TourActive(); });
    // Starting once and then clearing the device log leaves only what the tour itself causes.
    music.StartMusicFile(settings.MusicFile);
    device.music.clear();
    // Each wait asks for the track again, as the player's events might. None of these requests may
    // reach the device while the tour runs.
    stage.duringWait = [&] { music.StartMusicFile(settings.MusicFile); };

    GuidedTours tours(stage, state, settings, stage, stage, [&] { music.StopMusic(); }, "Feltwise");
    tours.Start(0);

    // Only the stop and close from the tour's stop callback reach the device, and no play appears
    // while TourActive is set.
    EXPECT_EQ(device.music, (std::vector<std::string>{"stop", "close"}));
    // After Start has returned, the same request plays, so the refusal lasted only for the tour.
    music.StartMusicFile(settings.MusicFile);
    EXPECT_NE(std::find(device.music.begin(), device.music.end(), "play"), device.music.end());
}

}  // namespace
}  // namespace fw
