#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AnalysisFixtures.h"
#include "analysis/RoundAnalyser.h"
#include "settings/CIniManager.h"
#include "training/StrategyTable.h"

namespace fw::test {
namespace {

// The published charts as the program ships them (the training tests check every shipped
// file against the reference), read through the program's own loader.
StrategyCells ShippedChart(const char* file) {
    CIniManager ini;
    ini.Init(std::string(FELTWISE_ASSETS) + "/Data/" + file);
    StrategyTable table;
    table.Load(ini);
    StrategyCells cells;
    cells.Hard = table.Hard;
    cells.Soft = table.Soft;
    cells.Pairs = table.Pairs;
    return cells;
}

const char* const kUpCards[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "A"};
const char* const kRows[3][10] = {
    {"17", "16", "15", "14", "13", "12", "11", "10", "9", "8"},
    {"A-A", "A-10", "A-9", "A-8", "A-7", "A-6", "A-5", "A-4", "A-3", "A-2"},
    {"AA", "TT", "99", "88", "77", "66", "55", "44", "33", "22"},
};
const char* const kGridNames[] = {"Hard", "Soft", "Pairs"};

std::string CellName(StrategyGrid grid, int index) {
    const int g = static_cast<int>(grid);
    return std::string(kGridNames[g]) + " " + kRows[g][index / 10] + " v " + kUpCards[index % 10];
}

struct ChartCase {
    const char* name;
    const char* file;
    int decks;
    bool doubleAfterSplit;
    bool lateSurrender;
    bool hitsSoft17;
    // Cells the published notes give as conventions or close calls.
    std::set<std::string> conventions;
};

const ChartCase kCharts[] = {
    {"SingleDeckDas", "Single Deck.SBS", 1, true, false, false, {}},
    {"SingleDeckNoDas", "Single Deck No DAS.SBS", 1, false, false, false, {}},
    {"DoubleDeckDas", "Double Deck.SBS", 2, true, false, false, {"Soft A-7 v A", "Soft A-3 v 4"}},
    {"FourDecksS17", "Multi Deck S17.SBS", 4, true, true, false, {}},
    {"SixDecksS17", "Multi Deck S17.SBS", 6, true, true, false, {}},
    {"EightDecksS17", "Multi Deck S17.SBS", 8, true, true, false, {}},
    {"SixDecksH17", "Multi Deck H17.SBS", 6, true, true, true, {"Pairs 88 v A"}},
};

class PublishedChartTest : public ::testing::TestWithParam<ChartCase> {};

// The published pairs charts take a split cell's fallback from the pair's hard total;
// the analysis takes it from the pair itself, so only the split letter is compared.
bool SameAdvice(StrategyGrid grid, const std::string& computed, const std::string& published) {
    if (grid == StrategyGrid::Pairs && computed[0] == 'P' && published[0] == 'P') return true;
    return computed == published;
}

TEST_P(PublishedChartTest, ComputedStrategyEqualsThePublishedChartOutsideItsConventions) {
    const ChartCase& row = GetParam();
    AnalysisRules rules = PublishedBase(row.decks);
    rules.DoubleAfterSplit = row.doubleAfterSplit;
    rules.LateSurrender = row.lateSurrender;
    rules.DealerHitsSoft17 = row.hitsSoft17;
    const AnalysisResult& result = AnalysisOf(row.name, rules);
    const StrategyCells published = ShippedChart(row.file);
    for (StrategyGrid grid : {StrategyGrid::Hard, StrategyGrid::Soft, StrategyGrid::Pairs}) {
        for (int i = 0; i < 100; ++i) {
            const std::string cell = CellName(grid, i);
            if (row.conventions.count(cell)) continue;
            const std::string& computed = result.ComputedStrategy.Of(grid)[i];
            EXPECT_TRUE(SameAdvice(grid, computed, published.Of(grid)[i]))
                << cell << ": computed " << computed << ", published " << published.Of(grid)[i];
        }
    }
}

// The charts shipped for games no published chart fits are the analyser's own, for the
// games' rules (split by value to four hands, no resplit aces, no surrender, H17).
TEST(ComputedShippedCharts, AreWhatTheAnalyserComputesForTheirGames) {
    struct Chart {
        const char* file;
        int decks;
        bool doubleAfterSplit;
    };
    for (const Chart& chart : {Chart{"Double Deck H17.SBS", 2, true}, Chart{"Single Deck H17 No DAS.SBS", 1, false}}) {
        SCOPED_TRACE(chart.file);
        AnalysisRules rules = PublishedBase(chart.decks);
        rules.DoubleAfterSplit = chart.doubleAfterSplit;
        rules.DealerHitsSoft17 = true;
        rules.LateSurrender = false;
        const auto result = RoundAnalyser(rules).Analyse();
        ASSERT_TRUE(result.has_value());
        const StrategyCells shipped = ShippedChart(chart.file);
        for (StrategyGrid grid : {StrategyGrid::Hard, StrategyGrid::Soft, StrategyGrid::Pairs})
            for (int i = 0; i < 100; ++i)
                EXPECT_EQ(result->ComputedStrategy.Of(grid)[i], shipped.Of(grid)[i]) << CellName(grid, i);
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedCharts, PublishedChartTest, ::testing::ValuesIn(kCharts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fw::test
