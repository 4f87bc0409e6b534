#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "AnalysisFixtures.h"

namespace fw::test {
namespace {

// The published total-dependent charts, rows as in the grids (hard 17..8, soft A-A, A-10..A-2,
// pairs AA, TT, 99..22), columns up card 2..10, A.
const char* const kSingleDeckDas = R"(
S   S   S   S   S   S   S   S   S   S
S   S   S   S   S   H   H   H   H   H
S   S   S   S   S   H   H   H   H   H
S   S   S   S   S   H   H   H   H   H
S   S   S   S   S   H   H   H   H   H
H   H   S   S   S   H   H   H   H   H
Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh
Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
Dh  Dh  Dh  Dh  Dh  H   H   H   H   H
H   H   H   Dh  Dh  H   H   H   H   H
H   H   H   Dh  Dh  H   H   H   H   H
S   S   S   S   S   S   S   S   S   S
S   S   S   S   S   S   S   S   S   S
S   S   S   S   Ds  S   S   S   S   S
S   Ds  Ds  Ds  Ds  S   S   H   H   S
Dh  Dh  Dh  Dh  Dh  H   H   H   H   H
H   H   Dh  Dh  Dh  H   H   H   H   H
H   H   Dh  Dh  Dh  H   H   H   H   H
H   H   Dh  Dh  Dh  H   H   H   H   H
H   H   Dh  Dh  Dh  H   H   H   H   H
Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph
S   S   S   S   S   S   S   S   S   S
Ps  Ps  Ps  Ps  Ps  S   Ps  Ps  S   S
Ps  Ps  Ps  Ps  Ps  Ph  Ph  Ph  Ph  Ph
Ps  Ps  Ps  Ps  Ps  Ph  Ph  H   S   H
Ph  Ph  Ps  Ps  Ps  Ph  H   H   H   H
Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
H   H   Ph  Ph  Ph  H   H   H   H   H
Ph  Ph  Ph  Ph  Ph  Ph  Ph  H   H   H
Ph  Ph  Ph  Ph  Ph  Ph  H   H   H   H
)";

const char* const kSingleDeckNoDas = R"(
S   S   S   S   S   S   S   S   S   S
S   S   S   S   S   H   H   H   H   H
S   S   S   S   S   H   H   H   H   H
S   S   S   S   S   H   H   H   H   H
S   S   S   S   S   H   H   H   H   H
H   H   S   S   S   H   H   H   H   H
Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh
Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
Dh  Dh  Dh  Dh  Dh  H   H   H   H   H
H   H   H   Dh  Dh  H   H   H   H   H
H   H   H   Dh  Dh  H   H   H   H   H
S   S   S   S   S   S   S   S   S   S
S   S   S   S   S   S   S   S   S   S
S   S   S   S   Ds  S   S   S   S   S
S   Ds  Ds  Ds  Ds  S   S   H   H   S
Dh  Dh  Dh  Dh  Dh  H   H   H   H   H
H   H   Dh  Dh  Dh  H   H   H   H   H
H   H   Dh  Dh  Dh  H   H   H   H   H
H   H   Dh  Dh  Dh  H   H   H   H   H
H   H   Dh  Dh  Dh  H   H   H   H   H
Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph
S   S   S   S   S   S   S   S   S   S
Ps  Ps  Ps  Ps  Ps  S   Ps  Ps  S   S
Ps  Ps  Ps  Ps  Ps  Ph  Ph  Ph  Ph  Ph
Ps  Ps  Ps  Ps  Ps  Ph  H   H   S   H
Ph  Ph  Ps  Ps  Ps  H   H   H   H   H
Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
H   H   H   Dh  Dh  H   H   H   H   H
H   H   Ph  Ph  Ph  Ph  H   H   H   H
H   Ph  Ph  Ph  Ph  Ph  H   H   H   H
)";

const char* const kDoubleDeckDas = R"(
S   S   S   S   S   S   S   S   S   S
S   S   S   S   S   H   H   H   H   H
S   S   S   S   S   H   H   H   H   H
S   S   S   S   S   H   H   H   H   H
S   S   S   S   S   H   H   H   H   H
H   H   S   S   S   H   H   H   H   H
Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh
Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
Dh  Dh  Dh  Dh  Dh  H   H   H   H   H
H   H   H   H   H   H   H   H   H   H
H   H   H   Dh  Dh  H   H   H   H   H
S   S   S   S   S   S   S   S   S   S
S   S   S   S   S   S   S   S   S   S
S   S   S   S   S   S   S   S   S   S
S   Ds  Ds  Ds  Ds  S   S   H   H   S
H   Dh  Dh  Dh  Dh  H   H   H   H   H
H   H   Dh  Dh  Dh  H   H   H   H   H
H   H   Dh  Dh  Dh  H   H   H   H   H
H   H   H   Dh  Dh  H   H   H   H   H
H   H   H   Dh  Dh  H   H   H   H   H
Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph
S   S   S   S   S   S   S   S   S   S
Ps  Ps  Ps  Ps  Ps  S   Ps  Ps  S   S
Ps  Ps  Ps  Ps  Ps  Ph  Ph  Ph  Ph  Ph
Ps  Ps  Ps  Ps  Ps  Ph  Ph  H   H   H
Ph  Ph  Ps  Ps  Ps  Ph  H   H   H   H
Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
H   H   H   Ph  Ph  H   H   H   H   H
Ph  Ph  Ph  Ph  Ph  Ph  H   H   H   H
Ph  Ph  Ph  Ph  Ph  Ph  H   H   H   H
)";

const char* const kMultiDeckS17 = R"(
S   S   S   S   S   S   S   S   S   S
S   S   S   S   S   H   H   Rh  Rh  Rh
S   S   S   S   S   H   H   H   Rh  H
S   S   S   S   S   H   H   H   H   H
S   S   S   S   S   H   H   H   H   H
H   H   S   S   S   H   H   H   H   H
Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H
Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
H   Dh  Dh  Dh  Dh  H   H   H   H   H
H   H   H   H   H   H   H   H   H   H
H   H   H   H   Dh  H   H   H   H   H
S   S   S   S   S   S   S   S   S   S
S   S   S   S   S   S   S   S   S   S
S   S   S   S   S   S   S   S   S   S
S   Ds  Ds  Ds  Ds  S   S   H   H   H
H   Dh  Dh  Dh  Dh  H   H   H   H   H
H   H   Dh  Dh  Dh  H   H   H   H   H
H   H   Dh  Dh  Dh  H   H   H   H   H
H   H   H   Dh  Dh  H   H   H   H   H
H   H   H   Dh  Dh  H   H   H   H   H
Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph
S   S   S   S   S   S   S   S   S   S
Ps  Ps  Ps  Ps  Ps  S   Ps  Ps  S   S
Ps  Ps  Ps  Ps  Ps  Ph  Ph  Ph  Ph  Ph
Ps  Ps  Ps  Ps  Ps  Ph  H   H   H   H
Ph  Ph  Ps  Ps  Ps  H   H   H   H   H
Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
H   H   H   Ph  Ph  H   H   H   H   H
Ph  Ph  Ph  Ph  Ph  Ph  H   H   H   H
Ph  Ph  Ph  Ph  Ph  Ph  H   H   H   H
)";

const char* const kMultiDeckH17 = R"(
S   S   S   S   S   S   S   S   S   Rs
S   S   S   S   S   H   H   Rh  Rh  Rh
S   S   S   S   S   H   H   H   Rh  Rh
S   S   S   S   S   H   H   H   H   H
S   S   S   S   S   H   H   H   H   H
H   H   S   S   S   H   H   H   H   H
Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh
Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
H   Dh  Dh  Dh  Dh  H   H   H   H   H
H   H   H   H   H   H   H   H   H   H
H   H   H   H   Dh  H   H   H   H   H
S   S   S   S   S   S   S   S   S   S
S   S   S   S   S   S   S   S   S   S
S   S   S   S   Ds  S   S   S   S   S
Ds  Ds  Ds  Ds  Ds  S   S   H   H   H
H   Dh  Dh  Dh  Dh  H   H   H   H   H
H   H   Dh  Dh  Dh  H   H   H   H   H
H   H   Dh  Dh  Dh  H   H   H   H   H
H   H   H   Dh  Dh  H   H   H   H   H
H   H   H   Dh  Dh  H   H   H   H   H
Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph
S   S   S   S   S   S   S   S   S   S
Ps  Ps  Ps  Ps  Ps  S   Ps  Ps  S   S
Ps  Ps  Ps  Ps  Ps  Ph  Ph  Ph  Ph  Ph
Ps  Ps  Ps  Ps  Ps  Ph  H   H   H   H
Ph  Ph  Ps  Ps  Ps  H   H   H   H   H
Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
H   H   H   Ph  Ph  H   H   H   H   H
Ph  Ph  Ph  Ph  Ph  Ph  H   H   H   H
Ph  Ph  Ph  Ph  Ph  Ph  H   H   H   H
)";

StrategyCells ParseChart(const char* text) {
    StrategyCells cells;
    std::istringstream in(text);
    for (StrategyGrid grid : {StrategyGrid::Hard, StrategyGrid::Soft, StrategyGrid::Pairs})
        for (std::string& code : cells.Of(grid)) in >> code;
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
    const char* chart;
    int decks;
    bool doubleAfterSplit;
    bool lateSurrender;
    bool hitsSoft17;
    // Cells the published notes give as conventions or close calls.
    std::set<std::string> conventions;
};

const ChartCase kCharts[] = {
    {"SingleDeckDas", kSingleDeckDas, 1, true, false, false, {}},
    {"SingleDeckNoDas", kSingleDeckNoDas, 1, false, false, false, {}},
    {"DoubleDeckDas", kDoubleDeckDas, 2, true, false, false, {"Soft A-7 v A", "Soft A-3 v 4"}},
    {"FourDecksS17", kMultiDeckS17, 4, true, true, false, {}},
    {"SixDecksS17", kMultiDeckS17, 6, true, true, false, {}},
    {"EightDecksS17", kMultiDeckS17, 8, true, true, false, {}},
    {"SixDecksH17", kMultiDeckH17, 6, true, true, true, {"Pairs 88 v A"}},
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
    const StrategyCells published = ParseChart(row.chart);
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

INSTANTIATE_TEST_SUITE_P(ShippedCharts, PublishedChartTest, ::testing::ValuesIn(kCharts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fw::test
