/*
 * Compares the round engine's played results with the exact analyser's advantage for the same
 * rules and strategy table. Each factory runs the analyser first and gives none when the analyser
 * gives no figure. Only then is an auto player built, so a failed analysis never starts an engine.
 * Play adds each round's result to a running mean. Results gathers that mean, its standard error,
 * the analysed figure, and the player's counts of refused plays and stuck rounds, so Agrees can
 * judge all of them together.
 */
#include "analysis/EngineCrossCheck.h"

#include <cmath>
#include <limits>

#include "analysis/RoundAnalyser.h"

namespace fw {

double EngineCrossCheck::Figures::ZScore() const {
    const double gap = Mean - Analysed;
    if (StandardError > 0.0) return gap / StandardError;
    // A zero standard error leaves no spread to scale by: an exact match scores zero, and any gap
    // scores infinity, which Agrees then rejects.
    return gap == 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
}

bool EngineCrossCheck::Figures::Agrees(double limit) const {
    // For example, a mean of -0.004, an analysed figure of -0.005 and a standard error of 0.0005
    // give a z-score of 2, which is within the default limit of 3.
    return std::abs(ZScore()) <= limit && RefusedPlays == 0 && StuckRounds == 0;
}

EngineCrossCheck::EngineCrossCheck(const TableSettings& houseRules, const StrategyCells& strategy, double analysed,
                                   std::uint64_t seed)
    : strategy_(strategy), analysed_(analysed), player_(std::make_unique<EngineAutoPlayer>(houseRules, strategy, seed)) {}

std::optional<EngineCrossCheck> EngineCrossCheck::WithComputedStrategy(const TableSettings& houseRules,
                                                                       std::uint64_t seed) {
    const RoundAnalyser analyser(AnalysisRules::FromTableSettings(houseRules));
    const auto analysis = analyser.Analyse();
    if (!analysis) return std::nullopt;
    // The total-dependent strategy goes with its own advantage, so the engine plays the very table
    // whose figure it is checked against.
    return EngineCrossCheck(houseRules, analysis->TotalDependentStrategy, analysis->TotalDependentAdvantage, seed);
}

std::optional<EngineCrossCheck> EngineCrossCheck::WithStrategy(const TableSettings& houseRules,
                                                               const StrategyCells& strategy, std::uint64_t seed) {
    // The advantage is reckoned for the given table, not for the strategy the analyser would
    // compute.
    const auto analysed = RoundAnalyser(AnalysisRules::FromTableSettings(houseRules)).AdvantageWith(strategy);
    if (!analysed) return std::nullopt;
    return EngineCrossCheck(houseRules, strategy, *analysed, seed);
}

void EngineCrossCheck::Play(std::int64_t rounds) {
    for (std::int64_t i = 0; i < rounds; ++i) results_.Add(player_->PlayRound());
}

EngineCrossCheck::Figures EngineCrossCheck::Results() const {
    Figures figures;
    figures.Rounds = results_.Count();
    figures.Mean = results_.Mean();
    figures.StandardError = results_.StandardError();
    figures.Analysed = analysed_;
    figures.RefusedPlays = player_->RefusedPlays();
    figures.StuckRounds = player_->StuckRounds();
    return figures;
}

}  // namespace fw
