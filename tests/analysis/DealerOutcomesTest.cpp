/*
 * Checks DealerOutcomes::Without21InTwo against a recursion that follows every order in which the
 * dealer can draw from a given shoe. It runs for each up card under both soft-17 rules. A shoe
 * holds card counts by value, with index 0 for aces and index 9 for all tens. Draw carries the
 * hard total, whether an ace was seen and the chance of the path so far, and adds that chance to
 * the final total where the dealer stands.
 */
#include <gtest/gtest.h>

#include <array>

#include "analysis/DealerOutcomes.h"

namespace fw::test {
namespace {

using Shoe = std::array<int, 10>;

// A plain recursion over the dealer's draws, card by card, to hold the graph against.
void Draw(Shoe& shoe, int cards, int hard, bool ace, int drawn, bool hitsSoft17, double chance,
          DealerOutcomes::Finals& finals) {
    // One ace counts as 11 when that keeps the hand at 21 or less; hard 7 with an ace gives soft
    // 17.
    const int soft = ace && hard + 10 <= 21 ? hard + 10 : hard;
    // After one drawn card the hand is up card plus hole card, so a soft 21 here is a two-card 21;
    // its chance goes to no final.
    if (drawn == 1 && soft == 21) return;  // a blackjack: left out
    const bool stands = hard >= 21 || (soft >= 17 && soft <= 21 && !(soft == 17 && hitsSoft17 && soft != hard)) ||
                        (soft == hard && hard >= 17);
    if (drawn >= 1 && stands) {
        // Totals 17 to 21 land at finals 0 to 4; a soft 19 adds to finals[2].
        finals[soft > 21 ? DealerOutcomes::kBust : soft - 17] += chance;
        return;
    }
    for (int i = 0; i < 10; ++i) {
        if (shoe[i] == 0) continue;
        const double p = chance * shoe[i] / cards;
        // The card leaves the shoe for the deeper draws and is put back afterwards, so the next
        // branch sees the same shoe.
        --shoe[i];
        Draw(shoe, cards - 1, hard + i + 1, ace || i == 0, drawn + 1, hitsSoft17, p, finals);
        ++shoe[i];
    }
}

DealerOutcomes::Finals ByRecursion(Shoe shoe, int upValue, bool hitsSoft17) {
    int cards = 0;
    for (int count : shoe) cards += count;
    DealerOutcomes::Finals finals{};
    Draw(shoe, cards, upValue, upValue == 1, 0, hitsSoft17, 1.0, finals);
    return finals;
}

class DealerOutcomesTest : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(DealerOutcomesTest, AgreesWithCardByCardDrawing) {
    const auto [upValue, hitsSoft17] = GetParam();
    // One deck less the up card and a player's 10, 6 and 5.
    Shoe shoe = {4, 4, 4, 4, 3, 3, 4, 4, 4, 15};
    // The given counts already lack the player's cards, so only the up card is removed here.
    --shoe[upValue - 1];
    int cards = 0;
    for (int count : shoe) cards += count;
    const DealerOutcomes dealer(upValue, hitsSoft17);
    const auto graph = dealer.Without21InTwo(shoe, cards);
    const auto recursion = ByRecursion(shoe, upValue, hitsSoft17);
    for (int f = 0; f < DealerOutcomes::kFinals; ++f) EXPECT_NEAR(graph[f], recursion[f], 1e-12) << "final " << f;
}

INSTANTIATE_TEST_SUITE_P(EveryUpCard, DealerOutcomesTest,
                         ::testing::Combine(::testing::Range(1, 11), ::testing::Bool()));

TEST(DealerOutcomesBlackjackTest, FinalsLeaveOutTheHoleCardBlackjack) {
    Shoe shoe = {4, 4, 4, 4, 4, 4, 4, 4, 4, 16};
    --shoe[0];
    const auto finals = DealerOutcomes(1, false).Without21InTwo(shoe, 51);
    double sum = 0.0;
    for (double f : finals) sum += f;
    // A full deck less the ace leaves 51 cards, 16 of them tens that make a blackjack under the
    // ace, so the finals add to 35/51.
    EXPECT_NEAR(sum, 1.0 - 16.0 / 51.0, 1e-12);
}

}  // namespace
}  // namespace fw::test
