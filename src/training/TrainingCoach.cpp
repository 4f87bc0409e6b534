/*
 * Wraps the play checker for the table: each check first lets engine deals and a pending skip
 * through untouched, then asks the checker for a verdict on the situation and acts on it. Acting
 * logs a line and a PlayMistake record when the verdict carries a log line, plays the wrong-play
 * sound and shows a message as the verdict asks, and returns the verdict's Allowed flag.
 */
#include "training/TrainingCoach.h"

#include "core/Guarded.h"
#include "core/Prompts.h"
#include "core/SoundEffect.h"
#include "training/ErrorLog.h"

namespace fw {

namespace {
constexpr const char* kLabel = "frmMain.CheckPlay";
}

TrainingCoach::TrainingCoach(const StrategyTable& table, const TableSettings& settings, Prompts& prompts, ErrorLog& log,
                             SoundEffects& effects, std::function<void(const std::string&)> showErrorLabel)
    : checker_(table, settings),
      prompts_(prompts),
      log_(log),
      effects_(effects),
      showErrorLabel_(std::move(showErrorLabel)) {}

// An engine deal passes and leaves skipNextCheck as it was; otherwise a set skip passes once and
// is cleared, so the next player play is checked again.
bool TrainingCoach::Passes(bool engineDeal, bool& skipNextCheck) {
    if (engineDeal) return true;
    if (!skipNextCheck) return false;
    skipNextCheck = false;
    return true;
}

bool TrainingCoach::CheckPlay(const PlaySituation& situation, std::string_view play, bool engineDeal,
                              bool& skipNextCheck) {
    if (Passes(engineDeal, skipNextCheck)) return true;
    return Guarded(kLabel, [&] { return Act(checker_.CheckPlay(situation, play), situation, play); });
}

bool TrainingCoach::CheckPlay(const cHands& playerHands, std::int32_t currentHand, const cHand& dealerHand,
                              std::int32_t tableBalance, std::string_view play, bool engineDeal, bool& skipNextCheck) {
    if (Passes(engineDeal, skipNextCheck)) return true;
    return Guarded(kLabel, [&] {
        const PlaySituation situation = PlaySituation::FromTable(playerHands, currentHand, dealerHand, tableBalance);
        return Act(checker_.CheckPlay(situation, play), situation, play);
    });
}

// Records the player's card values, the dealer's up value, whether more than one hand is in play,
// and the play as chosen.
PlayMistake TrainingCoach::Mistake(const PlaySituation& situation, std::string_view play) {
    PlayMistake mistake;
    for (const PlayCard& card : situation.Cards) mistake.Values.push_back(card.Value);
    mistake.UpValue = situation.UpCard.Value;
    mistake.SplitHand = situation.NumberOfHands > 1;
    mistake.Played = std::string(play);
    return mistake;
}

bool TrainingCoach::Act(const PlayVerdict& verdict, const PlaySituation& situation, std::string_view play) {
    if (!verdict.LogLine.empty()) {
        log_.Append(verdict.LogLine);
        log_.Record(Mistake(situation, play));
        // The error label flashes only with a logged line, and only when a callback was given.
        if (!verdict.ErrorLabel.empty() && showErrorLabel_) showErrorLabel_(verdict.ErrorLabel);
    }
    if (verdict.PlayErrorSound) effects_.Play(SoundEffect::WrongPlay);
    if (!verdict.Message.empty()) prompts_.ShowMessage(verdict.Message, "", true);
    return verdict.Allowed;
}

}  // namespace fw
