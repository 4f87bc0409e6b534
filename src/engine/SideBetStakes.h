#pragma once

namespace fw {

struct RoundContext;
struct RoundState;
class ChipStacks;
class TableLabels;
class TableMoney;

// The side-bet stakes placed between rounds: raising and lowering the side bet, the
// Over/Under mark, and giving back a side bet of a round never dealt.
class SideBetStakes {
public:
    SideBetStakes(RoundContext& context, RoundState& state, TableLabels& labels, TableMoney& money,
                  ChipStacks& stacks)
        : context_(context), state_(state), labels_(labels), money_(money), stacks_(stacks) {}

    void RaiseSideBet();
    void LowerSideBet();
    // Puts the Over/Under mark on a box (1 over, 2 under) without changing the bet;
    // refused while a round is in play, when the cards are known.
    bool ChooseOverUnder(int choice);
    // Gives back a side bet placed for a round that was never dealt.
    void ReturnSideBet();
    // Shows the side-bet amount on both areas.
    void ShowSideBetAmounts();

private:
    bool SideBetsOpen() const;
    void ShowOverUnderMark(bool visible);

    RoundContext& context_;
    RoundState& state_;
    TableLabels& labels_;
    TableMoney& money_;
    ChipStacks& stacks_;
};

}  // namespace fw
