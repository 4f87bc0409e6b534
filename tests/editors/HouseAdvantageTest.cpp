/*
 * Checks AdvantageLine and HouseAdvantage on rule sets built from the defaults of a fresh main
 * settings file, each case changing a few fields through With. The parameterised table compares
 * the whole formatted line, sign, two integer digits and deck count included. Separate tests show
 * that rules outside the figure leave it unchanged, that losing ties subtracts exactly one at each
 * shoe size tried, and how FormatTwoDigitsTwoDecimals pads and rounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/HouseAdvantage.h"
#include "settings/TableSettings.h"

using namespace fw;

namespace {

// The rules of a fresh main settings file.
TableSettings DefaultRules(std::int16_t decks) {
    // Fields not set here, such as HitSoft17 and PlayerLosesTie, keep the TableSettings defaults
    // that the cases below then change.
    TableSettings s;
    s.NumDecks = decks;
    s.SplitBase = 2;
    s.NumSplits = 4;
    s.DoubleDown = 1;
    s.DealerPeeks = 1;
    s.Surrender = 1;
    s.Sidebet = 1;
    s.DoubleDownAfterSplit = 1;
    s.DoubleDownSoft = 1;
    s.ResplitAces = 1;
    s.Insurance = 1;
    return s;
}

struct AdvantageCase {
    const char* name;
    TableSettings rules;
    const char* line;
};

// Takes the rules by value, so each case changes its own copy; a lambda without captures converts
// to this function pointer.
TableSettings With(TableSettings s, void (*change)(TableSettings&)) {
    change(s);
    return s;
}

class AdvantageLineTest : public ::testing::TestWithParam<AdvantageCase> {};

// Compares the whole string, so a change in rounding, padding, sign or wording fails it.
TEST_P(AdvantageLineTest, ShowsTheFigureWorkedOutStepByStep) {
    EXPECT_EQ(AdvantageLine(GetParam().rules), GetParam().line);
}

// The figures below were worked out by hand from the published steps.
INSTANTIATE_TEST_SUITE_P(
    Rules, AdvantageLineTest,
    ::testing::Values(AdvantageCase{"FreshRulesOneDeck", DefaultRules(1), "Advantage: 00.32 (1 Decks)"},
                      AdvantageCase{"FreshRulesSixDecks", DefaultRules(6), "Advantage: -00.21 (6 Decks)"},
                      AdvantageCase{"SixDecksTenOrElevenSoft17Surrender",
                                    With(DefaultRules(6),
                                         [](TableSettings& s) {
                                             // Together these three changes move six decks from
                                             // -0.21 to -0.46, a net -0.25.
                                             s.DoubleDown = 3;
                                             s.HitSoft17 = 1;
                                             s.Surrender = 2;
                                         }),
                                    "Advantage: -00.46 (6 Decks)"},
                      // -0.34 + 0.14 + 0.04 + 0.14
                      AdvantageCase{"FreshRulesTwoDecks", DefaultRules(2), "Advantage: -00.02 (2 Decks)"},
                      // -0.5 + 0.14 + 0.05 + 0.14 - 1
                      AdvantageCase{"FourDecksTiesLost",
                                    With(DefaultRules(4), [](TableSettings& s) { s.PlayerLosesTie = 1; }),
                                    "Advantage: -01.17 (4 Decks)"},
                      // -0.57 - 0.06 - 0.28 + 0.09 - 0.2 + 0.14 + 0.17 + 0.22 + 0.2
                      AdvantageCase{"EightDecksEveryOddRule",
                                    With(DefaultRules(8),
                                         [](TableSettings& s) {
                                             // Every rule departs from the defaults; the sum in
                                             // the comment above steps -0.63, -0.91, -0.82, -1.02,
                                             // -0.88, -0.71, -0.49 and ends at -0.29.
                                             s.NumSplits = 1;
                                             s.DoubleDown = 2;
                                             s.Surrender = 2;
                                             s.DoubleDownAfterSplit = 0;
                                             s.HitSoft17 = 1;
                                             s.ResplitAces = 0;
                                             s.DrawToSplitAce = 1;
                                             s.SixCardPlayerWin = 1;
                                             s.DoubleDownAnyNumber = 1;
                                             s.DoubleDownSoft = 0;
                                             s.PlayerBlackJackAutoWin = 1;
                                         }),
                                    "Advantage: -00.29 (8 Decks)"},
                      // 0.01 + 0.02 + 0.14 + 0.03 + 0.14 + 0.17 + 0.22 + 0.14 + 0.2
                      AdvantageCase{"OneDeckEveryGoodRule",
                                    With(DefaultRules(1),
                                         [](TableSettings& s) {
                                             // The five changes add 0.75 to the single-deck 0.32,
                                             // giving 1.07.
                                             s.Surrender = 2;
                                             s.DrawToSplitAce = 1;
                                             s.SixCardPlayerWin = 1;
                                             s.DoubleDownAnyNumber = 1;
                                             s.PlayerBlackJackAutoWin = 1;
                                         }),
                                    "Advantage: 01.07 (1 Decks)"},
                      // 0.01 - 0.02 - 0.14
                      AdvantageCase{"OneDeckOneSplitTenOrElevenOnly",
                                    With(DefaultRules(1),
                                         [](TableSettings& s) {
                                             // Four rules switched off and one split allowed take
                                             // one deck from 0.32 to -0.15.
                                             s.NumSplits = 1;
                                             s.DoubleDown = 3;
                                             s.DoubleDownAfterSplit = 0;
                                             s.DoubleDownSoft = 0;
                                             s.ResplitAces = 0;
                                         }),
                                    "Advantage: -00.15 (1 Decks)"},
                      // -0.55 - 0.06 + 0.09: splits once, late surrender, nothing else.
                      AdvantageCase{"SixDecksBareWithSurrender",
                                    With(DefaultRules(6),
                                         [](TableSettings& s) {
                                             // The same bare rules as the one-deck case, but with
                                             // late surrender added back.
                                             s.NumSplits = 1;
                                             s.Surrender = 2;
                                             s.DoubleDownAfterSplit = 0;
                                             s.DoubleDownSoft = 0;
                                             s.ResplitAces = 0;
                                         }),
                                    "Advantage: -00.52 (6 Decks)"},
                      // A shoe size the table does not offer reads the single-deck figures.
                      AdvantageCase{"UnofferedDeckCount", DefaultRules(3), "Advantage: 00.32 (3 Decks)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HouseAdvantageTest, RulesOutsideTheFigureChangeNothing) {
    // The same figure is expected exactly, so DealerPeeks, SplitBase, Sidebet, Insurance and
    // NumSplits going from 4 to 2 all leave it unchanged, while the cases above that drop
    // NumSplits to 1 do move it.
    const float base = HouseAdvantage(DefaultRules(6));
    TableSettings other = DefaultRules(6);
    other.DealerPeeks = 0;
    other.SplitBase = 1;
    other.Sidebet = 3;
    other.Insurance = 0;
    other.NumSplits = 2;
    EXPECT_EQ(HouseAdvantage(other), base);
}

TEST(HouseAdvantageTest, LosingTiesLowersTheLineByExactlyOne) {
    // Repeats the check at 1, 2, 4, 6 and 8 decks, the sizes the table cases use.
    for (std::int16_t decks : {1, 2, 4, 6, 8}) {
        TableSettings rules = DefaultRules(decks);
        // Kept as double and compared with a 1e-6 tolerance because the step of one passes through
        // floating-point arithmetic.
        const double before = HouseAdvantage(rules);
        rules.PlayerLosesTie = 1;
        EXPECT_NEAR(HouseAdvantage(rules), before - 1.0, 1e-6) << decks << " decks";
    }
}

TEST(HouseAdvantageTest, FormatsWithTwoIntegerDigitsAndTwoDecimals) {
    // At least two integer digits with a leading zero, sign kept for -0.21, more digits when
    // needed (123.456 to "123.46"), 0.005 rounding up to "00.01", and -0.004 rounding to zero and
    // losing its sign.
    EXPECT_EQ(FormatTwoDigitsTwoDecimals(0.32), "00.32");
    EXPECT_EQ(FormatTwoDigitsTwoDecimals(-0.21), "-00.21");
    EXPECT_EQ(FormatTwoDigitsTwoDecimals(12.5), "12.50");
    EXPECT_EQ(FormatTwoDigitsTwoDecimals(123.456), "123.46");
    EXPECT_EQ(FormatTwoDigitsTwoDecimals(-0.004), "00.00");
    EXPECT_EQ(FormatTwoDigitsTwoDecimals(0.005), "00.01");
}

}  // namespace
