#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/AnalysisRules.h"
#include "analysis/HeadlessPorts.h"
#include "analysis/StrategyCells.h"
#include "cards/CardCount.h"
#include "cards/TableCardsContext.h"
#include "core/Locale.h"
#include "core/PlayerMoney.h"
#include "core/SeededRandomness.h"
#include "engine/SettingsShoeOptions.h"
#include "settings/TableSettings.h"

namespace fw {

class RoundEngine;
class cHand;

// A player who sits at the table's own round engine and plays every hand by a strategy
// table: bets the table minimum, declines insurance, makes each play through the
// engine's action buttons, and lets the engine deal, play the dealer and settle. The
// shoe is reshuffled to a full shoe before every round, so each round is dealt from the
// shoe the exact analyser reckons with. No window, no pauses, nothing recorded.
class EngineAutoPlayer {
public:
    // houseRules: the table's rules and decks (only the house rules and NumDecks are
    // read); the options the check needs (no training, no side bet, a reshuffle after
    // every round) are set here. seed: the shoe's random numbers.
    EngineAutoPlayer(const TableSettings& houseRules, StrategyCells strategy, std::uint64_t seed);
    ~EngineAutoPlayer();
    EngineAutoPlayer(const EngineAutoPlayer&) = delete;
    EngineAutoPlayer& operator=(const EngineAutoPlayer&) = delete;

    // Plays one round and gives the player's net result in initial bets, read from the
    // money at the table before and after.
    double PlayRound();

    // Plays the engine refused (its rules and the strategy's reading of them disagree),
    // and rounds that were never dealt or did not end within a sane number of plays;
    // both should be none.
    std::int64_t RefusedPlays() const { return refusedPlays_; }
    std::int64_t StuckRounds() const { return stuckRounds_; }

    // The rules the analyser should see for this table.
    const AnalysisRules& Rules() const { return rules_; }

private:
    // Where the round stands: a play that leaves this unchanged was refused.
    struct TablePosition {
        std::int32_t hands = 0;
        std::int32_t currentHand = 0;
        std::int32_t cardsInHand = 0;
        bool operator==(const TablePosition&) const = default;
    };

    void TopUpTable();
    std::int32_t MoneyAtTable() const;
    void PlayHands();
    std::int16_t ButtonFor(const cHand& hand);
    TablePosition Position() const;

    TableSettings settings_;
    StrategyCells strategy_;
    AnalysisRules rules_;
    HeadlessPorts ports_;
    SeededRandomness random_;
    SettingsShoeOptions shoeOptions_;
    CardCount counting_;
    TableCardsContext cards_;
    PlayerMoney money_;
    Locale locale_;
    std::unique_ptr<RoundEngine> engine_;
    std::vector<int> values_;  // the hand's card values, reused at every decision
    std::int64_t refusedPlays_ = 0;
    std::int64_t stuckRounds_ = 0;
};

}  // namespace fw
