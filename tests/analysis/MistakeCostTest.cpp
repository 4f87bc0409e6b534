/*
 * Checks that MistakeCost adds, for each listed play, what it loses against the hand's best play,
 * and that the best play and an unknown code cost nothing.
 */
#include "analysis/MistakeCost.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

// Six decks, dealer hits soft 17, doubling after splits: 2-2 against a 2 is worth
// -0.078358 split and -0.112545 hit (published single-decision values).
AnalysisRules SixDecksH17() {
    AnalysisRules rules;
    rules.Decks = 6;
    rules.DealerHitsSoft17 = true;
    return rules;
}

TEST(MistakeCost, AddsWhatEachPlayGaveAwayAgainstTheBestPlay) {
    // 2-2 against a dealer 2, played as a hit.
    const PlayMistake hitTwos{{2, 2}, 2, false, "H"};
    const auto one = MistakeCost::Total(SixDecksH17(), {hitTwos});
    ASSERT_TRUE(one.has_value());
    EXPECT_NEAR(*one, 0.112545 - 0.078358, 0.0005);
    const auto twice = MistakeCost::Total(SixDecksH17(), {hitTwos, hitTwos});
    EXPECT_NEAR(*twice, 2 * *one, 1e-9);
    // The cost of about 0.0342 shows at two decimals as 0.03.
    EXPECT_EQ(MistakeCost::Describe(SixDecksH17(), {hitTwos}), "Expected cost of these plays: 0.03 bets");
}

TEST(MistakeCost, TheBestPlayAndUnknownPlaysCostNothing) {
    EXPECT_NEAR(*MistakeCost::Total(SixDecksH17(), {{{2, 2}, 2, false, "P"}}), 0.0, 1e-12);
    EXPECT_NEAR(*MistakeCost::Total(SixDecksH17(), {{{10, 6}, 7, false, "?"}}), 0.0, 1e-12);
    EXPECT_EQ(MistakeCost::Describe(SixDecksH17(), {}), "");
}

}  // namespace
}  // namespace fw
