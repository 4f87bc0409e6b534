#pragma once
#include <cstdint>
#include <string>

#include "players/PlayerFileContents.h"
#include "players/PlayerStats.h"

namespace fw {

class CIniManager;

// Section [Gambler] of one player's file. Reads use their default when a key is missing
// or blank and throw AppError type mismatch (13) or overflow (6) for a value that is no
// number a player file can hold.
class PlayerFile {
public:
    explicit PlayerFile(const CIniManager& file);

    // Every key but Name, each 0 when missing, rounded to a whole number.
    PlayerStats ReadStats() const;
    // The same without throwing: what can be read, and what is missing or damaged (a
    // value that is no number, beyond 32 bits, below 0, or a balance above the limit).
    PlayerFileContents Inspect() const;
    // Writes a new balance and stake and a sound value for each damaged one, leaving
    // every readable value as it is; a file without its section is written whole.
    bool Repair(const PlayerFileContents& contents, const std::string& name, std::int32_t balance,
                std::int32_t stake) const;
    // Writes every key but Name, in the file's usual order, in one write.
    // Both answer whether the file now holds the values.
    bool WriteStats(const PlayerStats& stats) const;
    // The player's section written afresh: the name and these statistics, nothing else.
    bool WriteFresh(const std::string& name, const PlayerStats& stats) const;

    std::string Name(const std::string& defaultName) const;
    std::int32_t CurrentBalance(std::int32_t defaultValue) const;
    std::int32_t CurrentStake(std::int32_t defaultValue) const;

private:
  PlayerFileState State() const;

  const CIniManager& file_;
};

}  // namespace fw
