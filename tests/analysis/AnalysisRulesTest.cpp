/*
 * Table-driven checks of the analysis rules. One parameterised suite starts from a plain table,
 * changes some settings and checks what FromTableSettings makes of them. The other changes one
 * rule on a default AnalysisRules and asks MayDouble about a single hand. Each case's name becomes
 * its test name, so a failure names the setting or hand involved.
 */
#include <gtest/gtest.h>

#include <functional>

#include "analysis/AnalysisRules.h"
#include "settings/TableSettings.h"

namespace fw::test {
namespace {

// The baseline every conversion case edits. The PlainTable case expects it to give six decks, four
// hands, doubling on any total and peeking under ace and ten, with every optional rule off.
TableSettings PlainTable() {
    TableSettings settings;
    settings.NumDecks = 6;
    settings.SplitBase = 1;
    settings.NumSplits = 3;
    settings.DoubleDown = 1;
    settings.DealerPeeks = 2;
    settings.Surrender = 1;
    return settings;
}

// change edits a copy of the baseline before conversion. holds checks only the fields that case is
// about, except PlainTable, which checks them all.
struct ConversionCase {
    const char* name;
    std::function<void(TableSettings&)> change;
    std::function<bool(const AnalysisRules&)> holds;
};

// The split cases show each split adds one hand: 1 split gives 2 hands, the baseline's 3 give 4,
// and 4 give 5.
const ConversionCase kConversions[] = {
    {"PlainTable", [](TableSettings&) {},
     [](const AnalysisRules& r) {
         // Pins every field of the baseline conversion, including a 1.5 payout for blackjack, so a
         // changed default fails here even when the narrower cases still pass.
         return r.Decks == 6 && r.MaxHands == 4 && !r.SplitByIndex && r.DoubleTotals == AnalysisRules::DoubleOn::AnyTotal &&
                r.DealerPeeks == AnalysisRules::Peek::UnderAceAndTen && !r.LateSurrender && !r.DealerHitsSoft17 &&
                !r.DoubleAfterSplit && !r.DoubleSoft && !r.DoubleAnyNumberOfCards && !r.ResplitAces &&
                !r.DrawToSplitAces && !r.SixCardWin && !r.PlayerLosesTies && !r.BlackjackAutoWin &&
                r.BlackjackPays == 1.5;
     }},
    {"OneSplitMakesTwoHands", [](TableSettings& s) { s.NumSplits = 1; }, [](const AnalysisRules& r) { return r.MaxHands == 2; }},
    {"FourSplitsMakeFiveHands", [](TableSettings& s) { s.NumSplits = 4; }, [](const AnalysisRules& r) { return r.MaxHands == 5; }},
    {"SplitByIndex", [](TableSettings& s) { s.SplitBase = 2; }, [](const AnalysisRules& r) { return r.SplitByIndex; }},
    {"DoubleOn9To11", [](TableSettings& s) { s.DoubleDown = 2; },
     [](const AnalysisRules& r) { return r.DoubleTotals == AnalysisRules::DoubleOn::NineToEleven; }},
    {"DoubleOn10Or11", [](TableSettings& s) { s.DoubleDown = 3; },
     [](const AnalysisRules& r) { return r.DoubleTotals == AnalysisRules::DoubleOn::TenOrEleven; }},
    {"NeverPeeks", [](TableSettings& s) { s.DealerPeeks = 0; },
     [](const AnalysisRules& r) { return !r.PeeksUnder(1) && !r.PeeksUnder(10); }},
    {"PeeksUnderAceOnly", [](TableSettings& s) { s.DealerPeeks = 1; },
     [](const AnalysisRules& r) { return r.PeeksUnder(1) && !r.PeeksUnder(10) && !r.PeeksUnder(9); }},
    {"LateSurrender", [](TableSettings& s) { s.Surrender = 2; }, [](const AnalysisRules& r) { return r.LateSurrender; }},
    {"CheckBoxes",
     [](TableSettings& s) {
         // Sets every check-box setting to 1 at once; each one must turn on its own rule.
         s.HitSoft17 = s.DoubleDownAfterSplit = s.DoubleDownSoft = s.DoubleDownAnyNumber = 1;
         s.SixCardPlayerWin = s.PlayerLosesTie = s.PlayerBlackJackAutoWin = 1;
     },
     [](const AnalysisRules& r) {
         return r.DealerHitsSoft17 && r.DoubleAfterSplit && r.DoubleSoft && r.DoubleAnyNumberOfCards && r.SixCardWin &&
                r.PlayerLosesTies && r.BlackjackAutoWin;
     }},
    // The table gives each split ace one card and plays on, so without drawing no ace is resplit.
    {"ResplitAcesNeedsDrawing", [](TableSettings& s) { s.ResplitAces = 1; },
     [](const AnalysisRules& r) { return !r.ResplitAces && !r.DrawToSplitAces; }},
    {"ResplitAcesWithDrawing", [](TableSettings& s) { s.ResplitAces = s.DrawToSplitAce = 1; },
     [](const AnalysisRules& r) { return r.ResplitAces && r.DrawToSplitAces; }},
    {"DeckCountBelowOne", [](TableSettings& s) { s.NumDecks = 0; }, [](const AnalysisRules& r) { return r.Decks == 1; }},
    {"DeckCountAboveEight", [](TableSettings& s) { s.NumDecks = 12; }, [](const AnalysisRules& r) { return r.Decks == 8; }},
};

// Each instance receives one ConversionCase through GetParam.
class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, TakesTheTableRules) {
    TableSettings settings = PlainTable();
    GetParam().change(settings);
    // The conversion is the only code under test; the settings are edited in place just before it
    // runs.
    EXPECT_TRUE(GetParam().holds(AnalysisRules::FromTableSettings(settings)));
}

// The test name comes from the case name, so case names must stay unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(TableSettings, ConversionTest, ::testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.name); });

// One hand offered to MayDouble. The hard total counts aces as one: ace-eight is 9 and ace-six is
// 7. The other fields say whether the hand holds an ace, how many cards it has, whether it came
// from a split and from split aces, and the expected answer.
struct DoubleCase {
    const char* name;
    std::function<void(AnalysisRules&)> change;
    int hardTotal;
    bool hasAce;
    int cards;
    bool splitHand;
    bool splitAce;
    bool allowed;
};

// Each case starts from a default AnalysisRules, so the cases with no change pin the defaults: two
// cards totalling 12 may double, a third card may not, and a split ace without drawing may not.
const DoubleCase kDoubles[] = {
    {"AnyTwoCards", [](AnalysisRules&) {}, 12, false, 2, false, false, true},
    {"ThirdCardRefused", [](AnalysisRules&) {}, 11, false, 3, false, false, false},
    {"ThirdCardWithAnyNumber", [](AnalysisRules& r) { r.DoubleAnyNumberOfCards = true; }, 11, false, 3, false, false, true},
    {"NineTo11TakesHardNine", [](AnalysisRules& r) { r.DoubleTotals = AnalysisRules::DoubleOn::NineToEleven; }, 9, false, 2, false, false, true},
    {"NineTo11RefusesEight", [](AnalysisRules& r) { r.DoubleTotals = AnalysisRules::DoubleOn::NineToEleven; }, 8, false, 2, false, false, false},
    {"NineTo11TakesAceEightByHardTotal", [](AnalysisRules& r) { r.DoubleTotals = AnalysisRules::DoubleOn::NineToEleven; }, 9, true, 2, false, false, true},
    {"TenOr11RefusesNine", [](AnalysisRules& r) { r.DoubleTotals = AnalysisRules::DoubleOn::TenOrEleven; }, 9, false, 2, false, false, false},
    {"NoSoftDoubling", [](AnalysisRules& r) { r.DoubleSoft = false; }, 7, true, 2, false, false, false},
    {"NoDoubleAfterSplit", [](AnalysisRules& r) { r.DoubleAfterSplit = false; }, 11, false, 2, true, false, false},
    {"SplitAceWithoutDrawing", [](AnalysisRules&) {}, 7, true, 2, true, true, false},
    {"SplitAceDrawing", [](AnalysisRules& r) { r.DrawToSplitAces = true; }, 7, true, 2, true, true, true},
};

class MayDoubleTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(MayDoubleTest, FollowsTheTableChecks) {
    const DoubleCase& row = GetParam();
    AnalysisRules rules;
    // At most one rule is changed before asking, so each case isolates the check it is named
    // after.
    row.change(rules);
    // Arguments follow the struct's field order, and the expected answer is the last field.
    EXPECT_EQ(rules.MayDouble(row.hardTotal, row.hasAce, row.cards, row.splitHand, row.splitAce), row.allowed);
}

// Named by case, like the conversion suite, so a failing hand is named in the report.
INSTANTIATE_TEST_SUITE_P(Rules, MayDoubleTest, ::testing::ValuesIn(kDoubles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fw::test
