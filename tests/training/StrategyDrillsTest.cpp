/*
 * Exercises StrategyDrills, which deals two-card situations against a dealer up-card, checks each
 * answer against the loaded chart and tallies it in a matrix of the play made against the play
 * advised. Tests open the drills in SetUp, call DealFirst once to start, then drive them with
 * Answer. A right answer deals the next situation; a wrong one keeps it, counts an error and
 * either prompts or, in logging mode, writes the error log. RightPlay asks PlayChecker for the
 * chart's play, so the tests follow the chart rather than hard-coding answers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "PracticeFixtures.h"
#include "analysis/RoundAnalyser.h"
#include "training/StrategyDrills.h"

using namespace fw;
using Outcome = StrategyDrills::Outcome;

namespace {

// Matrix indices as Cell(played, advised) takes them and ColumnOfAdvice returns them, so Cell(S,
// H) counts standing where hitting was advised.
constexpr int H = 0, S = 1, D = 2, P = 3, R = 4;

// Uses the card names the drills give, e.g. "2,9 vs 6" or "Ace,Ace vs 10"; the helpers and the
// order table match situations on this text.
std::string Describe(const DrillHand& hand) {
    return hand.First().Name.str() + "," + hand.Second().Name.str() + " vs " + hand.UpCard().Name.str();
}

class StrategyDrillsTest : public test::DrillsFixture {
protected:
    // Counts calls of the callback the drills get at construction; DealFirst makes it 1.
    int clears = 0;
    std::unique_ptr<StrategyDrills> drills;

    void SetUp() override { Open(); }
    void Open() { drills = std::make_unique<StrategyDrills>(context, [this] { ++clears; }); }

    // Answers until the situation on the felt is the one described.
    void AnswerRightUntil(const std::string& situation) {
        // If the situation never comes, the loop still ends once Answer stops returning Dealt,
        // because the failed ASSERT returns from this helper and leaves the test marked failed.
        while (Describe(drills->CurrentHand()) != situation) {
            ASSERT_EQ(drills->Answer(RightPlay()), Outcome::Dealt);
        }
    }
    // The play the chart advises for the current situation.
    std::string RightPlay() {
        // Tries the plays in this fixed order and returns the first that PlayChecker allows, so
        // the earliest allowed play wins; "?" comes back only when none is allowed. The table
        // state is copied from the fixture's table, so a test that changes it changes the advice
        // too.
        for (const char* play : {"H", "S", "D", "P", "R"}) {
            PlayChecker checker(strategy, settings);
            PlaySituation situation;
            const DrillHand& hand = drills->CurrentHand();
            situation.Cards = {{hand.First().Name.str(), hand.First().Value}, {hand.Second().Name.str(), hand.Second().Value}};
            situation.UpCard = {hand.UpCard().Name.str(), hand.UpCard().Value};
            situation.TableBalance = table.TableBalance;
            situation.NumberOfHands = table.NumberOfHands;
            situation.CurrentHand = table.CurrentHand;
            if (checker.CheckPlay(situation, play, CheckMode::Drills).Allowed) return play;
        }
        return "?";
    }
};

}  // namespace

struct OrderCase {
    std::size_t position;  // 1-based
    const char* situation;
};

class DrillOrderTest : public test::DrillsFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrillOrderTest, TheListRunsPairByPairAgainstAceThenTwoToTen) {
    const auto hands = DrillHand::CreateTableOrdered(random);
    ASSERT_EQ(hands.size(), 540u);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(Describe(hands.at(GetParam().position - 1)), GetParam().situation);
}

// Hands run by first card 2 to Ace, second card from the first up to Ace, and up-card Ace then 2
// to 10, with Ace plus ten left out. First card 2 gives 10 hands × 10 up-cards at positions 1 to
// 100, and 3 gives 9 × 10 at 101 to 190. First card 10 gives only 10,10, at 521 to 530. In all, 54
// hands × 10 up-cards = 540.
INSTANTIATE_TEST_SUITE_P(Positions, DrillOrderTest,
                         ::testing::Values(OrderCase{1, "2,2 vs Ace"}, OrderCase{2, "2,2 vs 2"},
                                           OrderCase{10, "2,2 vs 10"}, OrderCase{11, "2,3 vs Ace"},
                                           OrderCase{100, "2,Ace vs 10"}, OrderCase{101, "3,3 vs Ace"},
                                           OrderCase{190, "3,Ace vs 10"}, OrderCase{191, "4,4 vs Ace"},
                                           OrderCase{500, "9,9 vs 10"}, OrderCase{510, "9,10 vs 10"},
                                           OrderCase{520, "9,Ace vs 10"}, OrderCase{521, "10,10 vs Ace"},
                                           OrderCase{530, "10,10 vs 10"}, OrderCase{531, "Ace,Ace vs Ace"},
                                           OrderCase{540, "Ace,Ace vs 10"}));

TEST_F(StrategyDrillsTest, EverySituationIsAPlainTwoCardHandWithoutBlackjack) {
    std::set<std::string> seen;
    for (const DrillHand& hand : drills->DrillList()) {
        EXPECT_TRUE(seen.insert(Describe(hand)).second) << Describe(hand);
        EXPECT_FALSE(hand.First().Value + hand.Second().Value == 11 &&
                     (hand.First().Value == 1 || hand.Second().Value == 1))
            << Describe(hand);
        for (const cCard& card : hand.Cards) {
            EXPECT_TRUE(card.Name == (card.Value == 1 ? std::string("Ace") : std::to_string(card.Value)));
            // Absolute is read as 13 ranks per suit, and rank 10 and up counts as 10, so Absolute
            // 24 has rank (23 % 13) + 1 = 11 and value 10.
            EXPECT_EQ((card.Absolute - 1) % 13 + 1 >= 10 ? 10 : (card.Absolute - 1) % 13 + 1, card.Value);
        }
    }
    EXPECT_EQ(seen.size(), 540u);
}

struct PictureCase {
    int value;
    std::vector<float> draws;
    int picture;
};

class DrillPictureTest : public test::DrillsFixture, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(DrillPictureTest, PicksTheRankOfATenAndASuitAmongFour) {
    random.script.assign(GetParam().draws.begin(), GetParam().draws.end());
    const cCard card = DrillHand::DrillCard(GetParam().value, random);
    EXPECT_EQ(card.Absolute, GetParam().picture);
}

// The expected pictures fit rank + 13 × suit, with a draw d taken as index d × 4 rounded down. So
// 7 with 0.5 gives suit 2 and 7 + 26 = 33. A 10 uses one draw among ranks 10 to 13 and one for the
// suit, so 0.6 then 0.3 gives 12 + 13 = 25.
INSTANTIATE_TEST_SUITE_P(Picks, DrillPictureTest,
                         ::testing::Values(PictureCase{1, {0.0f}, 1}, PictureCase{11, {0.99f}, 40},
                                           PictureCase{7, {0.25f}, 20}, PictureCase{7, {0.5f}, 33},
                                           PictureCase{10, {0.0f, 0.0f}, 10}, PictureCase{10, {0.3f, 0.0f}, 11},
                                           PictureCase{10, {0.6f, 0.3f}, 25}, PictureCase{10, {0.99f, 0.99f}, 52}));

// The drills report themselves open through the context's callback on construction and closed on
// destruction, and place the guide once.
TEST_F(StrategyDrillsTest, OpeningMarksTheDrillsOpenAndClosingClearsIt) {
    EXPECT_EQ(drillsOpen, std::vector<bool>{true});
    EXPECT_EQ(guide.placements, 1);
    drills.reset();
    EXPECT_EQ(drillsOpen, (std::vector<bool>{true, false}));
}

TEST_F(StrategyDrillsTest, PlaysAreIgnoredUntilTheFirstDeal) {
    EXPECT_TRUE(drills->WaitingForFirstDeal());
    EXPECT_EQ(drills->Answer("H"), Outcome::Stays);
    EXPECT_EQ(drills->HandsPlayed(), 0);
    EXPECT_EQ(drills->Errors(), 0);
    EXPECT_EQ(drills->AccuracyText(), "0%");
    EXPECT_TRUE(images.draws.empty());
}

TEST_F(StrategyDrillsTest, TheDealDrawsTheThreeCardsFaceUpOnTheDrillsFelt) {
    ASSERT_EQ(drills->DealFirst(), Outcome::Dealt);
    EXPECT_FALSE(drills->WaitingForFirstDeal());
    EXPECT_EQ(clears, 1);
    ASSERT_EQ(images.draws.size(), 3u);
    const int lefts[] = {13, 94, 231};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(images.draws[i].call, "DrawCard");
        EXPECT_EQ(images.draws[i].surface, CardSurface::Drills);
        EXPECT_EQ(images.draws[i].x, lefts[i]);
        EXPECT_EQ(images.draws[i].y, 33);
        EXPECT_EQ(images.draws[i].faceUp, 1);
    }
    EXPECT_EQ(Describe(drills->CurrentHand()), "2,2 vs Ace");
    EXPECT_EQ(drills->HandsPlayed(), 1);
    EXPECT_EQ(drills->SituationsLeft(), 539u);
    EXPECT_EQ(drills->AccuracyText(), "100%");
    EXPECT_EQ(drills->DealFirst(), Outcome::Stays) << "De&al deals once per drill";
}

// Hands played counts situations dealt, not answers, so the wrong S leaves it at 1. Accuracy is
// 100 − errors / hands × 100: 0% at one error in one hand, 50% at one in two.
TEST_F(StrategyDrillsTest, AWrongAnswerKeepsTheSituationAndARightOneDealsTheNext) {
    drills->DealFirst();  // 2,2 vs Ace: hit
    EXPECT_EQ(drills->Answer("S"), Outcome::Stays);
    EXPECT_EQ(Describe(drills->CurrentHand()), "2,2 vs Ace");
    EXPECT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(drills->HandsPlayed(), 1);
    EXPECT_EQ(drills->Errors(), 1);
    EXPECT_EQ(drills->AccuracyText(), "0%");
    EXPECT_EQ(drills->Answer("H"), Outcome::Dealt);
    EXPECT_EQ(Describe(drills->CurrentHand()), "2,2 vs 2");
    EXPECT_EQ(drills->HandsPlayed(), 2);
    EXPECT_EQ(drills->Errors(), 1);
    EXPECT_EQ(drills->AccuracyText(), "50%");
    EXPECT_EQ(drills->Cell(S, H), 1);
    EXPECT_EQ(drills->Cell(H, H), 1);
}

TEST_F(StrategyDrillsTest, TheMatrixCountsThePlayMadeAgainstThePlayAdvised) {
    drills->DealFirst();
    AnswerRightUntil("2,9 vs 6");  // hard 11 against 6: Dh, doubling allowed
    // Every earlier answer was right and each dealt the next situation, so hands played so far is
    // right + 1. The right D below makes it right + 2, while the three wrong plays add only
    // errors.
    const int right = drills->Cell(H, H) + drills->Cell(S, S) + drills->Cell(D, D) + drills->Cell(P, P);
    EXPECT_EQ(drills->Answer("H"), Outcome::Stays);
    EXPECT_EQ(drills->Cell(H, D), 1);
    EXPECT_EQ(drills->Answer("S"), Outcome::Stays);
    EXPECT_EQ(drills->Cell(S, D), 1);
    EXPECT_EQ(drills->Answer("R"), Outcome::Stays);
    EXPECT_EQ(drills->Cell(R, D), 1);
    const int doublesBefore = drills->Cell(D, D);
    EXPECT_EQ(drills->Answer("D"), Outcome::Dealt);
    EXPECT_EQ(drills->Cell(D, D), doublesBefore + 1);
    EXPECT_EQ(drills->Cell(H, H) + drills->Cell(S, S) + drills->Cell(D, D) + drills->Cell(P, P), right + 1);
    EXPECT_EQ(drills->Errors(), 3);
    EXPECT_EQ(drills->HandsPlayed(), right + 2);
}

TEST_F(StrategyDrillsTest, AccuracyFollowsErrorsOverHandsPlayed) {
    drills->DealFirst();                  // 2,2 vs Ace (hit)
    drills->Answer("S");                  // 1 error, 1 hand
    drills->Answer("D");                  // 2 errors
    drills->Answer("H");                  // 2,2 vs 2 (split): 2 hands
    EXPECT_EQ(drills->AccuracyText(), "0%");
    drills->Answer("P");                  // 3 hands
    EXPECT_EQ(drills->AccuracyText(), "33.33%");
    drills->Answer("S");                  // 2,2 vs 3: 3 errors
    drills->Answer("R");
    drills->Answer("D");                  // 5 errors over 3 hands
    EXPECT_EQ(drills->Errors(), 5);
    EXPECT_EQ(drills->AccuracyText(), "-66.67%");
}

struct AccuracyCase {
    double accuracy;
    const char* text;
};

class DrillsAccuracyTextTest : public ::testing::TestWithParam<AccuracyCase> {};

// Trailing zeros are dropped, so 87.5 keeps one place and 100 prints without a point; accuracy
// goes below zero once errors outnumber hands.
TEST_P(DrillsAccuracyTextTest, RoundsHalfUpToTwoPlaces) {
    EXPECT_EQ(StrategyDrills::AccuracyText(GetParam().accuracy), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, DrillsAccuracyTextTest,
                         ::testing::Values(AccuracyCase{100, "100%"}, AccuracyCase{0, "0%"},
                                           AccuracyCase{100 - 1.0 / 3 * 100, "66.67%"},
                                           AccuracyCase{100 - 2.0 / 3 * 100, "33.33%"}, AccuracyCase{50, "50%"},
                                           AccuracyCase{100 - 1.0 / 8 * 100, "87.5%"},
                                           AccuracyCase{100 - 1.0 / 7 * 100, "85.71%"},
                                           AccuracyCase{-50, "-50%"}));

struct AdviceCase {
    const char* advice;
    int column;
};

class DrillsAdviceColumnTest : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(DrillsAdviceColumnTest, CountsEachAdviceInItsPlaysColumn) {
    EXPECT_EQ(StrategyDrills::ColumnOfAdvice(GetParam().advice), GetParam().column);
}

// Only H, S and the exact codes D, Dh, Ds, P, Ph, Ps, R, Rh and Rs map to a column; any other
// text, empty included, gives −1.
INSTANTIATE_TEST_SUITE_P(Codes, DrillsAdviceColumnTest,
                         ::testing::Values(AdviceCase{"H", H}, AdviceCase{"S", S}, AdviceCase{"D", D},
                                           AdviceCase{"Dh", D}, AdviceCase{"Ds", D}, AdviceCase{"P", P},
                                           AdviceCase{"Ph", P}, AdviceCase{"Ps", P}, AdviceCase{"R", R},
                                           AdviceCase{"Rh", R}, AdviceCase{"Rs", R}, AdviceCase{"", -1},
                                           AdviceCase{"X", -1}, AdviceCase{"Hs", -1}, AdviceCase{"Dhh", -1},
                                           AdviceCase{"Sh", -1}));

TEST_F(StrategyDrillsTest, RandomOrderDealsEverySituationOnce) {
    random.fallback = 0.999f;  // always the last one left
    drills->SetOrder(StrategyDrills::Order::Random);
    drills->DealFirst();
    EXPECT_EQ(Describe(drills->CurrentHand()), "Ace,Ace vs 10");
    random.fallback = 0.0f;
    EXPECT_EQ(drills->Answer(RightPlay()), Outcome::Dealt);
    EXPECT_EQ(Describe(drills->CurrentHand()), "2,2 vs Ace");
    // The scripted draw is used once, then draws fall back to 0.0 again; three deals leave 540 − 3
    // = 537.
    random.script = {0.5f};
    EXPECT_EQ(drills->Answer(RightPlay()), Outcome::Dealt);
    EXPECT_EQ(drills->SituationsLeft(), 537u);
}

TEST_F(StrategyDrillsTest, AfterTheLastRightAnswerComesTheCongratulation) {
    drills->DealFirst();
    int dealt = 1;
    Outcome outcome = Outcome::Dealt;
    while (outcome == Outcome::Dealt) {
        outcome = drills->Answer(RightPlay());
        if (outcome == Outcome::Dealt) ++dealt;
    }
    EXPECT_EQ(outcome, Outcome::Finished);
    // 540 deals with the loop ending on Finished means every situation came up once, and the
    // congratulation is the only message spoken since no answer was wrong.
    EXPECT_EQ(dealt, 540);
    EXPECT_EQ(drills->Errors(), 0);
    ASSERT_FALSE(prompts.said.empty());
    EXPECT_EQ(prompts.said.back().text,
              "Congratulations...You have made it through all 540 possible hand combinations!");
    EXPECT_FALSE(prompts.said.back().gesture);
    EXPECT_EQ(prompts.said.back().extra, "");
    EXPECT_EQ(prompts.said.size(), 1u);
}

TEST_F(StrategyDrillsTest, LoggingCountsAWrongAnswerAsWrongWithoutAMessage) {
    // Set after the drills are open; the test relies on the drills reading the settings at answer
    // time.
    settings.LoggingMode = true;
    drills->DealFirst();  // 2,2 vs Ace: hit
    EXPECT_EQ(drills->Answer("S"), Outcome::Stays);
    EXPECT_TRUE(prompts.said.empty());
    EXPECT_EQ(log.ErrorLogText(), "Player 2 2  vs Dealer's Ace     You Stood when you should have Hit.\r\n");
    EXPECT_EQ(effects.played, std::vector<SoundEffect>{SoundEffect::WrongPlay});
    ASSERT_EQ(log.Mistakes().size(), 1u);
    EXPECT_EQ(log.Mistakes()[0].Played, "S");
    EXPECT_EQ(drills->Errors(), 1);
    EXPECT_EQ(drills->Cell(S, H), 1);
    EXPECT_EQ(drills->Answer("H"), Outcome::Dealt);
}

// What standing on 2,2 against an Ace gives away at the table, by the drills' house rules.
double StandingOnTwosAgainstAnAceCost(const TableSettings& settings) {
    // Takes the value of the best of the five plays minus the value of standing. The starting
    // hand's result is dereferenced without a check, so StartingHand must return a value for 2,2
    // here.
    const PlayValues twos = *RoundAnalyser(AnalysisRules::FromTableSettings(settings)).StartingHand(2, 2, 1);
    const Play best = twos.BestOf({Play::Stand, Play::Hit, Play::Double, Play::Split, Play::Surrender});
    return twos.Of(best) - twos.Of(Play::Stand);
}

TEST_F(StrategyDrillsTest, EachWrongAnswerAddsWhatItGivesAwayAtTheTable) {
    const double standing = StandingOnTwosAgainstAnAceCost(settings);
    // Keeps the cost large enough that the NEAR checks can tell one mistake from two.
    ASSERT_GT(standing, 0.05);
    drills->DealFirst();  // 2,2 vs Ace: hit
    EXPECT_EQ(drills->MistakesCostText(), "") << "nothing to cost before a mistake";
    drills->Answer("S");
    EXPECT_NEAR(drills->MistakesCost(), standing, 1e-9);
    drills->Answer("S");  // the same mistake made again costs again, as it counts again
    EXPECT_NEAR(drills->MistakesCost(), 2 * standing, 1e-9);
    drills->Answer("H");  // right: costs nothing
    EXPECT_NEAR(drills->MistakesCost(), 2 * standing, 1e-9);
    EXPECT_EQ(drills->MistakesCostText(), "Expected cost of your mistakes: " + MistakeCost::InBets(2 * standing));
}

TEST_F(StrategyDrillsTest, LoggedMistakesCostTheSameAsExplainedOnes) {
    settings.LoggingMode = true;
    drills->DealFirst();
    drills->Answer("S");
    EXPECT_NEAR(drills->MistakesCost(), StandingOnTwosAgainstAnAceCost(settings), 1e-9);
    EXPECT_EQ(log.Mistakes().size(), 1u);
}

TEST_F(StrategyDrillsTest, WithoutAStrategyEveryAnswerIsRight) {
    settings.BasicStrategy.clear();
    drills->DealFirst();
    EXPECT_EQ(drills->Answer("R"), Outcome::Dealt);
    EXPECT_EQ(drills->Cell(R, R), 1);
    EXPECT_EQ(drills->Errors(), 0);
}

TEST_F(StrategyDrillsTest, ANegativeTableBalanceRefusesTheDouble) {
    // With the balance below zero the drills refuse the double and fall back to H, so the matrix
    // counts the D under the H column.
    table.TableBalance = -5;
    drills->DealFirst();
    AnswerRightUntil("2,9 vs 6");
    EXPECT_EQ(drills->Answer("D"), Outcome::Stays);
    EXPECT_EQ(drills->Advice(), "H");
    EXPECT_EQ(drills->Cell(D, H), 1);
    EXPECT_EQ(drills->Answer("H"), Outcome::Dealt);
}

TEST_F(StrategyDrillsTest, TheTablesHandsDecideTheSplitLimit) {
    // With one split allowed and the table already holding two hands, splitting 8,8 is refused and
    // the advice becomes a hit, as the message shows.
    settings.NumSplits = 1;
    table.NumberOfHands = 2;
    drills->DealFirst();
    AnswerRightUntil("8,8 vs 10");
    EXPECT_EQ(drills->Answer("P"), Outcome::Stays);
    EXPECT_EQ(prompts.said.back().text,
              "You must Hit a Pair of 8's with a 10 showing.\r\nYou'd normally split this pair of 8's regardless of "
              "what the dealer is showing.");
}
