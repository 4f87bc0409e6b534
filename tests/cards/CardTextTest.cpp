/*
 * Checks that a card's text fields act as strings: they compare, join, stream and serve as set
 * keys. They hold at most 15 characters. The rank lookups map full and short names, matching case
 * exactly.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "cards/cCard.h"
#include "core/AppError.h"

using namespace fw;

TEST(CardText, ReadsAndWritesLikeAString) {
    cCard card = cCard::Make(12, 3, 38);
    EXPECT_EQ(card.Name, "Queen");
    EXPECT_EQ(card.AbsoluteIndex, std::string("38C"));
    EXPECT_EQ(card.Absolute, 38);
    EXPECT_NE(card.Name, "King");
    card.Name = std::string("King");
    EXPECT_EQ(card.Name, std::string_view("King"));
    const std::string text = "the " + card.Name + " of hearts, " + card.AbsoluteIndex + '.';
    EXPECT_EQ(text, "the King of hearts, 38C.");
    std::ostringstream out;
    out << card.Name;
    EXPECT_EQ(out.str(), "King");
    std::set<std::string> keys;
    keys.insert(card.AbsoluteIndex);
    EXPECT_EQ(keys.count("38C"), 1u);
    // CardText compares as text rather than by rank: "1" sorts before "9", so "10" is the lesser.
    EXPECT_LT(CardText("10"), CardText("9"));
}

TEST(CardText, RefusesATextLongerThanACardHolds) {
    cCard card;
    card.Name = "Fifteen chars!!";
    EXPECT_EQ(card.Name.size(), 15u);
    // A refused assignment throws and leaves the previous text in place.
    EXPECT_THROW(card.Name = "Sixteen chars!!!", AppError);
    EXPECT_EQ(card.Name, "Fifteen chars!!");
}

TEST(CardNames, MapRanksAndTheirShortForms) {
    const struct {
        const char* name;
        int rank;
    } rows[] = {{"Ace", 1}, {"A", 1}, {"2", 2}, {"10", 10}, {"T", 10}, {"Jack", 11}, {"J", 11},
                {"Queen", 12}, {"Q", 12}, {"King", 13}, {"K", 13}, {"1", 0}, {"ace", 0}, {"", 0}};
    for (const auto& row : rows) EXPECT_EQ(FaceValueNamed(row.name), row.rank) << row.name;
    // Ranks run 1 to 13, so 14 has no name; CardValueOf counts a jack as 10.
    EXPECT_THROW(CardNameOf(14), AppError);
    EXPECT_EQ(CardValueOf(11), 10);
}
