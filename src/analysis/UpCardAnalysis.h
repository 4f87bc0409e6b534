#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "analysis/AnalysisRules.h"
#include "analysis/DealerOutcomes.h"
#include "analysis/PlayValues.h"
#include "analysis/StrategyCells.h"

namespace fw {

// Thrown out of an analysis when its cancel check answers true.
struct AnalysisCancelled {};

// One up card's part of a round dealt from a full shoe: every starting hand against it,
// played either as well as its composition allows or by a strategy table.
//
// Values are built "per deal": a value is the expected result times the chance that the
// round reaches it (for a peeked up card, the chance that the hole card does not make a
// blackjack), so the player's cards are drawn from the shoe less the up card alone and
// the dealer's finals leave the blackjack deals out. This keeps card removal exact for
// the player's cards and the up card, with and without the peek.
class UpCardAnalysis {
public:
    using CancelCheck = std::function<bool()>;

    UpCardAnalysis(const AnalysisRules& rules, int upValue, CancelCheck cancelled);

    // Play by this table from now on (nullptr: the best play for each composition).
    void UseTable(const StrategyCells* table);

    // The plays of the starting hand of two values (1 ace .. 10) and their expected
    // results in initial bets, as PlayValues describes them.
    PlayValues StartingHand(int firstValue, int secondValue);
    // The plays open to a hand of these card values (1 ace .. 10) at its next decision.
    // A split hand (its first card the pair card) may stand, hit and double by the rules;
    // a first hand of three cards and more stands, hits or doubles; a first hand of two
    // cards is a starting hand. Against a peeked up card the values are given no dealer
    // blackjack; a split hand's values against an unpeeked up card leave the blackjacks out,
    // which cost the round the same whatever is played.
    PlayValues AnyHand(const std::vector<int>& values, bool splitHand);
    // The chance of being dealt these two values once the up card is known.
    double StartChance(int firstValue, int secondValue) const;
    // The expected result of the round with this up card, in initial bets.
    double RoundValue();
    // The chance that the round goes on past the peek with this starting hand (1 unpeeked).
    double GoesOnChance(int firstValue, int secondValue) const;

    bool Peeks() const { return peeks_; }

private:
    struct Hand {
        std::uint64_t cards = 0;
        int count = 0;
        int hard = 0;
        bool ace = false;
        Hand With(int index) const;
        int Total() const { return ace && hard + 10 <= 21 ? hard + 10 : hard; }
        bool IsPair() const;
    };
    static constexpr int kNoSplit = -1;

    std::array<bool, kPlayCount> AllowedAtStart(const Hand& hand, bool splittable) const;
    // The value "per deal" (see the class comment) of a play of a starting hand.
    double StartValue(Play play, const Hand& hand);
    double BestOrTableValue(const Hand& start, bool splittable);
    double BlackjackShare(const Hand& start, Play play) const;
    double NaturalValue(const Hand& start) const;

    std::uint64_t Removed(const Hand& hand, int split) const;
    double BlackjackChance(std::uint64_t removed) const;
    const DealerOutcomes::Finals& DealerFinals(std::uint64_t removed);
    std::array<double, 10> DrawChances(std::uint64_t removed) const;

    double StandValue(const Hand& hand, int split);
    double BustValue(const Hand& hand, int split, double stake) const;
    double SixCardValue(const Hand& hand, int split) const;
    double AfterCard(const Hand& hand, int split);
    double AfterDoubleCard(const Hand& hand, int split);
    double HitValue(const Hand& hand, int split);
    double DoubleValue(const Hand& hand, int split);
    bool DoubleAllowed(const Hand& hand, int split) const;
    double Decide(const Hand& hand, int split);
    double ValueOf(Play play, const Hand& hand, int split);

    double SplitValue(int pairIndex);
    double SplitStartValue(const Hand& hand, int pairIndex);
    double MatchingCards(int pairIndex, int removed) const;

    Play TablePlay(const Hand& hand, int split, bool canSplit, bool canSurrender, bool pairByRank) const;

    const AnalysisRules& rules_;
    int up_;
    std::array<int, 10> shoe_{};
    int shoeCards_ = 0;
    bool peeks_;
    DealerOutcomes dealer_;
    CancelCheck cancelled_;
    const StrategyCells* table_ = nullptr;
    std::unordered_map<std::uint64_t, DealerOutcomes::Finals> dealerMemo_;
    std::unordered_map<std::uint64_t, double> playMemo_;
    unsigned queries_ = 0;
};

}  // namespace fw
