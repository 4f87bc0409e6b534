#pragma once
#include <string>
#include <vector>

#include "analysis/AnalysisRules.h"
#include "analysis/PlayValues.h"
#include "analysis/StrategyCells.h"

namespace fw {

// The play a strategy table advises, read the way the play checker reads a table: pairs
// from the pairs grid, soft totals 12 to 21 from the soft grid, hard 8 to 17 from the
// hard grid (stand on 18 or more, hit below 8), a two-letter code's second letter when
// its first play is not allowed. A cell with no known code, or a code its grid does not
// translate, is played as the "S" the editor shows for it.
class StrategyAdvice {
public:
    struct Hand {
        int hardTotal = 0;  // aces as one
        bool hasAce = false;
        int pairValue = 0;  // the value of a two-card pair the table treats as a pair, else 0
    };
    struct Choices {
        bool canDouble = false;
        bool canSplit = false;
        bool canSurrender = false;
    };

    static Play For(const StrategyCells& table, const Hand& hand, int upValue, const Choices& choices);

    // For a player of whole rounds (a benchmark playing the table's engine): the hand's
    // card values (1 ace .. 10), whether two ten-valued cards are of one rank, how many
    // hands the player holds, whether the hand was split from aces.
    static Play ForCards(const StrategyCells& table, const AnalysisRules& rules, const std::vector<int>& values,
                         bool sameRank, int handsHeld, bool splitAce, int upValue);

private:
    static Play Translate(const std::string& code, StrategyGrid grid, const Choices& choices);
};

}  // namespace fw
