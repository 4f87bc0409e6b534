#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "analysis/EngineAutoPlayer.h"
#include "analysis/RunningMean.h"
#include "analysis/StrategyCells.h"
#include "settings/TableSettings.h"

namespace fw {

// Checks the round engine and the exact analyser against each other: a player plays
// rounds through the engine by a strategy table, and the mean result must agree with
// the advantage the analyser computes for that table under the same rules, within the
// sampling error.
//
// The analyser values each split hand as if the other split hands drew no cards. That
// moves its figures by hundredths of a percent at most (most at one deck), which only a
// run of tens of millions of rounds could tell from the sampling error.
class EngineCrossCheck {
public:
    struct Figures {
        std::int64_t Rounds = 0;
        double Mean = 0.0;           // the engine's mean result per round, in initial bets
        double StandardError = 0.0;
        double Analysed = 0.0;       // the analyser's advantage for the same table and rules
        std::int64_t RefusedPlays = 0;
        std::int64_t StuckRounds = 0;

        // How many standard errors the engine's mean lies from the analysed figure.
        double ZScore() const;
        // Within `limit` standard errors, with no play refused and no round stuck.
        bool Agrees(double limit = 3.0) const;
    };

    // Plays the total-dependent strategy the analyser computes for these rules.
    static std::optional<EngineCrossCheck> WithComputedStrategy(const TableSettings& houseRules, std::uint64_t seed);
    // Plays the given table. None when the analysis could not be made.
    static std::optional<EngineCrossCheck> WithStrategy(const TableSettings& houseRules, const StrategyCells& strategy,
                                                        std::uint64_t seed);

    // Plays this many more rounds.
    void Play(std::int64_t rounds);
    Figures Results() const;
    const StrategyCells& Strategy() const { return strategy_; }

private:
    EngineCrossCheck(const TableSettings& houseRules, const StrategyCells& strategy, double analysed,
                     std::uint64_t seed);

    StrategyCells strategy_;
    double analysed_;
    // Behind a pointer: the engine keeps references into the player, which must not move.
    std::unique_ptr<EngineAutoPlayer> player_;
    RunningMean results_;
};

}  // namespace fw
