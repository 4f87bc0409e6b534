#pragma once
#include <string>
#include <string_view>

#include "training/PlaySituation.h"
#include "training/PlayVerdict.h"

namespace fw {

class StrategyTable;
struct TableSettings;

// Where a play is checked: at the table, or in the strategy drills, which test the
// player's money for every advice, always count a logged answer as wrong, leave the
// training label alone and explain the always-split pairs whatever the play.
enum class CheckMode { Table, Drills };

// Compares a play with the basic-strategy table under the house rules and says whether
// it goes ahead, what the player is told, and what the error log gains. Reads the table
// and settings as they are at each call; keeps no state of its own.
class PlayChecker {
public:
    PlayChecker(const StrategyTable& table, const TableSettings& settings);

    // play: "H" hit, "S" stand, "D" double down, "P" split, "R" surrender. Passes at once
    // when no strategy file is in use (BasicStrategy empty).
    PlayVerdict CheckPlay(const PlaySituation& situation, std::string_view play, CheckMode mode = CheckMode::Table) const;

    // Whether the first choice of a strategy code (double, split, surrender) is allowed
    // now for the situation's hand.
    bool PlayPossible(const PlaySituation& situation, std::string_view code, CheckMode mode = CheckMode::Table) const;

    // "S" "Stood", "H" "Hit", "D" "Doubled", "P" "Split", "R" "Surrendered", else empty.
    static std::string PlayPastTense(std::string_view code);
    // The training label's text for a play code ("S" "Stand" ... "H" "Hit"), else empty.
    static std::string ErrorLabelText(std::string_view code);
    // Whether the hand counts as a pair under the house rules (equal values and either
    // equal names or SplitBase 1), as soft (not a pair, an Ace, soft total below 22) or hard.
    HandClass Classify(const PlaySituation& situation) const;

private:
    struct Judgement;

    void FindAdvice(const PlaySituation& situation, Judgement& judgement) const;
    std::string Translate(const std::string& advice, HandClass handClass, bool blocked) const;
    std::string LogLine(const PlaySituation& situation, std::string_view play, const std::string& advice) const;
    std::string SoftMessage(const PlaySituation& situation, std::string_view play, const Judgement& judgement) const;
    std::string PairMessage(const PlaySituation& situation, std::string_view play, const Judgement& judgement,
                            CheckMode mode) const;
    std::string PairExplanation(const PlaySituation& situation, std::string_view play, const Judgement& judgement,
                                CheckMode mode, std::string explanation) const;
    std::string HardMessage(const PlaySituation& situation, std::string_view play, const Judgement& judgement) const;
    bool RowAll(int row, bool (*test)(const std::string&)) const;
    bool PairRowAll(int row, bool (*test)(const std::string&)) const;

    const StrategyTable& table_;
    const TableSettings& settings_;
};

}  // namespace fw
