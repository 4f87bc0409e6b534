#pragma once
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ReferenceCharts.h"
#include "settings/TableSettings.h"
#include "training/PlaySituation.h"
#include "training/StrategyTable.h"

namespace fw::test {

// A table filled from a chart printed as in the reference (three blocks of ten rows).
inline StrategyTable TableFromChart(std::string_view chart) {
    StrategyTable table;
    std::istringstream lines{std::string(chart)};
    std::string line;
    StrategyTable::Cells* cells = nullptr;
    int row = 0;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string head;
        if (!(words >> head)) continue;
        if (head == "Hard" || head == "Soft" || head == "Pairs") {
            cells = head == "Hard" ? &table.Hard : head == "Soft" ? &table.Soft : &table.Pairs;
            row = 0;
            continue;
        }
        if (!cells) throw std::invalid_argument("chart row before a heading");
        ++row;
        for (int column = 1; column <= StrategyTable::kColumns; ++column) {
            std::string code;
            if (!(words >> code)) throw std::invalid_argument("short chart row: " + line);
            (*cells)[static_cast<std::size_t>(StrategyTable::CellNumber(row, column) - 1)] = code;
        }
    }
    return table;
}

inline StrategyTable ChartNamed(std::string_view file) {
    for (const auto& chart : kReferenceCharts)
        if (chart.file == file) return TableFromChart(chart.chart);
    throw std::invalid_argument("no chart " + std::string(file));
}

// "A" Ace, "T" 10, "J" "Q" "K" the pictures, digits the number cards.
inline PlayCard CardNamed(const std::string& shortName) {
    if (shortName == "A") return {"Ace", 1};
    if (shortName == "T") return {"10", 10};
    if (shortName == "J") return {"Jack", 10};
    if (shortName == "Q") return {"Queen", 10};
    if (shortName == "K") return {"King", 10};
    return {shortName, static_cast<std::int16_t>(std::stoi(shortName))};
}

// A situation written as "10,6 vs 7": one hand, a bet of 10 and 1000 at the table.
inline PlaySituation SituationOf(const std::string& text) {
    PlaySituation situation;
    const auto vs = text.find(" vs ");
    std::istringstream hand(text.substr(0, vs));
    std::string card;
    while (std::getline(hand, card, ',')) situation.Cards.push_back(CardNamed(card));
    situation.UpCard = CardNamed(text.substr(vs + 4));
    situation.Bet = 10;
    situation.TableBalance = 1000;
    return situation;
}

// The house rules a fresh settings file gives, with a strategy in use.
inline TableSettings DefaultRules() {
    TableSettings rules;
    rules.TrainingMode = true;
    rules.BasicStrategy = "/app/Data/Single Deck.SBS";
    rules.SplitBase = 2;
    rules.NumSplits = 4;
    rules.DoubleDown = 1;
    rules.Surrender = 1;
    rules.DoubleDownAfterSplit = 1;
    rules.DoubleDownSoft = 1;
    rules.DoubleDownAnyNumber = 0;
    rules.ResplitAces = 1;
    rules.Sounds = 1;
    return rules;
}

}  // namespace fw::test
