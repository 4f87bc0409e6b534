/*
 * Drives one UpCardAnalysis per dealer up card and weights each up card's round value by its
 * chance, building the advantages and the recommended strategy. For each up card, Analyse first
 * takes the best-play value, then FillColumn writes that column's cells and codes. The column is
 * then replayed by the computed table, and last SettleCloseCalls tries swapping hit and stand in
 * close cells of a copy of the column. One UpCardAnalysis serves all these steps, so its memos
 * carry over until UseTable clears the play memo. Cancellation arrives as an AnalysisCancelled
 * exception, which UnlessCancelled turns into an empty result.
 */
#include "analysis/RoundAnalyser.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/UpCardAnalysis.h"

namespace fw {

namespace {

// The second letter of a two-letter code is the better of hit and stand; a tie goes to stand.
char FallbackLetter(const PlayValues& values) { return values.Of(Play::Hit) > values.Of(Play::Stand) ? 'h' : 's'; }

// Turns the best allowed play among the grid's candidates into a cell code; Double, Split and
// Surrender carry the fallback letter, so Double with hit above stand gives "Dh".
std::string CodeFor(const PlayValues& values, std::initializer_list<Play> candidates) {
    const Play best = values.BestOf(candidates);
    switch (best) {
        case Play::Stand: return "S";
        case Play::Hit: return "H";
        case Play::Double: return std::string("D") + FallbackLetter(values);
        case Play::Split: return std::string("P") + FallbackLetter(values);
        case Play::Surrender: return std::string("R") + FallbackLetter(values);
    }
    return "S";
}

// The plays each grid can express (the soft grid has no surrender, only pairs split).
std::string HardCode(const PlayValues& v) { return CodeFor(v, {Play::Stand, Play::Hit, Play::Double, Play::Surrender}); }
std::string SoftCode(const PlayValues& v) { return CodeFor(v, {Play::Stand, Play::Hit, Play::Double}); }
std::string PairCode(const PlayValues& v) {
    return CodeFor(v, {Play::Stand, Play::Hit, Play::Double, Play::Split, Play::Surrender});
}

void CopyColumn(const StrategyCells& from, int upValue, StrategyCells& to) {
    const int column = StrategyCells::Column(upValue);
    for (StrategyGrid grid : {StrategyGrid::Hard, StrategyGrid::Soft, StrategyGrid::Pairs})
        for (int row = 1; row <= 10; ++row) {
            const int cell = StrategyCells::Index(row, column);
            to.Of(grid)[cell] = from.Of(grid)[cell];
        }
}

// The answer of `compute`, or none when the analysis was cancelled on the way.
template <typename Compute>
auto UnlessCancelled(Compute compute) -> std::optional<decltype(compute())> {
    try {
        return compute();
    } catch (const AnalysisCancelled&) {
        return std::nullopt;
    }
}

bool IsCardValue(int value) { return value >= 1 && value <= 10; }

// Within this many bets of each other, hitting and standing are weighed over the whole round.
constexpr double kCloseCall = 0.01;

// The code with hitting and standing exchanged ("S" and "H", or the fallback letter).
std::string WithOtherLetter(const std::string& code) {
    if (code == "S") return "H";
    if (code == "H") return "S";
    // A two-letter code keeps its play and swaps only the fallback, so "Ds" becomes "Dh".
    return std::string(1, code[0]) + (code[1] == 'h' ? 's' : 'h');
}

}  // namespace

RoundAnalyser::RoundAnalyser(const AnalysisRules& rules, CancelCheck cancelled)
    : rules_(rules), cancelled_(std::move(cancelled)) {
    // The card multisets hold at most 31 cards of a value, and a pair needs two hands.
    rules_.Decks = std::clamp(rules_.Decks, 1, 8);
    rules_.MaxHands = std::clamp(rules_.MaxHands, 1, 5);
}

// Up-card odds are taken from a full shoe, without removing any cards: four of the thirteen ranks
// count ten, so a ten comes up 4/13 of the time.
double RoundAnalyser::UpCardChance(int upValue) { return upValue == 10 ? 4.0 / 13.0 : 1.0 / 13.0; }

PlayValues RoundAnalyser::Combine(UpCardAnalysis& analysis, const std::vector<std::pair<int, int>>& hands) {
    // Weighted by the chance of the hand and, when the dealer peeks, of going on after the peek.
    PlayValues sum;
    // The weights are totalled so the sum becomes a weighted mean; FillColumn passes at least two
    // hands for every total, so the weight is never zero.
    double weight = 0.0;
    for (const auto& [a, b] : hands) {
        const PlayValues values = analysis.StartingHand(a, b);
        const double w = analysis.StartChance(a, b) * analysis.GoesOnChance(a, b);
        for (int p = 0; p < kPlayCount; ++p) sum.Ev[p] += w * values.Ev[p];
        // Hands of one hard total, with no ace and no pair, give the allowed-play checks the same
        // arguments, so the last hand's flags serve for all of them.
        sum.Allowed = values.Allowed;
        weight += w;
    }
    for (double& ev : sum.Ev) ev /= weight;
    return sum;
}

void RoundAnalyser::FillColumn(UpCardAnalysis& analysis, int upValue, AnalysisResult& result) const {
    const int column = StrategyCells::Column(upValue);
    auto& hard = result.Cells[static_cast<int>(StrategyGrid::Hard)];
    auto& soft = result.Cells[static_cast<int>(StrategyGrid::Soft)];
    auto& pairs = result.Cells[static_cast<int>(StrategyGrid::Pairs)];
    for (int total = 8; total <= 17; ++total) {
        std::vector<std::pair<int, int>> hands;
        // Lists the two-card hard hands of this total, with no ace and no pair, lower card first:
        // for 12 they are 2+10, 3+9, 4+8 and 5+7.
        for (int a = 2; a < total - a; ++a)
            if (total - a <= 10) hands.emplace_back(a, total - a);
        const PlayValues sum = Combine(analysis, hands);
        const int cell = StrategyCells::Index(StrategyCells::HardRow(total), column);
        hard[cell] = sum;
        result.ComputedStrategy.Hard[cell] = HardCode(sum);
    }
    for (int other = 1; other <= 10; ++other) {
        PlayValues values = analysis.StartingHand(1, other);
        // The soft grid cannot express a split, so the split of two aces is hidden before the code
        // is chosen; ace and ten lands on the soft 21 row.
        if (other == 1) values.Allowed[static_cast<int>(Play::Split)] = false;
        const int cell = StrategyCells::Index(StrategyCells::SoftRow(other == 1 ? 12 : 11 + other), column);
        soft[cell] = values;
        result.ComputedStrategy.Soft[cell] = SoftCode(values);
    }
    for (int value = 1; value <= 10; ++value) {
        const PlayValues values = analysis.StartingHand(value, value);
        const int cell = StrategyCells::Index(StrategyCells::PairRow(value), column);
        pairs[cell] = values;
        result.ComputedStrategy.Pairs[cell] = PairCode(values);
    }
}

double RoundAnalyser::SettleCloseCalls(UpCardAnalysis& analysis, int upValue, double computed,
                                       AnalysisResult& result) {
    // A hard or soft cell also rules the hands of three cards and more, which the two-card
    // values do not see: where hitting and standing are close, keep the letter that plays
    // the whole round better.
    StrategyCells& table = result.TotalDependentStrategy;
    // Starts from the column's value under the computed strategy, which the copied column
    // reproduces, so a swap is kept only when it beats that value.
    double best = computed;
    const int column = StrategyCells::Column(upValue);
    for (StrategyGrid grid : {StrategyGrid::Hard, StrategyGrid::Soft}) {
        for (int row = 1; row <= 10; ++row) {
            const int cell = StrategyCells::Index(row, column);
            const PlayValues& values = result.Cell(grid, cell);
            // Only cells where hit and stand differ by at most kCloseCall are tried, because each
            // trial replays the whole round for this up card.
            if (std::abs(values.Of(Play::Hit) - values.Of(Play::Stand)) > kCloseCall) continue;
            std::string& code = table.Of(grid)[cell];
            const std::string kept = code;
            code = WithOtherLetter(code);
            // UseTable is called after each change because it clears the play memo, whose values
            // were worked out under the old code.
            analysis.UseTable(&table);
            const double tried = analysis.RoundValue();
            // A kept swap stays in the table for the later trials, so the cells are settled one at
            // a time, in grid and row order.
            if (tried > best)
                best = tried;
            else
                code = kept;
        }
    }
    return best;
}

std::optional<AnalysisResult> RoundAnalyser::Analyse() const {
    return UnlessCancelled([&] {
        AnalysisResult result;
        for (int up = 1; up <= 10; ++up) {
            // Each up card gets a fresh analysis, because its shoe has that card removed and its
            // dealer is built for that up card.
            UpCardAnalysis analysis(rules_, up, cancelled_);
            // With no table set, RoundValue plays each hand its best way, and this fills the memos
            // that FillColumn then reads.
            result.OptimalAdvantage += UpCardChance(up) * analysis.RoundValue();
            FillColumn(analysis, up, result);
            // The column must be filled before the table is put in use, because RoundValue reads
            // this up card's column of it.
            analysis.UseTable(&result.ComputedStrategy);
            const double computed = analysis.RoundValue();
            result.ComputedStrategyAdvantage += UpCardChance(up) * computed;
            // The copy is made before settling, so SettleCloseCalls swaps letters in a column that
            // starts equal to the computed one.
            CopyColumn(result.ComputedStrategy, up, result.TotalDependentStrategy);
            result.TotalDependentAdvantage += UpCardChance(up) * SettleCloseCalls(analysis, up, computed, result);
        }
        return result;
    });
}

std::optional<double> RoundAnalyser::BestPlayAdvantage() const {
    return UnlessCancelled([&] {
        double advantage = 0.0;
        for (int up = 1; up <= 10; ++up) advantage += UpCardChance(up) * UpCardAnalysis(rules_, up, cancelled_).RoundValue();
        return advantage;
    });
}

std::optional<double> RoundAnalyser::AdvantageWith(const StrategyCells& table) const {
    return UnlessCancelled([&] {
        double advantage = 0.0;
        for (int up = 1; up <= 10; ++up) {
            UpCardAnalysis analysis(rules_, up, cancelled_);
            analysis.UseTable(&table);
            advantage += UpCardChance(up) * analysis.RoundValue();
        }
        return advantage;
    });
}

std::optional<PlayValues> RoundAnalyser::StartingHand(int firstValue, int secondValue, int upValue) const {
    if (!IsCardValue(firstValue) || !IsCardValue(secondValue) || !IsCardValue(upValue)) return std::nullopt;
    return UnlessCancelled([&] { return UpCardAnalysis(rules_, upValue, cancelled_).StartingHand(firstValue, secondValue); });
}

std::optional<PlayValues> RoundAnalyser::HandValues(const std::vector<int>& values, bool splitHand,
                                                    int upValue) const {
    if (!IsCardValue(upValue) || values.empty() || !std::all_of(values.begin(), values.end(), IsCardValue))
        return std::nullopt;
    return UnlessCancelled([&] { return UpCardAnalysis(rules_, upValue, cancelled_).AnyHand(values, splitHand); });
}

}  // namespace fw
