/*
 * Checks ShufflePointFromText, which maps a shuffle-point setting text and a deck count to the
 * card count at which the shoe reshuffles and to a marker x on a bar of given width. It also
 * checks that cDeck::Init applies both to the shoe and to the view, and that an unknown text
 * changes neither.
 */
#include <gtest/gtest.h>

#include "cards/ShufflePointTable.h"
#include "cards/cDeck.h"
#include "CardsTable.h"

using namespace fw;

namespace {

// points[d] belongs to kDecks[d]; markerIn109 is the marker x on a bar 109 pixels wide.
struct ShufflePointRow {
    const char* text;
    int points[5];  // for 1, 2, 4, 6 and 8 decks
    int markerIn109;
};

// Card numbers round halves to even (1 deck, 1/8: 6.5 -> 6); so does the marker (54.5 -> 54).
const ShufflePointRow kRows[] = {
    {"After Every Round", {-1, -1, -1, -1, -1}, 109},
    {"1/2 Cards Remaining", {26, 52, 104, 156, 208}, 54},
    {"1/3 Cards Remaining", {17, 35, 69, 104, 139}, 36},
    {"1/4 Cards Remaining", {13, 26, 52, 78, 104}, 27},
    {"1/6 Cards Remaining", {9, 17, 35, 52, 69}, 18},
    {"1/8 Cards Remaining", {6, 13, 26, 39, 52}, 14},
    {"0 Cards Remaining", {0, 0, 0, 0, 0}, 0},
};
const std::int16_t kDecks[] = {1, 2, 4, 6, 8};

// Worked case: "1/3 Cards Remaining" with 2 decks gives 104 / 3 = 34.67, so 35; the marker gives
// 109 / 3 = 36.33, so 36. The marker does not depend on the deck count.
TEST(ShufflePointTable, GivesThePointForEveryTextAndDeckCount) {
    for (const auto& row : kRows) {
        for (int d = 0; d < 5; ++d) {
            auto setting = ShufflePointFromText(row.text, kDecks[d], 109);
            ASSERT_TRUE(setting) << row.text;
            EXPECT_EQ(setting->ShufflePoint, row.points[d]) << row.text << " with " << kDecks[d] << " decks";
            EXPECT_EQ(setting->MarkerX, row.markerIn109) << row.text;
        }
    }
}

// Matching is exact: an empty text, a fraction not in the table, other letter case and a leading
// space all give an empty result.
TEST(ShufflePointTable, KnowsNoOtherText) {
    for (const char* text : {"", "1/5 Cards Remaining", "after every round", " 1/2 Cards Remaining"})
        EXPECT_FALSE(ShufflePointFromText(text, 1, 109)) << '"' << text << '"';
}

// Each Init(6) rereads ShufflePointText, so one shoe goes through every row and is compared with
// the six-deck column.
TEST(ShufflePointTable, BuildingAShoeSetsThePointAndTheMarker) {
    test::CardsTable table;
    table.view.barWidth = 109;
    cDeck shoe(table.context, table.display);
    for (const auto& row : kRows) {
        table.settings.ShufflePointText = row.text;
        shoe.Init(6);
        EXPECT_EQ(shoe.ShufflePoint(), row.points[3]) << row.text;
        EXPECT_EQ(table.view.markerX, row.markerIn109) << row.text;
    }
}

// A 2-deck shoe at 1/3 sets point 35 and marker 36. The later Init(8) with an unknown text keeps
// both and sends no SetShufflePointMarker to the view. Clearing the calls first leaves only those
// from the second Init to check.
TEST(ShufflePointTable, AnUnknownTextLeavesTheLastShoesPointAndMarker) {
    test::CardsTable table;
    table.view.barWidth = 109;
    cDeck shoe(table.context, table.display);
    table.settings.ShufflePointText = "1/3 Cards Remaining";
    shoe.Init(2);
    table.view.calls.clear();
    table.settings.ShufflePointText = "Whenever";
    shoe.Init(8);
    EXPECT_EQ(shoe.ShufflePoint(), 35);
    EXPECT_EQ(table.view.markerX, 36);
    // rfind with position 0 is a starts-with test.
    for (const auto& call : table.view.calls) EXPECT_NE(call.rfind("SetShufflePointMarker", 0), 0u) << call;
}

}  // namespace
