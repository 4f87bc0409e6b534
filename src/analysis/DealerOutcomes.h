#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace fw {

// The dealer's finishing totals for one up card, for any shoe. The dealer's draws are a
// fixed graph of card multisets (the hole card and the hits); a shoe only changes the
// weights on its edges, so each query is one forward pass over the graph.
class DealerOutcomes {
public:
    static constexpr int kSeventeen = 0;  // finals 0..4 are totals 17..21
    static constexpr int kBust = 5;
    static constexpr int kFinals = 6;
    using Finals = std::array<double, kFinals>;

    DealerOutcomes(int upValue, bool hitsSoft17);

    // Probabilities of each final with the dealer drawing from `shoe` (counts by value
    // index, up card already out, `cards` in all). Deals in which the hole card makes a
    // blackjack are left out, so the finals add up to one minus the blackjack chance.
    Finals Without21InTwo(const std::array<int, 10>& shoe, int cards) const;

private:
    struct State {
        std::array<std::uint8_t, 10> drawn{};
        std::uint8_t cards = 0;
        std::array<std::int16_t, 10> next{};  // state index, or -1 - final, or kNoEdge
    };
    static constexpr std::int16_t kBlackjackEdge = -100;

    void Build(int upValue, bool hitsSoft17);

    std::vector<State> states_;
    mutable std::vector<double> reach_;
};

}  // namespace fw
