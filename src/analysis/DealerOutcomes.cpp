/*
 * Builds, once per up card and soft-17 rule, a graph of the dealer's drawing states. Each state is
 * keyed by the multiset of cards drawn after the up card. Build records, for every next card
 * value, one of three edges: a later state, a final total, or the blackjack marker. Without21InTwo
 * then walks those edges once, weighting each by the shoe's counts. Its reach_ buffer is scratch
 * shared by every query on the object, so queries on one object must not overlap.
 */
#include "analysis/DealerOutcomes.h"

#include <algorithm>
#include <unordered_map>

#include "analysis/CardMultiset.h"

namespace fw {

namespace {

// The table's drawing rule: stand on hard 17 or more and on soft 18 to 21; soft 17 by the rule.
bool Draws(int hard, bool hasAce, bool hitsSoft17) {
    // At 21 the dealer is done, and above it the dealer has busted.
    if (hard >= 21) return false;
    const int soft = hasAce ? hard + 10 : 0;
    // The soft total decides only while an ace can still count eleven. For example, ace and six is
    // hard 7, soft 17: the dealer stands unless the rule hits soft 17. Ace and seven, soft 18,
    // always stands.
    if (soft > 16 && hard <= 11) return soft == 17 && hitsSoft17;
    return hard <= 16;
}

// Ace, six and four is hard 11, so the ace counts eleven and the total is 21.
int FinalTotal(int hard, bool hasAce) { return hasAce && hard + 10 <= 21 ? hard + 10 : hard; }

}  // namespace

DealerOutcomes::DealerOutcomes(int upValue, bool hitsSoft17) { Build(upValue, hitsSoft17); }

void DealerOutcomes::Build(int upValue, bool hitsSoft17) {
    struct Pending {
        std::uint64_t set;
        int hard;
        bool hasAce;
    };
    std::unordered_map<std::uint64_t, int> index;
    std::vector<Pending> pending;
    // The same cards in any order give the same hard total and ace flag, so each multiset gets
    // exactly one state.
    auto stateFor = [&](std::uint64_t set, int hard, bool hasAce, int cards) {
        auto [it, added] = index.emplace(set, static_cast<int>(states_.size()));
        if (added) {
            State state;
            for (int i = 0; i < CardMultiset::kValues; ++i)
                state.drawn[i] = static_cast<std::uint8_t>(CardMultiset::Count(set, i));
            state.cards = static_cast<std::uint8_t>(cards);
            states_.push_back(state);
            pending.push_back({set, hard, hasAce});
        }
        return it->second;
    };
    // The root state has drawn nothing yet; its hard total is the up card alone.
    stateFor(0, upValue, upValue == 1, 0);
    // States are numbered in the order they are found, breadth first, so every edge
    // points to a later state and one forward pass settles the graph.
    for (std::size_t s = 0; s < pending.size(); ++s) {
        const Pending from = pending[s];
        const int cards = states_[s].cards;
        for (int i = 0; i < CardMultiset::kValues; ++i) {
            const int value = i + 1;
            const int hard = from.hard + value;
            const bool hasAce = from.hasAce || value == 1;
            std::int16_t edge;
            // Only the first draw, the hole card, can make a blackjack. For example, a ten up card
            // with an ace hole card makes hard 11 with an ace, which is 21.
            if (cards == 0 && FinalTotal(hard, hasAce) == 21) {
                edge = kBlackjackEdge;
            } else if (Draws(hard, hasAce, hitsSoft17)) {
                edge = static_cast<std::int16_t>(stateFor(from.set + CardMultiset::One(i), hard, hasAce, cards + 1));
            } else {
                const int total = FinalTotal(hard, hasAce);
                // Finals are stored as -1 minus their index: 17 becomes -1, 21 becomes -5, and a
                // bust becomes -6. These never collide with state indices, which are zero or more,
                // or with the blackjack marker.
                edge = static_cast<std::int16_t>(-1 - (total > 21 ? kBust : total - 17));
            }
            states_[s].next[i] = edge;
        }
    }
    // The buffer is sized once here, and every query reuses it.
    reach_.assign(states_.size(), 0.0);
}

DealerOutcomes::Finals DealerOutcomes::Without21InTwo(const std::array<int, 10>& shoe, int cards) const {
    Finals finals{};
    std::fill(reach_.begin(), reach_.end(), 0.0);
    reach_[0] = 1.0;
    const std::size_t count = states_.size();
    for (std::size_t s = 0; s < count; ++s) {
        const double reach = reach_[s];
        if (reach == 0.0) continue;
        const State& state = states_[s];
        // cards minus state.cards is the number of cards still in the shoe at this state. Each
        // value's chance is its remaining count over that number. For example, at the root with 51
        // cards and four aces left, an ace comes with chance 4/51.
        const double share = reach / static_cast<double>(cards - state.cards);
        for (int i = 0; i < CardMultiset::kValues; ++i) {
            const int left = shoe[i] - state.drawn[i];
            // A value the shoe has run out of cannot be drawn, so its edge is skipped.
            if (left <= 0) continue;
            const std::int16_t edge = state.next[i];
            const double p = share * left;
            if (edge >= 0)
                reach_[static_cast<std::size_t>(edge)] += p;
            else if (edge != kBlackjackEdge)
                finals[static_cast<std::size_t>(-1 - edge)] += p;
        }
    }
    return finals;
}

}  // namespace fw
