/*
 * Gives the play checker its view of a hand: totals from the card values, and a snapshot of the
 * table's current hand built by FromTable.
 */
#include "training/PlaySituation.h"

#include "cards/cHand.h"
#include "cards/cHands.h"
#include "core/AppError.h"

namespace fw {

namespace {
constexpr std::int16_t kAceValue = 1;
constexpr std::int16_t kSoftAceBonus = 10;

PlayCard ToPlayCard(const cCard& card) { return PlayCard{card.Name.str(), card.Value}; }
}  // namespace

// Aces count 1 here, so Ace, 6 and 9 make 16. The sum is taken in int and then narrowed to 16
// bits.
std::int16_t PlaySituation::HardTotal() const {
    int total = 0;
    for (const PlayCard& card : Cards) total += card.Value;
    return static_cast<std::int16_t>(total);
}

bool PlaySituation::HoldsAce() const {
    for (const PlayCard& card : Cards)
        if (card.Value == kAceValue) return true;
    return false;
}

std::int16_t PlaySituation::SoftTotal() const {
    // Only one Ace is raised, and totals past 21 are kept: Ace, Ace and 9 give 21, while Ace, 6
    // and 9 give 26.
    return HoldsAce() ? static_cast<std::int16_t>(HardTotal() + kSoftAceBonus) : std::int16_t{0};
}

PlaySituation PlaySituation::FromTable(const cHands& playerHands, std::int32_t currentHand, const cHand& dealerHand,
                                       std::int32_t tableBalance) {
    const cHand* hand = playerHands.Item(currentHand);
    // Both lists are indexed from 1: currentHand picks the hand, and item 1 is the dealer's up
    // card.
    const cCard* upCard = dealerHand.Count() > 0 ? dealerHand.Item(1) : nullptr;
    if (!hand || !upCard) throw AppError(kSubscriptOutOfRange);
    PlaySituation situation;
    for (const cCard& card : *hand) situation.Cards.push_back(ToPlayCard(card));
    situation.UpCard = ToPlayCard(*upCard);
    situation.Bet = hand->Bet();
    situation.TableBalance = tableBalance;
    situation.NumberOfHands = playerHands.Count();
    situation.CurrentHand = currentHand;
    return situation;
}

}  // namespace fw
