#pragma once
#include <array>
#include <initializer_list>

namespace fw {

enum class Play { Stand = 0, Hit = 1, Double = 2, Split = 3, Surrender = 4 };
inline constexpr int kPlayCount = 5;

// The expected result of each play of a starting hand, in initial bets. Where the
// dealer peeks under the up card the values are those of a hand that goes on after
// the peek (no dealer blackjack); otherwise they include the dealer's blackjacks.
struct PlayValues {
    std::array<double, kPlayCount> Ev{};
    std::array<bool, kPlayCount> Allowed{};

    double Of(Play play) const { return Ev[static_cast<int>(play)]; }
    bool Has(Play play) const { return Allowed[static_cast<int>(play)]; }
    // The allowed play of highest value among `candidates` (Stand when none is allowed).
    Play BestOf(std::initializer_list<Play> candidates) const {
        Play best = Play::Stand;
        bool found = false;
        for (Play play : candidates)
            if (Has(play) && (!found || Of(play) > Of(best))) best = play, found = true;
        return best;
    }
};

}  // namespace fw
