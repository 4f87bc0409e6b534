/*
 * Answers the round engine's questions about the current player by reading that player's file
 * afresh through PlayerFile on every call, and hands statistics recording to the
 * PlayerStatsRecorder.
 */
#include "players/PlayerFileAccount.h"

#include <filesystem>

#include "players/PlayerFile.h"
#include "players/PlayerStatsRecorder.h"
#include "settings/CIniManager.h"
#include "settings/SettingsFiles.h"

namespace fw {

const CIniManager* PlayerFileAccount::CurrentFile() const {
    const auto& gambler = files_.GamblerFile;
    return gambler && !gambler->IniFile().empty() ? &*gambler : nullptr;
}

bool PlayerFileAccount::HasPlayer() const {
    const CIniManager* file = CurrentFile();
    // Without a file both HasPlayer and PlayerFileDamaged answer false; with a file exactly one of
    // them is true.
    return file && PlayerFile(*file).Inspect().Playable();
}

bool PlayerFileAccount::PlayerFileDamaged() const {
    const CIniManager* file = CurrentFile();
    return file && !PlayerFile(*file).Inspect().Playable();
}

std::string PlayerFileAccount::UntoldPlayerFileProblem() {
    const CIniManager* file = CurrentFile();
    const std::string problem =
        file ? PlayerFile(*file).Inspect().ProblemText(std::filesystem::path(file->IniFile()).stem().string(),
                                                       file->IniFile())
             : std::string();
    // The same problem text as last time comes back empty, so each damage is told once; once the
    // file is playable the stored text becomes empty, and the same damage appearing later is told
    // again.
    if (problem == toldProblem_) return {};
    toldProblem_ = problem;
    return problem;
}

std::string PlayerFileAccount::PlayerName(const std::string& fallback) const {
    const CIniManager* file = CurrentFile();
    return file ? PlayerFile(*file).Name(fallback) : fallback;
}

std::int32_t PlayerFileAccount::SavedStake(std::int32_t fallback) const {
    const CIniManager* file = CurrentFile();
    return file ? PlayerFile(*file).CurrentStake(fallback) : fallback;
}

std::int32_t PlayerFileAccount::SavedBalance(std::int32_t fallback) const {
    const CIniManager* file = CurrentFile();
    return file ? PlayerFile(*file).CurrentBalance(fallback) : fallback;
}

void PlayerFileAccount::UpdatePlayerStats(std::int16_t event, bool handAdded) {
    recorder_.UpdatePlayerStats(event, handAdded);
}

void PlayerFileAccount::SetSideBetStatAmount(std::int32_t amount) { recorder_.SetSideBetStatAmount(amount); }

}  // namespace fw
