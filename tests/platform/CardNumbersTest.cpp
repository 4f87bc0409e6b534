/*
 * Checks the mapping from card numbers 1 to 52 to deck picture names and to face and suit. Each
 * suit holds 13 numbers, in the order club, diamond, heart, spade, with faces 1 to 10 by number
 * and 11 to 13 named jack, queen and king. Numbers outside 1 to 52 give an empty name or no
 * identity.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/CardNumbers.h"

namespace fw {
namespace {

struct ElementRow {
    int card;
    const char* element;
};

class CardElementIdTest : public ::testing::TestWithParam<ElementRow> {};

TEST_P(CardElementIdTest, NamesTheDeckPictureOfTheCard) {
    EXPECT_EQ(CardElementId(GetParam().card), GetParam().element);
}

// For example, 46 is (4 − 1) × 13 + 7, the 7 of spades, and 25 is 13 + 12, the queen of diamonds.
INSTANTIATE_TEST_SUITE_P(Cards, CardElementIdTest,
                         ::testing::Values(ElementRow{1, "1_club"}, ElementRow{10, "10_club"},
                                           ElementRow{11, "jack_club"}, ElementRow{13, "king_club"},
                                           ElementRow{14, "1_diamond"}, ElementRow{25, "queen_diamond"},
                                           ElementRow{27, "1_heart"}, ElementRow{39, "king_heart"},
                                           ElementRow{40, "1_spade"}, ElementRow{46, "7_spade"},
                                           ElementRow{52, "king_spade"}, ElementRow{0, ""},
                                           ElementRow{53, ""}, ElementRow{-1, ""}));

TEST(CardIdentityTest, EveryCardNumberIsOneDistinctFaceAndSuit) {
    std::set<std::pair<int, int>> seen;
    for (int card = 1; card <= 52; ++card) {
        const auto identity = IdentifyCard(card);
        ASSERT_TRUE(identity.has_value()) << card;
        EXPECT_EQ((identity->suit - 1) * 13 + identity->face, card);
        seen.insert({identity->face, identity->suit});
    }
    // 52 distinct pairs show that no two numbers share a face and suit.
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_FALSE(IdentifyCard(0).has_value());
    EXPECT_FALSE(IdentifyCard(53).has_value());
}

}  // namespace
}  // namespace fw
