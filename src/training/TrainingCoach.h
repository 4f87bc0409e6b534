#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "analysis/MistakeCost.h"
#include "training/PlayChecker.h"

namespace fw {

class ErrorLog;
class Prompts;
class SoundEffects;
class StrategyTable;
class cHand;
class cHands;
struct TableSettings;

// The play checker as the table uses it: passes the plays the engine deals on its own
// account and the one play chosen with Shift, Ctrl or Alt held, then tells the player
// (plain training) or logs the mistake, flashes the right play and sounds the error
// (error logging). The round engine asks it before every hit, stand, double, split and
// surrender while TrainingMode is on.
class TrainingCoach {
public:
    // showErrorLabel flashes the right play on the training label ("Split") in red for a
    // second, then puts "Error Logging" back.
    TrainingCoach(const StrategyTable& table, const TableSettings& settings, Prompts& prompts, ErrorLog& log,
                  SoundEffects& effects, std::function<void(const std::string&)> showErrorLabel);

    // CheckPlay: true lets the play go ahead. engineDeal: the engine deals on its own
    // account (the card after a split, the move to the next hand), which always passes.
    // skipNextCheck: set by the action buttons and hot keys when Shift, Ctrl or Alt was
    // held as the play was chosen; this check consumes it and passes. A failure is
    // reported as "frmMain.CheckPlay" and refuses the play.
    bool CheckPlay(const PlaySituation& situation, std::string_view play, bool engineDeal, bool& skipNextCheck);
    // The same for the table's current hand.
    bool CheckPlay(const cHands& playerHands, std::int32_t currentHand, const cHand& dealerHand,
                   std::int32_t tableBalance, std::string_view play, bool engineDeal, bool& skipNextCheck);

    const PlayChecker& Checker() const { return checker_; }

private:
    static bool Passes(bool engineDeal, bool& skipNextCheck);
    bool Act(const PlayVerdict& verdict, const PlaySituation& situation, std::string_view play);
    static PlayMistake Mistake(const PlaySituation& situation, std::string_view play);

    PlayChecker checker_;
    Prompts& prompts_;
    ErrorLog& log_;
    SoundEffects& effects_;
    std::function<void(const std::string&)> showErrorLabel_;
};

}  // namespace fw
