/*
 * Compares RoundAnalyser figures with published ones. The figures are house edges for whole games
 * and expected values for single starting decisions.
 */
#include <gtest/gtest.h>

#include "AnalysisFixtures.h"
#include "analysis/RoundAnalyser.h"

namespace fw::test {
namespace {

// Within 0.01 % of the initial bet.
constexpr double kTolerance = 0.0001;

struct PublishedEdge {
    const char* name;
    int decks;
    bool lateSurrender;
    bool resplitAces;
    bool hitsSoft17;
    double optimalEdgePercent;  // composition-dependent play, fresh shoe
    double basicEdgePercent;    // basic strategy, fresh shoe
};

// Six decks unless said, stands on soft 17, double after split, split to four hands.
const PublishedEdge kPublished[] = {
    {"LateSurrender", 6, true, false, false, 0.3305, 0.3336},
    {"NoSurrender", 6, false, false, false, 0.4031, 0.4062},
    {"LateSurrenderResplitAces", 6, true, true, false, 0.2620, 0.2651},
    {"LateSurrenderHitsSoft17", 6, true, false, true, 0.5274, 0.5305},
    {"LateSurrenderEightDecks", 8, true, false, false, 0.3551, 0.3571},
};

// Each row builds its rules over PublishedBase and fetches the analysis through AnalysisOf under
// the row's name.
class PublishedEdgeTest : public ::testing::TestWithParam<PublishedEdge> {
protected:
    const AnalysisResult& Result() const {
        const PublishedEdge& row = GetParam();
        AnalysisRules rules = PublishedBase(row.decks);
        rules.LateSurrender = row.lateSurrender;
        rules.ResplitAces = row.resplitAces;
        rules.DealerHitsSoft17 = row.hitsSoft17;
        return AnalysisOf(row.name, rules);
    }
};

TEST_P(PublishedEdgeTest, BestPlayMatchesThePublishedEdge) {
    // The analyser gives the player's advantage and the table gives the house edge in percent, so
    // one is negated and the other divided by 100. For example, 0.3305 % becomes 0.003305, to be
    // matched within 0.0001.
    EXPECT_NEAR(-Result().OptimalAdvantage, GetParam().optimalEdgePercent / 100.0, kTolerance);
}

TEST_P(PublishedEdgeTest, TotalDependentPlayMatchesThePublishedBasicStrategyEdge) {
    // Both the table-driven computed strategy and the total-dependent strategy are held to the one
    // published basic-strategy edge.
    EXPECT_NEAR(-Result().ComputedStrategyAdvantage, GetParam().basicEdgePercent / 100.0, kTolerance);
    EXPECT_NEAR(-Result().TotalDependentAdvantage, GetParam().basicEdgePercent / 100.0, kTolerance);
}

TEST_P(PublishedEdgeTest, NoStrategyTableBeatsBestPlay) {
    // The advantages must fall in order: computed strategy, then total-dependent, then best play,
    // each no worse than the one before.
    EXPECT_LE(Result().TotalDependentAdvantage, Result().OptimalAdvantage);
    EXPECT_GE(Result().TotalDependentAdvantage, Result().ComputedStrategyAdvantage);
}

INSTANTIATE_TEST_SUITE_P(SixAndEightDecks, PublishedEdgeTest, ::testing::ValuesIn(kPublished),
                         [](const auto& info) { return std::string(info.param.name); });

struct PublishedDecision {
    const char* name;
    int decks;
    bool hitsSoft17;
    bool doubleAfterSplit;
    int first, second, up;
    Play play;
    double ev;
    double tolerance;  // half a unit of the last published digit
};

// first and second are the player's cards and up is the dealer's card, with 1 for an ace. The
// tolerance follows the digits given: six decimals for the two-deck rows and three for the
// six-deck rows.
const PublishedDecision kDecisions[] = {
    {"TwoDecksSoft18VsAceHit", 2, false, true, 1, 7, 1, Play::Hit, -0.100359, 0.0000005},
    {"TwoDecksSoft18VsAceStand", 2, false, true, 1, 7, 1, Play::Stand, -0.100502, 0.0000005},
    {"SixDecksH17TwosVsTwoHit", 6, true, true, 2, 2, 2, Play::Hit, -0.113, 0.0005},
    {"SixDecksH17TwosVsTwoSplitDas", 6, true, true, 2, 2, 2, Play::Split, -0.078, 0.0005},
    {"SixDecksH17TwosVsTwoSplitNoDas", 6, true, false, 2, 2, 2, Play::Split, -0.154, 0.0005},
};

class PublishedDecisionTest : public ::testing::TestWithParam<PublishedDecision> {};

TEST_P(PublishedDecisionTest, MatchesThePublishedValue) {
    const PublishedDecision& row = GetParam();
    AnalysisRules rules = PublishedBase(row.decks);
    rules.DealerHitsSoft17 = row.hitsSoft17;
    rules.DoubleAfterSplit = row.doubleAfterSplit;
    // StartingHand may give no answer, and a play may be missing from the values, so both are
    // asserted before the value is read.
    const auto values = RoundAnalyser(rules).StartingHand(row.first, row.second, row.up);
    ASSERT_TRUE(values);
    ASSERT_TRUE(values->Has(row.play));
    EXPECT_NEAR(values->Of(row.play), row.ev, row.tolerance);
}

INSTANTIATE_TEST_SUITE_P(SingleDecisions, PublishedDecisionTest, ::testing::ValuesIn(kDecisions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fw::test
