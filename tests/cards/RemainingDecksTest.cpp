/*
 * Checks RemainingDecksFor, which turns a count of cards left into a deck estimate, and
 * RemainingDecks, which reads that count from a cDeck shoe and reports an error when it is given
 * none.
 */
#include <gtest/gtest.h>

#include "cards/RemainingDecks.h"
#include "cards/cDeck.h"
#include "core/AppError.h"
#include "CardsTable.h"
#include "doubles/ErrorRecorder.h"

using namespace fw;

namespace {

struct DecksRow {
    int cards;
    double decks;
};

// Worked bands: below 104 cards the estimate climbs in quarters from 0.25. From 104 to 311 it
// moves in halves, so 121 cards (two decks and 17) stays 2.0 while 122 (two and 18) gives 2.5.
// From 312 it takes whole decks, so 337 (six and 25) stays 6 while 338 (six and 26, a half) gives
// 7.
const DecksRow kRows[] = {
    // Under two decks: quarters, never whole.
    {0, 0.25},    {18, 0.25},  {19, 0.5},   {32, 0.5},   {33, 0.75},  {46, 0.75},  {47, 1.0},
    {52, 1.25},   {70, 1.25},  {71, 1.5},   {84, 1.5},   {85, 1.75},  {98, 1.75},  {99, 2.0},
    // From two to six: halves (f = 17/52 = .33, 18/52 = .35, 34/52 = .65, 35/52 = .67).
    {104, 2.0},   {121, 2.0},  {122, 2.5},  {130, 2.5},  {138, 2.5},  {139, 3.0},  {156, 3.0},
    {225, 4.0},   {226, 4.5},  {242, 4.5},  {294, 5.5},  {295, 6.0},  {311, 6.0},
    // Six and more: the nearest whole deck, halves up.
    {312, 6.0},   {337, 6.0},  {338, 7.0},  {364, 7.0},  {389, 7.0},  {390, 8.0},  {416, 8.0},
};

TEST(RemainingDecks, EstimatesDecksAsAPlayerWouldByEye) {
    for (const auto& row : kRows)
        EXPECT_DOUBLE_EQ(RemainingDecksFor(row.cards), row.decks) << row.cards << " cards";
}

// Four decks are 208 cards, and dealing 78 leaves 130, which the table puts at 2.5. Both the
// reference and the pointer forms are exercised.
TEST(RemainingDecks, ReadsTheShoesCardsRemaining) {
    test::CardsTable table;
    cDeck shoe(table.context, table.display);
    shoe.Init(4);
    EXPECT_DOUBLE_EQ(RemainingDecks(shoe), 4.0);
    for (int i = 0; i < 78; ++i) shoe.Deal(10, 10, 1);
    EXPECT_DOUBLE_EQ(RemainingDecks(&shoe), 2.5);
}

// A null shoe gives 0.0 and exactly one kObjectNotSet report under the label
// "theGame.RemainingDecks".
TEST(RemainingDecks, WithoutAShoeReportsAndGivesZero) {
    test::ErrorRecorder errors;
    EXPECT_EQ(RemainingDecks(nullptr), 0.0);
    ASSERT_EQ(errors.Labels(), std::vector<std::string>{"theGame.RemainingDecks"});
    EXPECT_EQ(errors.reports[0].error.number, kObjectNotSet);
}

}  // namespace
