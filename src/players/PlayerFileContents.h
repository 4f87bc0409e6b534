#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "players/PlayerStats.h"

namespace fw {

// A value of a player's section that cannot be used, and why, in the player's words.
struct DamagedValue {
    std::string key;
    std::string value;
    std::string reason;
};

// How far a player's file can be read at all.
enum class PlayerFileState { Readable, Missing, Unreadable, Empty, NoSection };

// What a player's file holds, read without failing: the statistics (a damaged value
// counts as 0 here) and what is wrong. A file with anything wrong is not played and not
// written until the player repairs it in the bank, so nothing readable is lost.
class PlayerFileContents {
  public:
    PlayerFileState state = PlayerFileState::Readable;
    PlayerStats stats;
    std::vector<DamagedValue> damaged;

    bool Playable() const { return state == PlayerFileState::Readable && damaged.empty(); }
    bool IsDamaged(const std::string& key) const;

    // One message naming the player, the file and every damaged key, and saying how to
    // repair it; empty for a playable file.
    std::string ProblemText(const std::string& player, const std::string& path) const;

    // The statistics with a new balance and stake, and in place of each damaged value a
    // sound one: a counter 0, a balance mark the new balance, the hands the sum of their
    // results. Every readable value stays.
    PlayerStats RepairedStats(std::int32_t balance, std::int32_t stake) const;

  private:
    std::string StateText(const std::string& file) const;
};

}  // namespace fw
