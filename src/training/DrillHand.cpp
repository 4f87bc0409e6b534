#include "training/DrillHand.h"

#include <string>

#include "core/Randomness.h"

namespace fw {

namespace {
constexpr int kAceValue = 1;
constexpr int kTenValue = 10;
constexpr int kDrillHands = 540;

// One of four choices, the way every picture pick draws it.
int PickOfFour(Randomness& random) { return static_cast<int>(4 * random.Next()) + 1; }

std::int16_t PictureFor(int value, Randomness& random) {
    const int rank = value == kTenValue ? kTenValue - 1 + PickOfFour(random) : value;
    const int suitOffset = (PickOfFour(random) - 1) * 13;
    return static_cast<std::int16_t>(rank + suitOffset);
}

DrillHand HandOf(int first, int second, int dealer, Randomness& random) {
    return DrillHand{{DrillHand::DrillCard(first, random), DrillHand::DrillCard(second, random),
                      DrillHand::DrillCard(dealer, random)}};
}
}  // namespace

cCard DrillHand::DrillCard(int value, Randomness& random) {
    const int cardValue = value == 11 ? kAceValue : value;
    cCard card;
    card.Name = cardValue == kAceValue ? std::string("Ace") : std::to_string(cardValue);
    card.Value = static_cast<std::int16_t>(cardValue);
    card.Absolute = PictureFor(cardValue, random);
    return card;
}

std::vector<DrillHand> DrillHand::CreateTableOrdered(Randomness& random) {
    // One seed for the whole list: seeding again for every picture costs most of the
    // opening time and draws nothing more random.
    random.Reseed();
    std::vector<DrillHand> hands;
    hands.reserve(kDrillHands);
    for (int first = 2; first <= 9; ++first)
        for (int second = first; second <= 11; ++second)
            for (int dealer = 1; dealer <= 10; ++dealer) hands.push_back(HandOf(first, second, dealer, random));
    for (int dealer = 1; dealer <= 10; ++dealer) hands.push_back(HandOf(10, 10, dealer, random));
    for (int dealer = 1; dealer <= 10; ++dealer) hands.push_back(HandOf(kAceValue, kAceValue, dealer, random));
    return hands;
}

}  // namespace fw
