#pragma once
#include <cstdint>

namespace fw {

// The course of a round as the engine's parts move it on: after a double, a split or a
// surrender, the next hand is dealt, the dealer plays, insurance and the side bet are
// settled and the round ends. The round engine carries these out.
class RoundFlow {
public:
    // In training mode, asks the play checker ("H", "S", "D", "P", "R"); false abandons the play.
    virtual bool PlayApproved(const char* play) = 0;
    virtual void ShowHandArrow() = 0;
    // The engine deals the next split hand its second card (every check passes).
    virtual void DealNextHandSecondCard() = 0;
    virtual void SettleBust(std::int32_t index) = 0;
    // The last hand is done: the dealer plays for the hands still standing, or, when
    // every hand is already settled, only turns the hole card.
    virtual void FinishAfterLastHand() = 0;
    virtual void PlayOutDealerHand(bool revealOnly) = 0;
    virtual void HandleInsurance(bool announce) = 0;
    virtual void SideBet_Handle() = 0;
    virtual void ResetFelt() = 0;
    virtual void EndRound(bool keepBet) = 0;

protected:
    ~RoundFlow() = default;
};

}  // namespace fw
