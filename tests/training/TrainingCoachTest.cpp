/*
 * Tests the coach that checks each play against the loaded chart: refusing with a prompt, passing
 * on a one-shot skip, passing the engine's own deals, and logging mistakes when logging is on.
 * Sounds and flashed labels go to recorders, so each test can see what the player would have heard
 * and seen. A second group covers starting and stopping error logging and the mode label it
 * leaves.
 */
#include <gtest/gtest.h>
#include <vector>

#include "EditorFixture.h"
#include "cards/cHand.h"
#include "cards/cHands.h"
#include "core/SoundEffect.h"
#include "training/ErrorLog.h"
#include "training/ErrorLogging.h"
#include "training/TrainingCoach.h"

using namespace fw;
using test::SituationOf;

namespace {

// Keeps every effect played, in order, instead of sounding it.
class RecordingEffects : public SoundEffects {
public:
    std::vector<SoundEffect> played;
    void Play(SoundEffect effect) override { played.push_back(effect); }
};

// Every test starts in training with the single-deck chart loaded, and the flash callback appends
// each label to flashes.
class TrainingCoachTest : public test::EditorFixture {
protected:
    ErrorLog log;
    RecordingEffects effects;
    std::vector<std::string> flashes;
    TrainingCoach coach{table, settings, prompts, log, effects,
                        [this](const std::string& text) { flashes.push_back(text); }};
    // Passed to CheckPlay, which clears it once it lets a play through.
    bool skip = false;

    void SetUp() override {
        EditorFixture::SetUp();
        table = test::ChartNamed("Single Deck.SBS");
        settings.TrainingMode = true;
        settings.BasicStrategy = Data("Single Deck.SBS");
    }
};

}  // namespace

// A wrong play is refused with the chart's message and a gesture. Nothing is sounded or logged.
TEST_F(TrainingCoachTest, RefusesAWrongPlayWithTheMessageAndItsGesture) {
    EXPECT_FALSE(coach.CheckPlay(SituationOf("10,7 vs 7"), "H", false, skip));
    ASSERT_EQ(prompts.said.size(), 1u);
    EXPECT_EQ(prompts.said[0].text, "You must stand on a Hard 17 with a 7 showing. Always Stand on a Hard 17 to 21.");
    EXPECT_EQ(prompts.said[0].extra, "");
    EXPECT_TRUE(prompts.said[0].gesture);
    EXPECT_TRUE(effects.played.empty());
    EXPECT_EQ(log.ErrorLogText(), "");
}

TEST_F(TrainingCoachTest, ShiftLetsOnePlayThroughAndTheNextIsCheckedAgain) {
    skip = true;
    EXPECT_TRUE(coach.CheckPlay(SituationOf("10,7 vs 7"), "H", false, skip));
    EXPECT_FALSE(skip);
    EXPECT_FALSE(coach.CheckPlay(SituationOf("10,7 vs 7"), "H", false, skip));
    EXPECT_EQ(prompts.said.size(), 1u);
}

// True in the fourth argument marks the engine's own deals. These pass unchecked and leave the
// skip flag set.
TEST_F(TrainingCoachTest, TheEnginesOwnDealsAlwaysPassAndLeaveTheSkipAlone) {
    skip = true;
    EXPECT_TRUE(coach.CheckPlay(SituationOf("10,7 vs 7"), "H", true, skip));
    EXPECT_TRUE(skip);
    EXPECT_TRUE(prompts.said.empty());
}

// In logging mode there is no prompt. The mistake is logged with its hand, up card and play, the
// correct action is flashed and the error sound plays.
TEST_F(TrainingCoachTest, LoggingWritesTheLineFlashesTheLabelAndSoundsTheError) {
    settings.LoggingMode = true;
    EXPECT_TRUE(coach.CheckPlay(SituationOf("8,8 vs 10"), "H", false, skip));
    EXPECT_EQ(log.ErrorLogText(), "Player 8 8  vs Dealer's 10     You Hit when you should have Split.\r\n");
    EXPECT_EQ(flashes, std::vector<std::string>{"Split"});
    // The hand is kept with the line, so the log can tell what the play cost.
    ASSERT_EQ(log.Mistakes().size(), 1u);
    EXPECT_EQ(log.Mistakes()[0].Values, (std::vector<int>{8, 8}));
    EXPECT_EQ(log.Mistakes()[0].UpValue, 10);
    EXPECT_EQ(log.Mistakes()[0].Played, "H");
    EXPECT_EQ(effects.played, std::vector<SoundEffect>{SoundEffect::WrongPlay});
    EXPECT_TRUE(prompts.said.empty());
    // The second check, soft 18 against a 3, returns false, flashes "Stand" and still shows no
    // prompt.
    EXPECT_FALSE(coach.CheckPlay(SituationOf("A,2,5 vs 3"), "H", false, skip));
    EXPECT_EQ(flashes.back(), "Stand");
    EXPECT_TRUE(prompts.said.empty());
}

// This overload reads hand 1 from the table's hands with the dealer's hand and a balance of 500.
// The King counts as a 10.
TEST_F(TrainingCoachTest, ReadsTheTablesCurrentHand) {
    cHands hands;
    cHand* first = hands.Add();
    first->Add(cCard::Make(10, 1, 1));
    first->Add(cCard::Make(6, 2, 2));
    first->Bet(10);
    cHand dealer;
    dealer.Add(cCard::Make(13, 3, 3));
    EXPECT_FALSE(coach.CheckPlay(hands, 1, dealer, 500, "S", false, skip));
    EXPECT_EQ(prompts.Messages().back(),
              "You must hit on a Hard 16 with a King showing. The Dealer has a Strong card so hitting will increase "
              "your chance of winning the hand.");
}

// With no hands to read, the check fails, is reported under frmMain.CheckPlay, and the play is
// refused.
TEST_F(TrainingCoachTest, AFailedCheckIsReportedAndRefusesThePlay) {
    cHands hands;
    cHand dealer;
    EXPECT_FALSE(coach.CheckPlay(hands, 1, dealer, 500, "S", false, skip));
    EXPECT_EQ(errors.Labels(), std::vector<std::string>{"frmMain.CheckPlay"});
}

class ErrorLoggingTest : public test::EditorFixture {
protected:
    ErrorLogging logging{context};
};

TEST_F(ErrorLoggingTest, StartingWithoutTrainingIsRefusedWithAnAttentionBox) {
    EXPECT_FALSE(logging.StartLogging());
    ASSERT_EQ(prompts.said.size(), 1u);
    EXPECT_EQ(prompts.said[0].kind, "inform");
    EXPECT_EQ(prompts.said[0].text,
              "You must have a Basic Strategy defined before you can enter Logging Mode.\r\nPlease Select a Basic "
              "Strategy.");
    EXPECT_EQ(prompts.said[0].extra, "Attention");
    EXPECT_EQ(prompts.said[0].icon, PromptIcon::Information);
    EXPECT_FALSE(settings.LoggingMode);
    // The fixture's options file starts with "TRUE", and a refused start leaves it as it is.
    EXPECT_EQ(optionsFile.GetSetting("Options", "LoggingMode"), "TRUE");  // untouched
}

// After stopping, the label follows the remaining modes: Training alone gives "Basic", both modes
// give "Basic/Counting", counting alone gives "Counting", and neither gives "Off".
TEST_F(ErrorLoggingTest, StartAndStopFollowTheModesAndAreRemembered) {
    settings.TrainingMode = true;
    EXPECT_TRUE(logging.StartLogging());
    EXPECT_TRUE(settings.LoggingMode);
    EXPECT_EQ(view.trainingMode, "Error Logging");
    logging.StopLogging();
    EXPECT_EQ(view.trainingMode, "Basic");
    EXPECT_EQ(optionsFile.GetSetting("Options", "LoggingMode"), "FALSE");
    settings.CountingMode = true;
    logging.StopLogging();
    EXPECT_EQ(view.trainingMode, "Basic/Counting");
    settings.TrainingMode = false;
    logging.StopLogging();
    EXPECT_EQ(view.trainingMode, "Counting");
    settings.CountingMode = false;
    logging.StopLogging();
    EXPECT_EQ(view.trainingMode, "Off");
}
