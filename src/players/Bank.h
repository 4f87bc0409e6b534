#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "players/BankContext.h"
#include "players/GamblerEntry.h"
#include "players/PlayerStatsTexts.h"

namespace fw {

// What the player dialog offers when a player's stakes are changed.
struct StakesOffer {
    std::string name;
    std::int32_t balance = 0;
    std::int32_t stake = 0;
    bool balanceEditable = false;  // only a broke player may enter a new balance
};

// How closing the bank ends: stay open, or close, perhaps starting a new game.
struct BankClosing {
    bool close = true;
    bool newGame = false;
    bool skipFinishPrompt = false;
};

// The bank: the player list, the selected player's statistics, and the changes made
// to players. The dialog shows Names(), SelectedIndex() and Stats() after each call.
class Bank {
public:
    static constexpr std::int32_t kResetBalance = 1000;
    static constexpr std::int32_t kResetStake = 100;
    static constexpr std::int32_t kMaxOfferedStake = 1000;

    explicit Bank(BankContext& context);

    const std::vector<std::string>& Names() const { return names_; }
    int SelectedIndex() const { return selected_; }
    const PlayerStatsTexts& Stats() const { return stats_; }

    // Lists the players and selects the current one (the first when none is current).
    void Load();
    // Makes the listed player current and shows their statistics.
    void Select(int index);
    // Creates a player from the accepted player dialog and makes them current.
    void AddPlayer(const GamblerOutcome& details);
    // What the stakes dialog starts with; nothing when no player is selected.
    std::optional<StakesOffer> OfferStakes() const;
    // Saves accepted stakes to the player's file and to the money in play, within the
    // money limit. A damaged file is repaired: a sound value for each damaged one, every
    // readable statistic kept.
    void ChangeStakes(std::int32_t balance, std::int32_t stake);
    // After the player dialog closes, whatever it answered.
    void ShowPlayerStats();
    // Asks, then removes the selected player, their file and the current-player entry.
    void DeleteSelected();
    // Asks, then writes the selected player's file afresh.
    void ResetSelected();
    // OK or the close box.
    BankClosing QueryClose();

    // Whether a player file of that name exists (case ignored).
    bool PlayerExists(const std::string& name) const;

private:
    void ListPlayerFilesMissingFromTheList();
    std::string SelectedName() const;
    bool HasCurrentPlayer() const;
    void BindGamblerFile(const std::string& name);
    // Hands the table's bets back to the player at the table, once, before the bank
    // changes or rewrites the player file.
    void ReturnTableBets();
    void GetPlayerStats();
    void TellDamage() const;
    void ShowStakeDiagnostic(std::int32_t stake, std::int32_t balance) const;
    void DeleteFileOf(const std::string& name) const;
    int IndexOf(const std::string& name) const;

    BankContext& context_;
    std::vector<std::string> names_;
    int selected_ = -1;
    PlayerStatsTexts stats_;
    std::string playerAtOpening_;
    std::int32_t stakeAtOpening_ = 0;
    std::int32_t tableBalanceAtOpening_ = 0;
    bool statsReset_ = false;
    bool fileRepaired_ = false;  // Stakes repaired a damaged file: the player can play again
    bool betsReturned_ = false;  // the table's bets went back to the player at the table
};

}  // namespace fw
