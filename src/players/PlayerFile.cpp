/*
 * Reads and writes the [Gambler] section of one player's file through a borrowed CIniManager,
 * using one table that gives each statistic's key, its PlayerStats member and its highest sound
 * value. Reading, inspecting, repairing and whole writes all walk that table, so its order is the
 * order keys are written. Inspect reports the file's state and every unusable value without
 * throwing, and Repair uses that report to rewrite only what needs it.
 */
#include "players/PlayerFile.h"

#include <array>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "core/AppError.h"
#include "core/Convert.h"
#include "core/MoneyLimit.h"
#include "settings/CIniManager.h"
#include "settings/GamblerSections.h"
#include "settings/SectionReader.h"

namespace fw {

namespace {

// Counters may run to the top of the 32-bit range; only the balance and stake keys are held to the
// money limit.
constexpr std::int32_t kMostCounted = std::numeric_limits<std::int32_t>::max();

struct StatsKey {
    const char* key;
    std::int32_t PlayerStats::*field;
    std::int32_t highest;  // a larger value is damage: balances keep within the money limit
};

// The order the statistics are written in.
constexpr std::array<StatsKey, 18> kStatsKeys = {{
    {"Hands", &PlayerStats::Hands, kMostCounted},
    {"Wins", &PlayerStats::Wins, kMostCounted},
    {"Losses", &PlayerStats::Losses, kMostCounted},
    {"Pushes", &PlayerStats::Pushes, kMostCounted},
    {"BlackJacks", &PlayerStats::BlackJacks, kMostCounted},
    {"Surrenders", &PlayerStats::Surrenders, kMostCounted},
    {"CurrentBalance", &PlayerStats::CurrentBalance, kMaxBalance},
    {"CurrentStake", &PlayerStats::CurrentStake, kMaxBalance},
    {"BalanceHigh", &PlayerStats::BalanceHigh, kMaxBalance},
    {"BalanceLow", &PlayerStats::BalanceLow, kMaxBalance},
    {"S7Wins", &PlayerStats::S7Wins, kMostCounted},
    {"S7Losses", &PlayerStats::S7Losses, kMostCounted},
    {"OUWins", &PlayerStats::OUWins, kMostCounted},
    {"OULosses", &PlayerStats::OULosses, kMostCounted},
    {"OU_LossAmount", &PlayerStats::OU_LossAmount, kMostCounted},
    {"OU_WinAmount", &PlayerStats::OU_WinAmount, kMostCounted},
    {"S7_LossAmount", &PlayerStats::S7_LossAmount, kMostCounted},
    {"S7_WinAmount", &PlayerStats::S7_WinAmount, kMostCounted},
}};

// Why a stored value cannot be used; nothing when it can, with the value in `value`.
std::optional<std::string> ValueFault(const std::string& text, std::int32_t highest, std::int32_t& value) {
    // The value is reset first, so any fault leaves the field at 0; an empty text, which is also
    // what a missing key reads as, is no fault and gives 0.
    value = 0;
    if (text.empty()) return std::nullopt;
    try {
        value = ToInt32(text);
    } catch (const AppError& error) {
        // Any AppError other than a type mismatch is reported as a number past the 32-bit range.
        if (error.Number() == kTypeMismatch) return "not a number";
        return "too large";
    }
    if (value < 0) return "below 0";
    // Only a key whose highest is the money limit names that limit in its reason; a counter over
    // its highest is just too large.
    if (value > highest)
        return highest == kMaxBalance ? "above the bank's limit of " + MaxBalanceText() : "too large";
    return std::nullopt;
}

}  // namespace

PlayerFile::PlayerFile(const CIniManager& file) : file_(file) {}

PlayerStats PlayerFile::ReadStats() const {
    const SectionReader gambler(file_, kGamblerSection);
    PlayerStats stats;
    // Unlike Inspect, this reads through SectionReader and can throw for a bad value.
    for (const auto& [key, field, highest] : kStatsKeys) stats.*field = gambler.Int32(key, 0);
    return stats;
}

namespace {
std::vector<IniEntry> StatsEntries(const PlayerStats& stats) {
    std::vector<IniEntry> entries;
    for (const auto& [key, field, highest] : kStatsKeys) entries.emplace_back(key, NumberText(stats.*field));
    return entries;
}
}  // namespace

PlayerFileState PlayerFile::State() const {
    std::error_code ec;
    const std::filesystem::path path = file_.IniFile();
    // An error while testing for the file means Unreadable; no error and no file means Missing.
    if (!std::filesystem::exists(path, ec))
        return ec ? PlayerFileState::Unreadable : PlayerFileState::Missing;
    try {
        if (file_.SectExist(kGamblerSection)) return PlayerFileState::Readable;
    } catch (const AppError& error) {
        // A file-not-found error from the section check means the file went away after the exists
        // test, so it counts as Missing.
        return error.Number() == kFileNotFound ? PlayerFileState::Missing : PlayerFileState::Unreadable;
    }
    return std::filesystem::file_size(path, ec) == 0 ? PlayerFileState::Empty : PlayerFileState::NoSection;
}

PlayerFileContents PlayerFile::Inspect() const {
    PlayerFileContents contents;
    contents.state = State();
    // Only a readable file has its values checked; for every other state the stats stay all 0 and
    // the damaged list stays empty.
    if (contents.state != PlayerFileState::Readable) return contents;
    for (const auto& [key, field, highest] : kStatsKeys) {
        const std::string text = file_.GetSetting(kGamblerSection, key, "");
        // ValueFault writes straight into the stats member, so usable values land in stats and
        // each damaged one stays 0.
        if (auto fault = ValueFault(text, highest, contents.stats.*field))
            contents.damaged.push_back({key, text, *fault});
    }
    return contents;
}

bool PlayerFile::Repair(const PlayerFileContents& contents, const std::string& name, std::int32_t balance,
                        std::int32_t stake) const {
    const PlayerStats repaired = contents.RepairedStats(balance, stake);
    if (contents.state != PlayerFileState::Readable) return WriteFresh(name, repaired);
    // For a readable file only the new stake and balance and each damaged key are saved; a damaged
    // CurrentStake or CurrentBalance is listed again with the same new value.
    std::vector<IniEntry> entries{{"CurrentStake", NumberText(stake)},
                                  {"CurrentBalance", NumberText(balance)}};
    for (const auto& [key, field, highest] : kStatsKeys)
        if (contents.IsDamaged(key)) entries.emplace_back(key, NumberText(repaired.*field));
    return file_.SaveSettings(kGamblerSection, entries);
}

bool PlayerFile::WriteStats(const PlayerStats& stats) const {
    // One replacement of the file: the whole event or none of it reaches the disk.
    return file_.SaveSettings(kGamblerSection, StatsEntries(stats));
}

bool PlayerFile::WriteFresh(const std::string& name, const PlayerStats& stats) const {
    std::vector<IniEntry> entries{{"Name", name}};
    for (auto& entry : StatsEntries(stats)) entries.push_back(std::move(entry));
    return file_.ReplaceSection(kGamblerSection, entries);
}

std::string PlayerFile::Name(const std::string& defaultName) const {
    return file_.GetSetting(kGamblerSection, "Name", defaultName);
}

std::int32_t PlayerFile::CurrentBalance(std::int32_t defaultValue) const {
    return SectionReader(file_, kGamblerSection).Int32("CurrentBalance", defaultValue);
}

std::int32_t PlayerFile::CurrentStake(std::int32_t defaultValue) const {
    return SectionReader(file_, kGamblerSection).Int32("CurrentStake", defaultValue);
}

}  // namespace fw
