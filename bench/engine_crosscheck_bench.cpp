// The round engine against the exact analyser: for a few rule sets, plays millions of
// rounds through the table's own round engine (bet, deal, insurance declined, every play
// by the total-dependent strategy the analyser computes, the dealer's play and the
// settlement), each from a freshly shuffled full shoe, and compares the mean result with
// the advantage the analyser computes for that strategy. Run by hand:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFELTWISE_BUILD_BENCH=ON -DFELTWISE_BUILD_TESTS=OFF
//   cmake --build build-bench --target engine_crosscheck_bench
//   build-bench/bench/engine_crosscheck_bench [rounds per rule set [part of a rule set's name]]
// Prints the mean, its standard error, the analysed figure, the z-score, rounds per second
// and resident memory (which must stay flat however many rounds are played). Exits 1 when
// a mean lies more than three standard errors from its analysed figure, or the engine
// refused a play the strategy made.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>

#include "analysis/EngineCrossCheck.h"
#include "settings/TableSettings.h"
#include "ProcessFigures.h"

namespace {

using namespace fw;
using Clock = std::chrono::steady_clock;

constexpr long kDefaultRounds = 3000000;
constexpr std::uint64_t kSeed = 20261213;
constexpr double kLimit = 3.0;
// Memory is read after the first tenth of the rounds and again at the end.
constexpr int kParts = 10;

// Dealer peeks under aces and tens, doubles on any two cards, splits to four hands by
// value, one card to each split ace, insurance offered; the rest as each set says.
TableSettings House(int decks, bool hitsSoft17, bool doubleAfterSplit, bool lateSurrender) {
    TableSettings s;
    s.NumDecks = static_cast<std::int16_t>(decks);
    s.SplitBase = 1;
    s.NumSplits = 3;
    s.DoubleDown = 1;
    s.DealerPeeks = 2;
    s.Surrender = lateSurrender ? 2 : 1;
    s.DoubleDownAfterSplit = doubleAfterSplit ? 1 : 0;
    s.DoubleDownSoft = 1;
    s.HitSoft17 = hitsSoft17 ? 1 : 0;
    s.Insurance = 1;
    return s;
}

TableSettings Changed(TableSettings s, void (*change)(TableSettings&)) {
    change(s);
    return s;
}

struct RuleSet {
    const char* name;
    TableSettings rules;
};

// The usual games first, then rules seldom played, so that every house rule the engine
// settles by is crossed at least once.
const RuleSet kRuleSets[] = {
    {"6 decks S17 DAS LS", House(6, false, true, true)},
    {"1 deck H17", House(1, true, true, false)},
    {"2 decks S17", House(2, false, true, false)},
    {"2 decks S17 LS, never peeks", Changed(House(2, false, true, true), [](TableSettings& s) { s.DealerPeeks = 0; })},
    {"8 decks H17, six cards, aces drawn", Changed(House(8, true, true, false), [](TableSettings& s) {
         s.SixCardPlayerWin = 1;
         s.DrawToSplitAce = 1;
         s.ResplitAces = 1;
         s.DoubleDownAnyNumber = 1;
     })},
    {"6 decks H17, 9-11 hard, split once", Changed(House(6, true, true, false), [](TableSettings& s) {
         s.DoubleDown = 2;
         s.DoubleDownSoft = 0;
         s.NumSplits = 1;
     })},
    {"2 decks LS, pairs by name, ace peek, ties lost", Changed(House(2, false, true, true), [](TableSettings& s) {
         s.SplitBase = 2;
         s.DealerPeeks = 1;
         s.PlayerLosesTie = 1;
     })},
    {"1 deck no DAS, 10-11, naturals always win", Changed(House(1, false, false, false), [](TableSettings& s) {
         s.DoubleDown = 3;
         s.PlayerBlackJackAutoWin = 1;
         s.SixCardPlayerWin = 1;
     })},
};

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }
double MiB(long kib) { return kib / 1024.0; }

// Plays one rule set; true when the engine agrees with the analyser.
bool CrossCheck(const RuleSet& set, long rounds) {
    const auto analysisStart = Clock::now();
    auto check = EngineCrossCheck::WithComputedStrategy(set.rules, kSeed);
    const double analysisSeconds = Seconds(analysisStart);
    if (!check) {
        std::printf("%-46s analysis failed\n", set.name);
        return false;
    }
    const long part = rounds / kParts;
    const auto start = Clock::now();
    check->Play(part);
    const long earlyKiB = bench::ResidentKiB();
    check->Play(rounds - part);
    const double seconds = Seconds(start);
    const long lateKiB = bench::ResidentKiB();
    const EngineCrossCheck::Figures f = check->Results();
    std::printf("%-46s %9lld %9.4f %8.4f %10.4f %7.2f %10.0f %6.1f %6.1f %8.2f  %s\n", set.name,
                static_cast<long long>(f.Rounds), 100.0 * f.Mean, 100.0 * f.StandardError, 100.0 * f.Analysed,
                f.ZScore(), f.Rounds / seconds, MiB(earlyKiB), MiB(lateKiB), analysisSeconds,
                f.Agrees(kLimit) ? "agrees" : "DISAGREES");
    if (f.RefusedPlays != 0 || f.StuckRounds != 0)
        std::printf("    the engine refused %lld plays; %lld rounds were not dealt or did not end\n", static_cast<long long>(f.RefusedPlays),
                    static_cast<long long>(f.StuckRounds));
    std::fflush(stdout);
    return f.Agrees(kLimit);
}

}  // namespace

int main(int argc, char** argv) {
    const long rounds = argc > 1 ? std::stol(argv[1]) : kDefaultRounds;
    const std::string only = argc > 2 ? argv[2] : "";
    std::printf("machine: %s, %u hardware threads; one core used\n", bench::CpuModel().c_str(),
                std::thread::hardware_concurrency());
    std::printf("%ld rounds per rule set, seed %llu, a full shoe every round; figures in %% of the initial bet\n",
                rounds, static_cast<unsigned long long>(kSeed));
    std::printf("%-46s %9s %9s %8s %10s %7s %10s %6s %6s %8s\n", "rule set", "rounds", "mean %", "s.e. %",
                "analysed %", "z", "rounds/s", "MiB@10%", "MiB", "analyse s");
    bool allAgree = true;
    for (const RuleSet& set : kRuleSets)
        if (std::string(set.name).find(only) != std::string::npos) allAgree = CrossCheck(set, rounds) && allAgree;
    std::printf("peak resident memory of the whole process: %.1f MiB\n", MiB(bench::PeakResidentKiB()));
    std::printf("%s\n", allAgree ? "the engine agrees with the analyser within three standard errors"
                                  : "the engine and the analyser DISAGREE");
    return allAgree ? 0 : 1;
}
