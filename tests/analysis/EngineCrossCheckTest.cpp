#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/EngineAutoPlayer.h"
#include "analysis/EngineCrossCheck.h"
#include "analysis/RoundAnalyser.h"
#include "analysis/RunningMean.h"
#include "settings/TableSettings.h"

namespace fw::test {
namespace {

// Few enough rounds to run in a second or two, many enough to see a gross fault.
constexpr std::int64_t kRounds = 40000;
constexpr std::uint64_t kSeed = 20261213;

// Dealer peeks under aces and tens, doubles on any two cards and after splits, splits
// to four hands by value, one card to each split ace, 3 to 2, insurance offered.
TableSettings House(int decks, bool hitsSoft17, bool lateSurrender) {
    TableSettings s;
    s.NumDecks = static_cast<std::int16_t>(decks);
    s.SplitBase = 1;
    s.NumSplits = 3;
    s.DoubleDown = 1;
    s.DealerPeeks = 2;
    s.Surrender = lateSurrender ? 2 : 1;
    s.DoubleDownAfterSplit = 1;
    s.DoubleDownSoft = 1;
    s.HitSoft17 = hitsSoft17 ? 1 : 0;
    s.Insurance = 1;
    return s;
}

struct RuleCase {
    std::string name;
    TableSettings rules;
};

TableSettings Changed(TableSettings rules, void (*change)(TableSettings&)) {
    change(rules);
    return rules;
}

class EngineAgreesWithAnalyser : public ::testing::TestWithParam<RuleCase> {};

TEST_P(EngineAgreesWithAnalyser, WithinThreeStandardErrors) {
    auto check = EngineCrossCheck::WithComputedStrategy(GetParam().rules, kSeed);
    ASSERT_TRUE(check);
    check->Play(kRounds);
    const EngineCrossCheck::Figures figures = check->Results();
    EXPECT_EQ(figures.Rounds, kRounds);
    EXPECT_EQ(figures.RefusedPlays, 0) << "the engine refused plays the analyser's rules allow";
    EXPECT_EQ(figures.StuckRounds, 0);
    EXPECT_LT(std::abs(figures.ZScore()), 3.0)
        << "engine mean " << figures.Mean << " +- " << figures.StandardError << ", analysed " << figures.Analysed;
}

INSTANTIATE_TEST_SUITE_P(
    RuleSets, EngineAgreesWithAnalyser,
    ::testing::Values(
        RuleCase{"SixDecksS17DasLateSurrender", House(6, false, true)},
        RuleCase{"OneDeckH17", House(1, true, false)},
        RuleCase{"TwoDecksS17NeverPeeksSurrender",
                 Changed(House(2, false, true), [](TableSettings& s) { s.DealerPeeks = 0; })},
        RuleCase{"TwoDecksSixCardsDoubleAnyDrawResplitAces", Changed(House(2, false, false), [](TableSettings& s) {
                     s.SixCardPlayerWin = 1;
                     s.DoubleDownAnyNumber = 1;
                     s.DrawToSplitAce = 1;
                     s.ResplitAces = 1;
                 })},
        RuleCase{"OneDeckSplitByNameNoDasTiesLostAutoWin", Changed(House(1, false, false), [](TableSettings& s) {
                     s.SplitBase = 2;
                     s.DoubleDownAfterSplit = 0;
                     s.PlayerLosesTie = 1;
                     s.PlayerBlackJackAutoWin = 1;
                 })}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST(EngineCrossCheckTest, TheComputedFigureIsTheAdvantageOfTheTablePlayed) {
    // The check compares the engine with the analysis's own figure for its table; that
    // figure must be what the analyser gives for the table when asked about it alone.
    const TableSettings rules = House(1, true, false);
    const RoundAnalyser analyser(AnalysisRules::FromTableSettings(rules));
    const AnalysisResult analysis = *analyser.Analyse();
    EXPECT_NEAR(*analyser.AdvantageWith(analysis.TotalDependentStrategy), analysis.TotalDependentAdvantage, 1e-12);
}

TEST(EngineCrossCheckTest, TellsATableThatLosesTiesFromOneThatPushesThem) {
    // The check must see a settlement fault: here the engine takes ties while the
    // analyser is told they push, which moves the mean by the share of tied hands.
    const TableSettings pushes = House(6, false, true);
    const TableSettings loses = Changed(pushes, [](TableSettings& s) { s.PlayerLosesTie = 1; });
    const AnalysisResult analysis = *RoundAnalyser(AnalysisRules::FromTableSettings(pushes)).Analyse();
    EngineAutoPlayer player(loses, analysis.TotalDependentStrategy, kSeed);
    RunningMean results;
    for (int i = 0; i < 20000; ++i) results.Add(player.PlayRound());
    const double z = (results.Mean() - analysis.TotalDependentAdvantage) / results.StandardError();
    EXPECT_LT(z, -5.0);
}

TEST(EngineCrossCheckTest, TheSameSeedPlaysTheSameRounds) {
    const TableSettings rules = House(2, true, true);
    const AnalysisResult analysis = *RoundAnalyser(AnalysisRules::FromTableSettings(rules)).Analyse();
    EngineAutoPlayer first(rules, analysis.ComputedStrategy, 7);
    EngineAutoPlayer second(rules, analysis.ComputedStrategy, 7);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(first.PlayRound(), second.PlayRound()) << "round " << i;
}

TEST(RunningMeanTest, GivesTheSampleMeanAndItsStandardError) {
    RunningMean mean;
    for (double value : {1.0, 2.0, 3.0, 4.0}) mean.Add(value);
    EXPECT_EQ(mean.Count(), 4);
    EXPECT_DOUBLE_EQ(mean.Mean(), 2.5);
    // Sample variance 5/3, over four results.
    EXPECT_NEAR(mean.StandardError(), std::sqrt(5.0 / 3.0 / 4.0), 1e-12);
}

TEST(RunningMeanTest, HasNoErrorBeforeTwoResults) {
    RunningMean mean;
    EXPECT_EQ(mean.StandardError(), 0.0);
    mean.Add(-1.0);
    EXPECT_EQ(mean.StandardError(), 0.0);
    EXPECT_EQ(mean.Mean(), -1.0);
}

}  // namespace
}  // namespace fw::test
