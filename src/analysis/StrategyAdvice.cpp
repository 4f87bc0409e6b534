/*
 * Finds the grid cell that rules a hand and turns its code into a play the hand may make. ForCards
 * works out the totals, the pair and the open choices from card values and rules. For then picks
 * the grid and row, and Translate applies the fallback letter.
 */
#include "analysis/StrategyAdvice.h"

namespace fw {

Play StrategyAdvice::For(const StrategyCells& table, const Hand& hand, int upValue, const Choices& choices) {
    const int column = StrategyCells::Column(upValue);
    // A pair is read from the pairs grid even when it may not split, so a split code then falls
    // back to its second letter.
    if (hand.pairValue != 0) {
        const int cell = StrategyCells::Index(StrategyCells::PairRow(hand.pairValue), column);
        return Translate(table.Pairs[cell], StrategyGrid::Pairs, choices);
    }
    // One ace counts as 11 when the total stays within 21: an ace and a six, hard 7, reads the
    // soft 17 row.
    if (hand.hasAce && hand.hardTotal + 10 <= 21) {
        const int cell = StrategyCells::Index(StrategyCells::SoftRow(hand.hardTotal + 10), column);
        return Translate(table.Soft[cell], StrategyGrid::Soft, choices);
    }
    if (hand.hardTotal >= 18) return Play::Stand;
    if (hand.hardTotal < 8) return Play::Hit;
    const int cell = StrategyCells::Index(StrategyCells::HardRow(hand.hardTotal), column);
    return Translate(table.Hard[cell], StrategyGrid::Hard, choices);
}

Play StrategyAdvice::Translate(const std::string& code, StrategyGrid grid, const Choices& choices) {
    if (code == "H") return Play::Hit;
    // Any code other than "H" that is not a play letter followed by h or s, "S" included, is
    // played as stand.
    if (code.size() != 2 || (code[1] != 'h' && code[1] != 's')) return Play::Stand;
    const Play fallback = code[1] == 'h' ? Play::Hit : Play::Stand;
    // Doubles are read in every grid, splits only in the pairs grid, surrenders in the
    // pairs and hard grids.
    switch (code[0]) {
        case 'D': return choices.canDouble ? Play::Double : fallback;
        case 'P': return grid != StrategyGrid::Pairs ? Play::Stand : choices.canSplit ? Play::Split : fallback;
        case 'R': return grid == StrategyGrid::Soft ? Play::Stand : choices.canSurrender ? Play::Surrender : fallback;
        default: return Play::Stand;
    }
}

Play StrategyAdvice::ForCards(const StrategyCells& table, const AnalysisRules& rules, const std::vector<int>& values,
                              bool sameRank, int handsHeld, bool splitAce, int upValue) {
    Hand hand;
    for (int value : values) {
        hand.hardTotal += value;
        hand.hasAce = hand.hasAce || value == 1;
    }
    const int cards = static_cast<int>(values.size());
    // Under SplitByIndex two ten-valued cards are a pair only when they are of one rank, so a king
    // and a queen read as hard 20 and stand.
    const bool pair = cards == 2 && values[0] == values[1] && (sameRank || values[0] != 10 || !rules.SplitByIndex);
    if (pair) hand.pairValue = values[0];
    Choices choices;
    choices.canDouble = rules.MayDouble(hand.hardTotal, hand.hasAce, cards, handsHeld > 1, splitAce);
    // When more than one hand is held, a pair of aces splits again only under ResplitAces.
    choices.canSplit = pair && handsHeld < rules.MaxHands && !(values[0] == 1 && handsHeld > 1 && !rules.ResplitAces);
    choices.canSurrender = rules.LateSurrender && handsHeld == 1 && cards == 2;
    return For(table, hand, upValue, choices);
}

}  // namespace fw
