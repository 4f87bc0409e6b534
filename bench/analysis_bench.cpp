// How long the exact analyser takes per rule set, and how close it comes to the
// published house edges. Run by hand:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFELTWISE_BUILD_BENCH=ON
//   cmake --build build-bench --target analysis_bench
//   build-bench/bench/analysis_bench
// Each rule set runs at 1, 2, 6 and 8 decks; the aim is under 1 s for a full analysis
// (values of every cell, both strategies) on one core, and under 50 MiB of memory.
// With --simulate [rounds [part of a rule set's name]], a plain round simulator of its own plays the computed strategy
// under unusual rule sets and compares its mean with the analysed advantage.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "analysis/RoundAnalyser.h"
#include "analysis/StrategyAdvice.h"
#include "ProcessFigures.h"

namespace {

using namespace fw::bench;

using namespace fw;
using Clock = std::chrono::steady_clock;

// One row of the benchmark table: the three rule flags that vary, and the house edge under optimal
// play that the analysed figure is compared with, for 6 and 8 decks only.
struct RuleSet {
    const char* name;
    bool lateSurrender;
    bool resplitAces;
    bool hitsSoft17;
    // A zero prints as "-" in both the published and the difference columns.
    double publishedSixDeckEdge;  // optimal play, percent; 0 where none is published
    double publishedEightDeckEdge;
};

// Dealer peeks, double any two, double after split, split to four hands, 3 to 2.
const RuleSet kRuleSets[] = {
    {"S17 DAS LS", true, false, false, 0.3305, 0.3551},
    {"S17 DAS no surrender", false, false, false, 0.4031, 0.0},
    {"S17 DAS LS RSA", true, true, false, 0.2620, 0.0},
    {"H17 DAS LS", true, false, true, 0.5274, 0.0},
    {"H17 DAS no surrender", false, false, true, 0.0, 0.0},
};

// Only the deck count and the three flags are set; every other field keeps the default of a
// freshly built AnalysisRules.
AnalysisRules RulesFor(const RuleSet& set, int decks) {
    AnalysisRules rules;
    rules.Decks = decks;
    rules.LateSurrender = set.lateSurrender;
    rules.ResplitAces = set.resplitAces;
    rules.DealerHitsSoft17 = set.hitsSoft17;
    return rules;
}

// Wall-clock seconds since from, read on the steady clock so a clock adjustment cannot make a time
// negative.
double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// ---- A round simulator written apart from the analyser, to check it by sampling ----

struct SimHand {
    // Card values 1 to 10 with the ace as 1, which is what Hard, Total and the strategy lookup
    // take.
    std::vector<int> values;
    // The ranks 1 to 13 as drawn, kept beside the values so a pair of equal rank can be told from
    // two different ten-valued cards.
    std::vector<int> ranks;
    // Stake in opening bets: 1.0, then 2.0 after a double.
    double bet = 1.0;
    // Set on both halves when aces are split, so drawing and resplitting can be limited by the
    // rules.
    bool splitAce = false;
    bool done = false;
    bool busted = false;
    bool paid = false;  // six-card win, paid at once
};

class RoundSimulator {
public:
    RoundSimulator(const AnalysisRules& rules, const StrategyCells& table, std::uint64_t seed)
        : rules_(rules), table_(table), random_(seed) {
        for (int d = 0; d < rules.Decks; ++d)
            for (int suit = 0; suit < 4; ++suit)
                for (int rank = 1; rank <= 13; ++rank) shoe_.push_back(rank);
    }

    // Deals one round from a full shoe and returns the player's net result in opening bets, e.g.
    // 1.5 for a natural at 3 to 2, -0.5 for a surrender.
    double PlayRound() {
        // Resetting the drawn count puts every card back, so each round starts from a complete
        // shoe with no depletion carried over.
        used_ = 0;
        SimHand first;
        // Deal order is player, dealer up card, player, dealer hole card.
        Take(first);
        const int upRank = Draw();
        Take(first);
        const int holeRank = Draw();
        const int up = Value(upRank), hole = Value(holeRank);
        const bool dealerBlackjack = (up == 1 && hole == 10) || (up == 10 && hole == 1);
        const bool natural = Total(first.values) == 21;
        // A natural is settled before any peek: a push against a dealer blackjack unless the
        // natural always wins.
        if (natural) return dealerBlackjack && !rules_.BlackjackAutoWin ? 0.0 : rules_.BlackjackPays;
        // With a peek under this up card, a dealer blackjack takes only the opening bet; without
        // one, play goes on and the unpeeked case is settled further down.
        if (dealerBlackjack && rules_.PeeksUnder(up)) return -1.0;

        std::vector<SimHand> hands{first};
        // Indexed rather than iterated, because a split appends to hands while it is being walked.
        for (std::size_t i = 0; i < hands.size(); ++i) {
            // A hand made by a split holds one card until its turn comes; it draws its second
            // here.
            if (hands[i].values.size() == 1) Take(hands[i]);
            while (!hands[i].done) {
                // Re-fetched on each pass, since push_back on a split may have moved the vector's
                // storage.
                SimHand& hand = hands[i];
                const int hard = Hard(hand.values);
                if (hard > 21) { hand.done = hand.busted = true; break; }
                if (rules_.SixCardWin && hand.values.size() == 6) { hand.done = hand.paid = true; break; }
                if (Total(hand.values) == 21) { hand.done = true; break; }
                // Split aces without drawing stop at two cards, unless the second card is another
                // ace that may still be resplit within MaxHands.
                if (hand.splitAce && !rules_.DrawToSplitAces && hand.values.size() == 2 &&
                    !(hand.values[1] == 1 && rules_.ResplitAces && static_cast<int>(hands.size()) < rules_.MaxHands)) {
                    hand.done = true;
                    break;
                }
                const bool sameRank = hand.ranks.size() == 2 && hand.ranks[0] == hand.ranks[1];
                const int held = static_cast<int>(hands.size());
                Play play = StrategyAdvice::ForCards(table_, rules_, hand.values, sameRank, held, hand.splitAce, up);
                // The advice may not be followed on such a hand, so anything but a further split
                // becomes a stand.
                if (hand.splitAce && !rules_.DrawToSplitAces && play != Play::Split) play = Play::Stand;
                // Surrender ends the whole round at once for half the opening bet.
                if (play == Play::Surrender) return -0.5;
                if (play == Play::Stand) hand.done = true;
                if (play == Play::Hit) Take(hand);
                if (play == Play::Double) {
                    hand.bet *= 2.0;
                    Take(hand);
                    hand.done = true;
                    // Marked here because the loop ends on done and never reaches the bust check
                    // at its top again.
                    hand.busted = Hard(hand.values) > 21;
                }
                if (play == Play::Split) {
                    SimHand other;
                    other.values = {hand.values[1]};
                    other.ranks = {hand.ranks[1]};
                    // Both halves take the split-ace flag from the first card, e.g. true for a
                    // pair of aces, false for a pair of eights.
                    other.splitAce = hand.values[0] == 1;
                    hand.values.pop_back();
                    hand.ranks.pop_back();
                    hand.splitAce = other.splitAce;
                    // The kept half draws its second card at once; the new half draws when the
                    // index loop reaches it.
                    Take(hand);
                    hands.push_back(other);
                }
            }
        }
        double result = 0.0;
        // Reached only when the dealer has blackjack with no peek under the up card.
        if (dealerBlackjack) {
            // Unpeeked: the opening bet is lost, other stakes come back; six-card wins stand.
            for (std::size_t i = 0; i < hands.size(); ++i) {
                if (hands[i].paid) result += hands[i].bet;
                else if (i == 0) result -= 1.0;
            }
            return result;
        }
        std::vector<int> dealer{up, hole};
        while (DealerDraws(dealer)) dealer.push_back(Value(Draw()));
        const int d = Total(dealer);
        for (const SimHand& hand : hands) {
            if (hand.paid) { result += hand.bet; continue; }
            if (hand.busted) { result -= hand.bet; continue; }
            const int t = Total(hand.values);
            // Equal totals fall through as a push, unless ties are lost, and even then a 21
            // against 21 pushes.
            if (d > 21 || t > d) result += hand.bet;
            else if (t < d || (t != 21 && rules_.PlayerLosesTies)) result -= hand.bet;
        }
        return result;
    }

private:
    // Ranks 10 to 13 all count ten.
    static int Value(int rank) { return rank >= 10 ? 10 : rank; }
    static int Hard(const std::vector<int>& values) {
        int hard = 0;
        for (int v : values) hard += v;
        return hard;
    }
    // At most one ace counts eleven, and only if that keeps the total at 21 or less: {1,6} gives
    // 17, {1,6,9} gives 16.
    static int Total(const std::vector<int>& values) {
        const int hard = Hard(values);
        bool ace = false;
        for (int v : values) ace = ace || v == 1;
        return ace && hard + 10 <= 21 ? hard + 10 : hard;
    }
    // A soft total draws below 17, and on soft 17 only when the dealer hits soft 17; a hard total
    // draws below 17.
    bool DealerDraws(const std::vector<int>& dealer) const {
        const int hard = Hard(dealer), total = Total(dealer);
        if (total != hard) return total < 17 || (total == 17 && rules_.DealerHitsSoft17);
        return hard < 17;
    }
    // One step of a shuffle done lazily: a card is picked uniformly from the undrawn part and
    // swapped to the front of it, so drawing is exact without replacement; used_ must stay below
    // the shoe size.
    int Draw() {
        std::uniform_int_distribution<std::size_t> pick(used_, shoe_.size() - 1);
        std::swap(shoe_[used_], shoe_[pick(random_)]);
        return shoe_[used_++];
    }
    void Take(SimHand& hand) {
        const int rank = Draw();
        hand.ranks.push_back(rank);
        hand.values.push_back(Value(rank));
    }

    AnalysisRules rules_;
    // A reference, so the strategy table must outlive the simulator.
    const StrategyCells& table_;
    std::mt19937_64 random_;
    std::vector<int> shoe_;
    std::size_t used_ = 0;
};

// A named change applied on top of default AnalysisRules.
struct UnusualRules {
    const char* name;
    void (*change)(AnalysisRules&);
};

const UnusualRules kUnusual[] = {
    {"2 decks, never peeks, surrender", [](AnalysisRules& r) { r.Decks = 2; r.DealerPeeks = AnalysisRules::Peek::Never; r.LateSurrender = true; }},
    {"2 decks, never peeks", [](AnalysisRules& r) { r.Decks = 2; r.DealerPeeks = AnalysisRules::Peek::Never; }},
    {"2 decks, peeks, surrender", [](AnalysisRules& r) { r.Decks = 2; r.LateSurrender = true; }},
    {"6 decks, peeks under ace only", [](AnalysisRules& r) { r.DealerPeeks = AnalysisRules::Peek::UnderAce; r.LateSurrender = true; }},
    {"1 deck, plain", [](AnalysisRules& r) { r.Decks = 1; }},
    {"1 deck, six-card win, peeks", [](AnalysisRules& r) { r.Decks = 1; r.SixCardWin = true; }},
    {"1 deck, six-card win, no peek", [](AnalysisRules& r) { r.Decks = 1; r.SixCardWin = true; r.DealerPeeks = AnalysisRules::Peek::Never; }},
    {"2 decks, ties lost", [](AnalysisRules& r) { r.Decks = 2; r.PlayerLosesTies = true; }},
    {"1 deck, double any number", [](AnalysisRules& r) { r.Decks = 1; r.DoubleAnyNumberOfCards = true; }},
    {"2 decks, six cards, double any", [](AnalysisRules& r) { r.Decks = 2; r.SixCardWin = true; r.DoubleAnyNumberOfCards = true; }},
    {"6 decks, 9-11, no soft, H17", [](AnalysisRules& r) { r.DoubleTotals = AnalysisRules::DoubleOn::NineToEleven; r.DoubleSoft = false; r.DealerHitsSoft17 = true; }},
    {"1 deck, split by index, 5 hands", [](AnalysisRules& r) { r.Decks = 1; r.SplitByIndex = true; r.MaxHands = 5; }},
    {"2 decks, draw and resplit aces", [](AnalysisRules& r) { r.Decks = 2; r.DrawToSplitAces = true; r.ResplitAces = true; }},
    {"8 decks, blackjack auto win, 6:5", [](AnalysisRules& r) { r.Decks = 8; r.BlackjackAutoWin = true; r.BlackjackPays = 1.2; }},
};

// Plays rounds of each unusual rule set whose name contains only (an empty string matches every
// set) and prints the analysed advantage beside the sampled mean.
void Simulate(long rounds, const std::string& only) {
    std::printf("\nsampled check: %ld rounds per rule set, computed strategy\n", rounds);
    std::printf("%-34s %12s %12s %10s %8s\n", "rule set", "analysed %", "sampled %", "s.e. %", "z");
    const std::uint64_t seed = 20261213;
    for (const UnusualRules& set : kUnusual) {
        if (std::string(set.name).find(only) == std::string::npos) continue;
        AnalysisRules rules;
        set.change(rules);
        const RoundAnalyser analyser(rules);
        const AnalysisResult result = *analyser.Analyse();
        // The name's hash is added to the seed so each rule set draws a different card sequence,
        // while reruns repeat.
        RoundSimulator simulator(rules, result.ComputedStrategy, seed + std::hash<std::string>{}(set.name));
        double sum = 0.0, squares = 0.0;
        for (long i = 0; i < rounds; ++i) {
            const double r = simulator.PlayRound();
            sum += r;
            squares += r * r;
        }
        const double mean = sum / rounds;
        // Standard error of the mean, from the sample variance E[r²] − mean², divided by the round
        // count before the square root.
        const double error = std::sqrt((squares / rounds - mean * mean) / rounds);
        // z is the gap between sampled and analysed advantage in standard errors; under about 2 in
        // size the two agree within sampling noise.
        std::printf("%-34s %12.4f %12.4f %10.4f %8.2f\n", set.name, 100.0 * result.ComputedStrategyAdvantage,
                    100.0 * mean, 100.0 * error, (mean - result.ComputedStrategyAdvantage) / error);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--simulate") {
        // Rounds default to twenty million; a third argument limits the run to rule sets whose
        // names contain it.
        Simulate(argc > 2 ? std::stol(argv[2]) : 20000000L, argc > 3 ? argv[3] : "");
        return 0;
    }
    // Each time reported is the fastest of this many runs, which keeps out one-off delays.
    constexpr int kRepeats = 3;
    std::printf("machine: %s, %u hardware threads; one core used\n", CpuModel().c_str(),
                std::thread::hardware_concurrency());
    std::printf("%-22s %5s %12s %12s %12s %10s %10s %10s\n", "rule set", "decks", "edge best %", "edge table %",
                "published %", "diff %", "full s", "best s");
    double worst = 0.0;
    for (const RuleSet& set : kRuleSets) {
        for (int decks : {1, 2, 6, 8}) {
            const RoundAnalyser analyser(RulesFor(set, decks));
            double full = 1e9, best = 1e9;
            AnalysisResult result;
            for (int i = 0; i < kRepeats; ++i) {
                const auto start = Clock::now();
                result = *analyser.Analyse();
                full = std::min(full, Seconds(start));
                const auto bestStart = Clock::now();
                (void)analyser.BestPlayAdvantage();
                best = std::min(best, Seconds(bestStart));
            }
            // worst is the slowest of the per-configuration minima, which is the figure checked
            // against the one-second aim.
            worst = std::max(worst, full);
            // The analyser gives the player's advantage; negating it and scaling by 100 turns it
            // into the house edge in percent, the form the published figures take.
            const double edge = -100.0 * result.OptimalAdvantage;
            // Published figures exist only for 6 and 8 decks; the other deck counts print no
            // comparison.
            const double published = decks == 6 ? set.publishedSixDeckEdge : decks == 8 ? set.publishedEightDeckEdge : 0.0;
            char publishedText[16] = "-", diffText[16] = "-";
            if (published != 0.0) {
                std::snprintf(publishedText, sizeof publishedText, "%.4f", published);
                std::snprintf(diffText, sizeof diffText, "%+.4f", edge - published);
            }
            std::printf("%-22s %5d %12.4f %12.4f %12s %10s %10.3f %10.3f\n", set.name, decks, edge,
                        -100.0 * result.TotalDependentAdvantage, publishedText, diffText, full, best);
        }
    }
    std::printf("slowest full analysis: %.3f s (aim: under 1 s)\n", worst);
    std::printf("peak resident memory of the whole process: %.1f MiB (aim: under 50 MiB)\n", PeakResidentKiB() / 1024.0);
    return 0;
}
