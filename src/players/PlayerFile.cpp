#include "players/PlayerFile.h"

#include <array>

#include "core/Convert.h"
#include "settings/GamblerSections.h"
#include "settings/CIniManager.h"
#include "settings/SectionReader.h"

namespace fw {

namespace {

struct StatsKey {
    const char* key;
    std::int32_t PlayerStats::*field;
};

// The order the statistics are written in.
constexpr std::array<StatsKey, 18> kStatsKeys = {{
    {"Hands", &PlayerStats::Hands},
    {"Wins", &PlayerStats::Wins},
    {"Losses", &PlayerStats::Losses},
    {"Pushes", &PlayerStats::Pushes},
    {"BlackJacks", &PlayerStats::BlackJacks},
    {"Surrenders", &PlayerStats::Surrenders},
    {"CurrentBalance", &PlayerStats::CurrentBalance},
    {"CurrentStake", &PlayerStats::CurrentStake},
    {"BalanceHigh", &PlayerStats::BalanceHigh},
    {"BalanceLow", &PlayerStats::BalanceLow},
    {"S7Wins", &PlayerStats::S7Wins},
    {"S7Losses", &PlayerStats::S7Losses},
    {"OUWins", &PlayerStats::OUWins},
    {"OULosses", &PlayerStats::OULosses},
    {"OU_LossAmount", &PlayerStats::OU_LossAmount},
    {"OU_WinAmount", &PlayerStats::OU_WinAmount},
    {"S7_LossAmount", &PlayerStats::S7_LossAmount},
    {"S7_WinAmount", &PlayerStats::S7_WinAmount},
}};

}  // namespace

PlayerFile::PlayerFile(const CIniManager& file) : file_(file) {}

PlayerStats PlayerFile::ReadStats() const {
    const SectionReader gambler(file_, kGamblerSection);
    PlayerStats stats;
    for (const auto& [key, field] : kStatsKeys) stats.*field = gambler.Int32(key, 0);
    return stats;
}

namespace {
std::vector<IniEntry> StatsEntries(const PlayerStats& stats) {
    std::vector<IniEntry> entries;
    for (const auto& [key, field] : kStatsKeys) entries.emplace_back(key, NumberText(stats.*field));
    return entries;
}
}  // namespace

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
