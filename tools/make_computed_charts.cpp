// Writes the strategy charts for shipped games no published chart fits (the dealer hitting
// soft 17 at one and two decks), computed by the program's exact round analyser for each
// game's house rules: the dealer peeks under an ace or a ten, double on any first two
// cards (soft hands too), split by value to four hands, no resplitting of aces, one card to
// each split ace, no surrender. Deterministic: the same rules give the same chart.
//
//   cmake --build build --target feltwise_core
//   g++ -std=c++20 -O2 -Isrc tools/make_computed_charts.cpp build/libfeltwise_core.a -o /tmp/make_computed_charts
//   /tmp/make_computed_charts assets/Data
#include <iostream>
#include <string>

#include "analysis/AnalysisRules.h"
#include "analysis/RoundAnalyser.h"
#include "settings/CIniManager.h"
#include "settings/TableSettings.h"
#include "training/StrategyTable.h"

namespace {

struct Game {
    const char* chart;
    std::int16_t decks;
    std::int16_t doubleAfterSplit;
};

fw::TableSettings RulesOf(const Game& game) {
    fw::TableSettings rules;
    rules.NumDecks = game.decks;
    rules.HitSoft17 = 1;
    rules.DealerPeeks = 2;
    rules.DoubleDown = 1;
    rules.DoubleDownSoft = 1;
    rules.DoubleDownAfterSplit = game.doubleAfterSplit;
    rules.SplitBase = 1;
    rules.NumSplits = 3;
    rules.ResplitAces = 0;
    rules.DrawToSplitAce = 0;
    rules.Surrender = 1;
    return rules;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "assets/Data";
    const Game games[] = {{"Double Deck H17", 2, 1}, {"Single Deck H17 No DAS", 1, 0}};
    for (const Game& game : games) {
        const auto result = fw::RoundAnalyser(fw::AnalysisRules::FromTableSettings(RulesOf(game))).Analyse();
        if (!result) return 1;
        fw::StrategyTable table;
        table.Hard = result->ComputedStrategy.Hard;
        table.Soft = result->ComputedStrategy.Soft;
        table.Pairs = result->ComputedStrategy.Pairs;
        fw::CIniManager file;
        file.Init(folder + "/" + game.chart + ".SBS");
        table.Save(file);
        std::cout << game.chart << ".SBS\n";
    }
    return 0;
}
