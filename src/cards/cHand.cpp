/*
 * Holds a hand's cards with hard and soft totals recomputed on every add or remove. The stake is a
 * double so that blackjack's 2.5 multiplier can hold a half amount until it is rounded. Each
 * change to the cards or the settlement reaches the optional HandEvents observer after the state
 * is updated.
 */
#include "cards/cHand.h"

#include <charconv>
#include <string>

#include "cards/HandEvents.h"
#include "cards/MoneyText.h"
#include "cards/PayInType.h"
#include "core/AppError.h"
#include "core/Convert.h"
#include "core/Guarded.h"

namespace fw {

namespace {
constexpr std::int16_t kAceAsEleven = 11;
// Room for the cards of nearly every hand, so a hand allocates once.
constexpr std::size_t kUsualMostCards = 6;

// The number a whole-amount text stands for; ToDouble's rules, without its word forms.
double ReadAmount(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return ToDouble(text);
    return value;
}
}  // namespace

cHand::cHand(HandEvents* events) : events_(events) {}

void cHand::Add(const cCard& acard) {
    if (cards_.capacity() == 0) cards_.reserve(kUsualMostCards);
    cards_.push_back(acard);
    if (acard.Name == "Ace") hasHadAce_ = true;
    UpdateTotals();
    if (events_) events_->OnCardAdded(*this, cards_.back());
}

void cHand::Remove(std::int32_t vntIndexKey) {
    if (vntIndexKey < 1 || vntIndexKey > Count()) throw AppError(kSubscriptOutOfRange);
    cards_.erase(cards_.begin() + (vntIndexKey - 1));
    UpdateTotals();
}

cCard* cHand::Item(std::int32_t IndexKey) {
    return const_cast<cCard*>(static_cast<const cHand&>(*this).Item(IndexKey));
}

const cCard* cHand::Item(std::int32_t IndexKey) const {
    return Guarded("cHand.Item", [&]() -> const cCard* {
        if (IndexKey < 1 || IndexKey > Count()) throw AppError(kSubscriptOutOfRange);
        return &cards_[static_cast<std::size_t>(IndexKey - 1)];
    });
}

std::int16_t cHand::Total() const {
    // Example: Ace, 6, 9 gives hard 16 and soft 26, so Total is 16.
    return (hardTotal_ < softTotal_ && softTotal_ < 22) ? softTotal_ : hardTotal_;
}

void cHand::UpdateTotals() {
    int hard = 0;
    for (const cCard& card : cards_) hard += card.Value;
    int soft = 0;
    if (hasHadAce_) {
        bool firstAceSeen = false;
        for (const cCard& card : cards_) {
            // Only the first ace counts 11, since a second would always bust. Example: Ace, Ace, 9
            // gives hard 11 and soft 21.
            if (!firstAceSeen && card.Name == "Ace") {
                firstAceSeen = true;
                soft += kAceAsEleven;
            } else {
                soft += card.Value;
            }
        }
    }
    hardTotal_ = static_cast<std::int16_t>(hard);
    softTotal_ = static_cast<std::int16_t>(soft);
}

std::int32_t cHand::Bet() const { return ToInt32(bet_); }

void cHand::Bet(std::int32_t vData) { bet_ = vData; }

void cHand::PayIn(std::int16_t iPayInType) {
    Guarded("cHand.Payin", [&] {
        switch (iPayInType) {
            case kPayInLost: bet_ = 0; break;
            case kPayInSurrendered: break;
            case kPayInDoubleHalf: bet_ = bet_ / 2; break;
            case kPayInStakeReturned: break;
            // An unknown type throws inside Guarded, so it is reported and the observer is not
            // told.
            default: throw AppError(kInvalidCall);
        }
        if (events_) events_->OnPaidIn(*this, iPayInType);
    });
}

void cHand::Payout(bool BlackJack) {
    bet_ *= BlackJack ? 2.5 : 2.0;
    // Writing the amount at zero decimals and reading it back turns 12.5 into a whole amount,
    // using FormatAmount's rounding.
    bet_ = ReadAmount(FormatAmount(bet_, 0));
    if (events_) events_->OnPaidOut(*this, BlackJack);
}

}  // namespace fw
