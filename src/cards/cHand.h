#pragma once
#include <cstdint>
#include <vector>

#include "cards/cCard.h"

namespace fw {

class HandEvents;

// A hand: its cards in the order received, hard and soft totals, the stake riding on
// it and its settlement. Positions are 1-based.
class cHand {
public:
    explicit cHand(HandEvents* events = nullptr);

    // The engine's observer (may be none); cHands hands its own to every new hand.
    void SetEvents(HandEvents* events) { events_ = events; }
    HandEvents* Events() const { return events_; }

    // Appends a copy of the card, updates the totals, then tells the observer.
    void Add(const cCard& acard);
    // Removes the card at that position and updates the totals (the ace mark stays).
    // Throws AppError subscript out of range for a position outside 1..Count.
    void Remove(std::int32_t vntIndexKey);
    // The card at that position, or none (reported as "cHand.Item") outside 1..Count.
    cCard* Item(std::int32_t IndexKey);
    const cCard* Item(std::int32_t IndexKey) const;
    std::int32_t Count() const { return static_cast<std::int32_t>(cards_.size()); }

    std::vector<cCard>::iterator begin() { return cards_.begin(); }
    std::vector<cCard>::iterator end() { return cards_.end(); }
    std::vector<cCard>::const_iterator begin() const { return cards_.begin(); }
    std::vector<cCard>::const_iterator end() const { return cards_.end(); }

    // Sum of the values, every ace 1.
    std::int16_t HardTotal() const { return hardTotal_; }
    // 0 when the hand never held an ace, else the sum with the first ace counted 11.
    std::int16_t SoftTotal() const { return softTotal_; }
    // The total the hand has: SoftTotal when HardTotal < SoftTotal < 22, else HardTotal.
    std::int16_t Total() const;

    // The stake. Stored exactly; reading rounds halves to even.
    std::int32_t Bet() const;
    void Bet(std::int32_t vData);
    // The stored amount before rounding (12.5 after a blackjack pays on a bet of 5
    // before Payout rounds it; 5 after PayIn(3) on a bet of 10).
    double StoredBet() const { return bet_; }

    std::int16_t DoubleDown() const { return doubleDown_; }
    void DoubleDown(std::int16_t boolValue) { doubleDown_ = boolValue; }
    std::int16_t Played() const { return played_; }
    void Played(std::int16_t boolValue) { played_ = boolValue; }

    // Settles the hand as lost; iPayInType is a PayInType (cards/PayInType.h).
    // Failures are reported as "cHand.Payin".
    void PayIn(std::int16_t iPayInType);
    // Settles the hand as won: the bet becomes stake plus winnings (x2, or x2.5 for a
    // blackjack) rounded to a whole amount, halves up. Failures pass to the caller.
    void Payout(bool BlackJack = false);

private:
    void UpdateTotals();

    std::vector<cCard> cards_;
    HandEvents* events_ = nullptr;
    bool hasHadAce_ = false;
    std::int16_t hardTotal_ = 0;
    std::int16_t softTotal_ = 0;
    double bet_ = 0;
    std::int16_t doubleDown_ = 0;
    std::int16_t played_ = 0;
};

}  // namespace fw
