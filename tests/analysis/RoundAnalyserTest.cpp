/*
 * Tests RoundAnalyser on how single rule changes move the best-play advantage: peeking, surrender,
 * blackjack payouts and rules that favour the player. It also checks that stored strategies and
 * cells agree with fresh computation, that a cancel callback stops every computation, and that
 * deck counts and card values outside range are handled. The HandValues tests look at hands of
 * more than two cards, including a hit value rebuilt by hand from card counts.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include "AnalysisFixtures.h"
#include "analysis/RoundAnalyser.h"

namespace fw::test {
namespace {

// Dereferences the result unchecked, so callers rely on a computation with no cancel callback
// always giving a value.
double BestPlay(const AnalysisRules& rules) { return *RoundAnalyser(rules).BestPlayAdvantage(); }

// Chances of the player's natural, and of it meeting a dealer blackjack, from first principles.
struct NaturalChances {
    double natural;
    double againstBlackjack;
};

// The natural's chance is 2·aces·tens/(n(n−1)) over ordered draws; for one deck that is 128/2652,
// about 0.0483.
NaturalChances Naturals(int decks) {
    const double n = 52.0 * decks, aces = 4.0 * decks, tens = 16.0 * decks;
    // The dealer's ace is dealt first, then the player's ace and ten in either order, then a ten
    // as the hole card; underTen swaps the roles of aces and tens.
    const double underAce = aces / n * (2.0 * (aces - 1) / (n - 1) * tens / (n - 2)) * (tens - 1) / (n - 3);
    const double underTen = tens / n * (2.0 * aces / (n - 1) * (tens - 1) / (n - 2)) * (aces - 1) / (n - 3);
    return {2.0 * aces * tens / (n * (n - 1)), underAce + underTen};
}

TEST(RoundAnalyserTest, UnpeekedBlackjackCostsOnlyTheOpeningBetSoPlayIsUnchanged) {
    // Doubled and split stakes come back against an unpeeked blackjack, so without
    // surrender the game is worth exactly what the peeked game is.
    for (AnalysisRules::Peek peek : {AnalysisRules::Peek::Never, AnalysisRules::Peek::UnderAce}) {
        // The rules are rebuilt on each pass, so each peek setting is compared with the same
        // peeked figure.
        AnalysisRules rules = PublishedBase(2);
        rules.DealerHitsSoft17 = true;
        const double peeked = BestPlay(rules);
        rules.DealerPeeks = peek;
        EXPECT_NEAR(BestPlay(rules), peeked, 1e-12);
    }
}

TEST(RoundAnalyserTest, SurrenderBeforeAnUnpeekedBlackjackKeepsHalfTheBet) {
    AnalysisRules rules = PublishedBase(6);
    rules.LateSurrender = true;
    const PlayValues peeked = *RoundAnalyser(rules).StartingHand(10, 6, 10);
    rules.DealerPeeks = AnalysisRules::Peek::Never;
    const PlayValues unpeeked = *RoundAnalyser(rules).StartingHand(10, 6, 10);
    // Surrender is worth exactly half a bet whether or not the dealer peeks, so an unpeeked
    // blackjack does not reach the surrendered hand.
    EXPECT_DOUBLE_EQ(peeked.Of(Play::Surrender), -0.5);
    EXPECT_DOUBLE_EQ(unpeeked.Of(Play::Surrender), -0.5);
    // Standing now also meets the dealer's blackjacks.
    EXPECT_LT(unpeeked.Of(Play::Stand), peeked.Of(Play::Stand) - 0.03);
}

TEST(RoundAnalyserTest, BlackjackPayoutsMoveTheEdgeByTheNaturalsTheyPay) {
    const AnalysisRules base = PublishedBase(2);
    const double plain = BestPlay(base);
    const NaturalChances chances = Naturals(2);

    AnalysisRules autoWin = base;
    autoWin.BlackjackAutoWin = true;
    // With auto-win, a natural that meets a dealer blackjack pays 1.5 instead of pushing, so the
    // edge rises by 1.5 times that chance.
    EXPECT_NEAR(BestPlay(autoWin) - plain, 1.5 * chances.againstBlackjack, 1e-12);

    AnalysisRules sixToFive = base;
    sixToFive.BlackjackPays = 1.2;
    // Paying 1.2 instead of 1.5 loses 0.3 on each natural the dealer does not match.
    EXPECT_NEAR(BestPlay(sixToFive) - plain, -0.3 * (chances.natural - chances.againstBlackjack), 1e-12);
}

struct LooserRule {
    const char* name;
    std::function<void(AnalysisRules&)> loosen;
};

// Each entry changes one rule of TightRules in the player's favour.
const LooserRule kLooserRules[] = {
    {"DoubleAfterSplit", [](AnalysisRules& r) { r.DoubleAfterSplit = true; }},
    {"DoubleSoft", [](AnalysisRules& r) { r.DoubleSoft = true; }},
    {"DoubleAnyNumber", [](AnalysisRules& r) { r.DoubleAnyNumberOfCards = true; }},
    {"DoubleAnyTotal", [](AnalysisRules& r) { r.DoubleTotals = AnalysisRules::DoubleOn::AnyTotal; }},
    {"DoubleNineToEleven", [](AnalysisRules& r) { r.DoubleTotals = AnalysisRules::DoubleOn::NineToEleven; }},
    {"MoreHands", [](AnalysisRules& r) { r.MaxHands = 5; }},
    {"ResplitAces", [](AnalysisRules& r) { r.ResplitAces = true; }},
    {"DrawToSplitAces", [](AnalysisRules& r) { r.DrawToSplitAces = true; }},
    {"LateSurrender", [](AnalysisRules& r) { r.LateSurrender = true; }},
    {"SixCardWin", [](AnalysisRules& r) { r.SixCardWin = true; }},
    {"SplitTensByValue", [](AnalysisRules& r) { r.SplitByIndex = false; }},
    {"StandsOnSoft17", [](AnalysisRules& r) { r.DealerHitsSoft17 = false; }},
    {"TiesPush", [](AnalysisRules& r) { r.PlayerLosesTies = false; }},
};

class LooserRuleTest : public ::testing::TestWithParam<LooserRule> {};

AnalysisRules TightRules() {
    AnalysisRules tight = PublishedBase(1);
    tight.DoubleAfterSplit = false;
    tight.DoubleSoft = false;
    tight.DoubleTotals = AnalysisRules::DoubleOn::TenOrEleven;
    tight.MaxHands = 2;
    tight.SplitByIndex = true;
    tight.DealerHitsSoft17 = true;
    tight.PlayerLosesTies = true;
    return tight;
}

TEST_P(LooserRuleTest, NeverLowersTheBestPlayAdvantage) {
    // Static, so the tight figure is computed once and shared by every parameter.
    static const double tight = BestPlay(TightRules());
    AnalysisRules loose = TightRules();
    GetParam().loosen(loose);
    // The 1e-12 allows for rounding when a change leaves the game's value as it was.
    EXPECT_GE(BestPlay(loose), tight - 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Rules, LooserRuleTest, ::testing::ValuesIn(kLooserRules),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundAnalyserTest, StrategiesInTheResultPlayToTheirAdvantages) {
    AnalysisRules rules = PublishedBase(2);
    rules.LateSurrender = true;
    const AnalysisResult& result = AnalysisOf("TwoDecksLateSurrender", rules);
    const RoundAnalyser analyser(rules);
    // Replaying each stored strategy through a separate analyser must reproduce the advantage
    // stored beside it.
    EXPECT_NEAR(*analyser.AdvantageWith(result.ComputedStrategy), result.ComputedStrategyAdvantage, 1e-12);
    EXPECT_NEAR(*analyser.AdvantageWith(result.TotalDependentStrategy), result.TotalDependentAdvantage, 1e-12);
    EXPECT_NEAR(*analyser.BestPlayAdvantage(), result.OptimalAdvantage, 1e-12);
}

TEST(RoundAnalyserTest, CellsHoldTheValuesOfTheirHands) {
    const AnalysisRules rules = PublishedBase(2);
    const AnalysisResult& result = AnalysisOf("DoubleDeckDas", rules);
    const RoundAnalyser analyser(rules);
    const PlayValues softEighteenVsAce = *analyser.StartingHand(1, 7, 1);
    // The soft-18 cell's hit value must equal A-7 against an ace computed afresh.
    const PlayValues& cell = result.Cell(StrategyGrid::Soft, StrategyCells::Index(StrategyCells::SoftRow(18), 10));
    EXPECT_DOUBLE_EQ(cell.Of(Play::Hit), softEighteenVsAce.Of(Play::Hit));
    // A pair of aces in the soft grid is the hand that may not be split.
    const PlayValues& aces = result.Cell(StrategyGrid::Soft, StrategyCells::Index(StrategyCells::SoftRow(12), 5));
    EXPECT_FALSE(aces.Has(Play::Split));
    // A-A in the pairs grid does keep the split.
    EXPECT_TRUE(result.Cell(StrategyGrid::Pairs, StrategyCells::Index(StrategyCells::PairRow(1), 5)).Has(Play::Split));
}

// The callback asks to cancel from its fourth call on. The count is shared, so BestPlayAdvantage
// meets a cancel at its first poll.
TEST(RoundAnalyserTest, CancelledComputationGivesNoResult) {
    std::atomic<int> asked{0};
    const RoundAnalyser analyser(PublishedBase(6), [&] { return ++asked > 3; });
    EXPECT_FALSE(analyser.Analyse());
    EXPECT_FALSE(analyser.BestPlayAdvantage());
    EXPECT_GT(asked.load(), 3);
}

}  // namespace
}  // namespace fw::test

namespace fw::test {
namespace {

TEST(RoundAnalyserLimitsTest, DeckCountsOutsideTheShoeRangeTakeTheNearestLimit) {
    AnalysisRules none = PublishedBase(0);
    // Zero decks must give the same best-play figure as one deck.
    EXPECT_DOUBLE_EQ(*RoundAnalyser(none).BestPlayAdvantage(), *RoundAnalyser(PublishedBase(1)).BestPlayAdvantage());
}

}  // namespace
}  // namespace fw::test

namespace fw::test {
namespace {

TEST(HandValuesTest, ThreeCardSixteenAgainstTenStandsWhereTwoCardsHit) {
    const RoundAnalyser analyser(PublishedBase(6));
    // The two hands share the hard total 16 but differ in cards, so their values differ.
    const PlayValues twoCards = *analyser.HandValues({10, 6}, false, 10);
    const PlayValues threeCards = *analyser.HandValues({4, 4, 8}, false, 10);
    EXPECT_GT(twoCards.Of(Play::Hit), twoCards.Of(Play::Stand));
    EXPECT_GT(threeCards.Of(Play::Stand), threeCards.Of(Play::Hit));
    // Doubling and surrender are offered only on two cards, so a three-card hand has neither.
    EXPECT_FALSE(threeCards.Has(Play::Double));
    EXPECT_FALSE(threeCards.Has(Play::Surrender));
}

TEST(HandValuesTest, HitValueIsTheChanceWeightedBestOfTheNextHands) {
    // Hitting a three-card soft 17 against a 6 is worth the chance-weighted average of the
    // best plays of the four-card hands it leads to, card removal included.
    AnalysisRules rules = PublishedBase(1);
    rules.DealerPeeks = AnalysisRules::Peek::Never;
    const RoundAnalyser analyser(rules);
    const PlayValues start = *analyser.HandValues({1, 2, 4}, false, 6);  // soft 17, three cards
    double expected = 0.0;
    std::array<int, 10> left = {4, 4, 4, 4, 4, 3, 4, 4, 4, 16};  // one deck less A, 2, 4 and the 6
    left[0] -= 1;
    left[1] -= 1;
    left[3] -= 1;
    int cards = 0;
    // 52 cards less the 6, ace, 2 and 4 leave 48.
    for (int n : left) cards += n;
    for (int v = 1; v <= 10; ++v) {
        const PlayValues next = *analyser.HandValues({1, 2, 4, v}, false, 6);
        double best = next.Of(Play::Stand);
        // Stand is always read, but hit may be absent from a four-card hand, so the best play is
        // taken only over plays that are present.
        if (next.Has(Play::Hit)) best = std::max(best, next.Of(Play::Hit));
        // Each next card is weighted by its count left; a ten adds 16/48 of its best value.
        expected += left[v - 1] * best / cards;
    }
    EXPECT_NEAR(start.Of(Play::Hit), expected, 1e-12);
}

TEST(HandValuesTest, SplitAcesWithoutDrawingOnlyStand) {
    // The true flag marks a split-ace hand. Under these rules such a hand may not draw, so only
    // stand is left.
    const PlayValues ace = *RoundAnalyser(PublishedBase(6)).HandValues({1, 5}, true, 7);
    EXPECT_TRUE(ace.Has(Play::Stand));
    EXPECT_FALSE(ace.Has(Play::Hit));
    EXPECT_FALSE(ace.Has(Play::Double));
}

}  // namespace
}  // namespace fw::test

namespace fw::test {
namespace {

// Card values must lie in 1 to 10 and a hand must hold at least one card. Otherwise there is no
// answer.
TEST(HandValuesTest, ValuesOutsideTheCardsGiveNoAnswer) {
    const RoundAnalyser analyser(PublishedBase(1));
    EXPECT_FALSE(analyser.StartingHand(0, 5, 6));
    EXPECT_FALSE(analyser.StartingHand(5, 11, 6));
    EXPECT_FALSE(analyser.StartingHand(5, 5, 11));
    EXPECT_FALSE(analyser.HandValues({}, false, 6));
    EXPECT_FALSE(analyser.HandValues({2, 3, 12}, false, 6));
}

}  // namespace
}  // namespace fw::test
