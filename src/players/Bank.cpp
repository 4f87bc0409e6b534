/*
 * Runs the player bank. Its list is the players in the main settings' gamblers section, plus any
 * player files found in the data folder. It acts on the selected player: select, add, change
 * stakes, reset, delete and close. Load records the stake, table balance and player at opening,
 * and QueryClose compares the state against these and the statsReset_ and fileRepaired_ flags to
 * decide whether a new game starts. Each action binds context_.gamblerFile to the chosen player's
 * file and refreshes stats_ from it.
 */
#include "players/Bank.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/Convert.h"
#include "core/Guarded.h"
#include "core/MoneyLimit.h"
#include "players/PlayerFile.h"
#include "players/PlayerFileContents.h"
#include "settings/FileHelpers.h"
#include "settings/FileOperations.h"
#include "settings/GamblerSections.h"
#include "settings/PlayerFilePath.h"
#include "settings/PlayerNameRules.h"

namespace fs = std::filesystem;

namespace fw {

namespace {
constexpr const char* kAttention = "Attention";
constexpr const char* kYikes = "Yikes!";
constexpr const char* kCrLf = "\r\n";

// A reset player's file: the starting balance and stake, every counter and amount 0.
PlayerStats ResetStats() {
    PlayerStats stats;
    stats.CurrentBalance = stats.BalanceHigh = stats.BalanceLow = Bank::kResetBalance;
    stats.CurrentStake = Bank::kResetStake;
    return stats;
}
}  // namespace

Bank::Bank(BankContext& context) : context_(context) {}

void Bank::Load() {
    Guarded("frmBank.Form_Load", [&] {
        statsReset_ = false;
        fileRepaired_ = false;
        betsReturned_ = false;
        stats_.Clear();
        names_.clear();
        selected_ = -1;

        // These snapshots are taken before anything changes; QueryClose compares the closing state
        // against them.
        stakeAtOpening_ = context_.money.CurrentStake;
        tableBalanceAtOpening_ = context_.money.TableBalance;
        playerAtOpening_ = HasCurrentPlayer() ? PlayerFile(*context_.gamblerFile).Name("None") : std::string();

        std::vector<IniEntry> entries;
        context_.mainSettings.GetSectionEntries(kGamblersSection, entries);
        for (const auto& [name, value] : entries) {
            // Names that fail IsSafePlayerName stay out of names_ and are reported one at a time;
            // their settings entries are not removed here.
            if (IsSafePlayerName(name)) {
                names_.push_back(name);
                continue;
            }
            context_.prompts.Inform("The player list holds a name that cannot be a file name: '" + name + "'." +
                                        kCrLf + "It is left out of the list.",
                                    kAttention, PromptIcon::Warning);
        }
        // This runs after the settings entries are read, so a file whose player is already listed
        // (case ignored) is not added twice.
        ListPlayerFilesMissingFromTheList();
        // With no players, nothing is selected, selected_ stays -1 and gamblerFile is left as it
        // was.
        if (names_.empty()) return;
        context_.gamblerFile.emplace();
        // The player who was current at opening is selected again if listed; otherwise the first
        // name is, so a current player missing from the list falls back to index 0.
        const int current = IndexOf(playerAtOpening_);
        Select(current >= 0 ? current : 0);
    });
}

void Bank::Select(int index) {
    // Out-of-range indexes, including -1 from IndexOf, are ignored and keep the previous
    // selection.
    if (index < 0 || index >= static_cast<int>(names_.size())) return;
    selected_ = index;
    Guarded("frmBank.lstNames_Click", [&] {
        const std::string name = names_[index];
        // Bets go back only when the pick differs from the player at opening, with case ignored.
        if (!EqualsIgnoreCase(name, playerAtOpening_)) ReturnTableBets();
        if (context_.settings.Debug && Trim(name).empty())
            context_.prompts.Inform("Current Gambler is nothing", kYikes, PromptIcon::Information);
        BindGamblerFile(name);
        context_.mainSettings.SaveSetting(kCurrentGamblerSection, kCurrentGamblerKey, name);
        GetPlayerStats();
        TellDamage();
    });
}

void Bank::AddPlayer(const GamblerOutcome& details) {
    Guarded("frmBank.cmdNew", [&] {
        ReturnTableBets();
        const std::string& name = details.name;
        if (context_.settings.Debug && Trim(name).empty())
            context_.prompts.Inform("Current Gambler is nothing", kYikes, PromptIcon::Information);
        ShowStakeDiagnostic(details.stake, details.balance);
        // The player exists once their file does: a file that cannot be written leaves
        // the list and the current player as they were.
        CIniManager file;
        file.Init(PlayerFilePath(context_.paths, name).string());
        const std::string balance = std::to_string(details.balance);
        const bool written = file.SaveSettings(kGamblerSection, {{"Name", name},
                                                                 {"CurrentBalance", balance},
                                                                 {"BalanceHigh", balance},
                                                                 {"BalanceLow", balance},
                                                                 {"CurrentStake", std::to_string(details.stake)}});
        if (!written) {
            context_.prompts.Inform("The file for " + name + " could not be written, so the player was not created.",
                                    kAttention, PromptIcon::Warning);
            return;
        }
        // A name already listed (in any case) is not added twice; its file has just had these keys
        // written over.
        if (IndexOf(name) < 0) names_.push_back(name);
        context_.mainSettings.SaveSetting(kCurrentGamblerSection, kCurrentGamblerKey, name);
        context_.mainSettings.SaveSetting(kGamblersSection, name, name);
        BindGamblerFile(name);
        GetPlayerStats();
        // Select binds and reads the file again; its ReturnTableBets call does nothing, because
        // the bets were already returned above.
        Select(IndexOf(name));
    });
}

std::optional<StakesOffer> Bank::OfferStakes() const {
    // There is no offer without both a selection and a bound file.
    if (selected_ < 0 || !HasCurrentPlayer()) return std::nullopt;
    return Guarded("frmBank.cmdStake", [&]() -> std::optional<StakesOffer> {
        const PlayerFile file(*context_.gamblerFile);
        // A damaged balance reads as 0, so the player may enter a new one.
        const PlayerStats saved = file.Inspect().stats;
        StakesOffer offer;
        offer.name = file.Name(SelectedName());
        offer.balance = saved.CurrentBalance;
        // The stake offered is capped at kMaxOfferedStake, while the balance is offered as saved.
        offer.stake = std::min(saved.CurrentStake, kMaxOfferedStake);
        offer.balanceEditable = offer.balance == 0;
        return offer;
    });
}

void Bank::ChangeStakes(std::int32_t balance, std::int32_t stake) {
    if (!HasCurrentPlayer()) return;
    Guarded("frmBank.cmdStake", [&] {
        ShowStakeDiagnostic(stake, balance);
        // The balance is clamped to 0 through kMaxBalance first, then the stake to 0 through the
        // new balance, so the stake never exceeds the balance; a balance of 500 with a stake of
        // 800 saves 500 and 500.
        const std::int32_t newBalance = std::clamp(balance, 0, kMaxBalance);
        const std::int32_t newStake = std::clamp(stake, 0, newBalance);
        const PlayerFile file(*context_.gamblerFile);
        const PlayerFileContents contents = file.Inspect();
        // A playable file gets only the two keys written; a damaged one goes through Repair with
        // the selected name and the new amounts.
        const bool written = contents.Playable()
                                 ? context_.gamblerFile->SaveSettings(
                                       kGamblerSection, {{"CurrentStake", std::to_string(newStake)},
                                                         {"CurrentBalance", std::to_string(newBalance)}})
                                 : file.Repair(contents, SelectedName(), newBalance, newStake);
        // When the write fails, neither the money in memory nor the flags change.
        if (!written) return;
        // A repair is remembered so QueryClose starts a new game even if the amounts match those
        // at opening.
        fileRepaired_ = fileRepaired_ || !contents.Playable();
        context_.money.CurrentBalance = newBalance;
        context_.money.CurrentStake = newStake;
        GetPlayerStats();
    });
}

void Bank::ShowPlayerStats() { GetPlayerStats(); }

void Bank::DeleteSelected() {
    if (selected_ < 0) return;
    Guarded("frmBank.cmdDelete", [&] {
        const bool sure = context_.prompts.AskYesNo(
            std::string("Are you sure you want to delete this Player?") + kCrLf + "All statistics will be lost.",
            kAttention);
        if (!sure) return;
        ReturnTableBets();
        const std::string name = SelectedName();
        context_.mainSettings.DeleteSetting(kGamblersSection, name);
        // The list entry, the selection and the saved current player are all cleared, and
        // gamblerFile is reset, so no later action reaches the deleted player until another Select
        // or AddPlayer.
        names_.erase(names_.begin() + selected_);
        selected_ = -1;
        DeleteFileOf(name);
        context_.mainSettings.SaveSetting(kCurrentGamblerSection, kCurrentGamblerKey, "");
        context_.gamblerFile.reset();
        stats_.Clear();
    });
}

void Bank::ResetSelected() {
    if (selected_ < 0) return;
    Guarded("frmBank.ResetPlayerStats", [&] {
        const std::string name = SelectedName();
        if (!context_.prompts.AskYesNo("Are you sure you want to reset all statistics for " + name + "?", kAttention))
            return;
        ReturnTableBets();
        // The file is bound again, so the reset writes to the selected player's path even if
        // gamblerFile pointed elsewhere.
        BindGamblerFile(name);
        // One replacement of the file: a refused write leaves the statistics as they were.
        if (!PlayerFile(*context_.gamblerFile).WriteFresh(name, ResetStats())) return;
        stats_.Clear();
        stats_.Name = name;
        stats_.ShowReset(name, context_.locale);
        // This makes QueryClose start a new game.
        statsReset_ = true;
    });
}

BankClosing Bank::QueryClose() {
    // While the character is busy, nothing is asked and a default-built BankClosing is returned.
    if (context_.guide.CharacterBusy()) return {};
    return Guarded("frmBank.Form_QueryUnload", [&]() -> BankClosing {
        if (!HasCurrentPlayer()) {
            const bool selectNow = context_.prompts.AskYesNo(
                std::string("You have no Current Player selected. ") + kCrLf +
                    "Statistics can't be saved if you have no Player selected." + kCrLf +
                    "Do you want to Select a Current Player now?",
                kAttention);
            // Yes keeps the bank open to pick a player; No closes it and starts a new game with no
            // player.
            if (selectNow) return {.close = false};
            return {.close = true, .newGame = true};
        }

        const bool samePlayer = EqualsIgnoreCase(SelectedName(), playerAtOpening_);
        bool skipFinishPrompt = false;
        if (context_.table.HandInPlay()) {
            // During a hand, switching away is refused while the player at opening is still
            // listed; otherwise closing mid-hand skips the finish prompt.
            if (!samePlayer && IndexOf(playerAtOpening_) >= 0) {
                context_.prompts.Inform(
                    "Sorry...You can't change players in the middle of a hand.  Please switch back to " +
                        playerAtOpening_ + " and " + kCrLf + " finish the hand on the table first.",
                    kAttention, PromptIcon::Information);
                return {.close = false};
            }
            skipFinishPrompt = true;
        }

        const PlayerFile file(*context_.gamblerFile);
        // The stake in memory follows the file only when the file is playable, with kResetStake
        // passed as the fallback.
        if (file.Inspect().Playable()) context_.money.CurrentStake = file.CurrentStake(kResetStake);
        // Any difference, whether a reset, a repair, another player, or a different stake or table
        // balance, closes with a new game; a stake of 20 against 10 at opening is enough.
        const bool unchanged = !statsReset_ && !fileRepaired_ && samePlayer &&
                               context_.money.CurrentStake == stakeAtOpening_ &&
                               context_.money.TableBalance == tableBalanceAtOpening_;
        if (unchanged) return {};
        return {.close = true, .newGame = true, .skipFinishPrompt = skipFinishPrompt};
    });
}

// The player files in the data folder are the truth: a player whose file is there but
// whose entry the main settings file lost (damaged, emptied) is listed again.
void Bank::ListPlayerFilesMissingFromTheList() {
    const auto dataFolder = context_.paths.Resolve("\\Data");
    for (const std::string& file : FindFiles(dataFolder, "*.GAM")) {
        // The stem of each *.GAM file is the player name; unsafe names, None and names already
        // listed are skipped, and the rest are added to both names_ and the settings.
        const std::string name = fs::path(file).stem().string();
        if (!IsSafePlayerName(name) || EqualsIgnoreCase(name, "None") || IndexOf(name) >= 0) continue;
        names_.push_back(name);
        context_.mainSettings.SaveSetting(kGamblersSection, name, name);
    }
}

bool Bank::PlayerExists(const std::string& name) const {
    // Unsafe names are refused before any path is built, and filesystem errors count as not
    // existing.
    if (!IsSafePlayerName(name)) return false;
    std::error_code ec;
    return fs::is_regular_file(PlayerFilePath(context_.paths, name), ec);
}

std::string Bank::SelectedName() const { return selected_ >= 0 ? names_[selected_] : std::string(); }

bool Bank::HasCurrentPlayer() const {
    // A current player needs a file object bound to a non-empty path; the unbound object emplaced
    // in Load does not count.
    return context_.gamblerFile.has_value() && !context_.gamblerFile->IniFile().empty();
}

void Bank::ReturnTableBets() {
    // Only Load clears betsReturned_, so the table's bets go back at most once after each Load.
    if (betsReturned_) return;
    betsReturned_ = true;
    context_.table.ReturnBetsBetweenRounds();
}

void Bank::BindGamblerFile(const std::string& name) {
    // A new object each time, so nothing from the previous binding carries over.
    context_.gamblerFile.emplace();
    context_.gamblerFile->Init(PlayerFilePath(context_.paths, name).string());
}

void Bank::GetPlayerStats() {
    Guarded("frmBank.GetPlayerStats", [&] {
        stats_.Clear();
        // stats_ is cleared first, so it stays empty when no player is bound.
        if (!HasCurrentPlayer()) return;
        const PlayerFile file(*context_.gamblerFile);
        stats_ = PlayerStatsTexts::FromStats(file.Name(""), file.Inspect().stats, context_.locale);
    });
}

// Told whenever a damaged player is selected, since the bank is where it is repaired.
void Bank::TellDamage() const {
    if (!HasCurrentPlayer()) return;
    const PlayerFileContents contents = PlayerFile(*context_.gamblerFile).Inspect();
    const std::string problem = contents.ProblemText(SelectedName(), context_.gamblerFile->IniFile());
    // An empty ProblemText means nothing is wrong and nothing is shown.
    if (!problem.empty()) context_.prompts.Inform(problem, kAttention, PromptIcon::Warning);
}

void Bank::ShowStakeDiagnostic(std::int32_t stake, std::int32_t balance) const {
    // This shows only in debug mode, and only when the stake or the balance is 0.
    if (!context_.settings.Debug || (stake != 0 && balance != 0)) return;
    context_.prompts.Inform("CurrentStake=" + std::to_string(stake) + kCrLf + "CurrentBalance= " +
                                std::to_string(balance) + kCrLf,
                            kYikes, PromptIcon::Warning);
}

void Bank::DeleteFileOf(const std::string& name) const {
    // The path comes from the same PlayerFilePath that BindGamblerFile uses.
    RemoveFile(PlayerFilePath(context_.paths, name));
}

int Bank::IndexOf(const std::string& name) const {
    // A linear, case-insensitive search in which the first match wins; it returns -1 when the name
    // is absent.
    for (size_t i = 0; i < names_.size(); ++i)
        if (EqualsIgnoreCase(names_[i], name)) return static_cast<int>(i);
    return -1;
}

}  // namespace fw
