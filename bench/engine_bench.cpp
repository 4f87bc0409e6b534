// How many hands the round engine settles per second on one core with no window:
// random rounds (random legal plays, every house rule of a typical table) through
// the engine's own procedures, every port a null one. Run by hand:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFELTWISE_BUILD_BENCH=ON
//   cmake --build build-bench --target engine_bench
//   build-bench/bench/engine_bench
// The figure to read is hands_per_second; the aim is at least 1 million.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "ProcessFigures.h"
#include "analysis/HeadlessPorts.h"
#include "cards/CardCount.h"
#include "cards/TableCardsContext.h"
#include "core/Locale.h"
#include "core/PlayerMoney.h"
#include "core/Prompts.h"
#include "core/Randomness.h"
#include "engine/RoundEngine.h"
#include "engine/SettingsShoeOptions.h"
#include "settings/TableSettings.h"

namespace {

using namespace fw;

// Answers every question with a coin toss: insurance is sometimes taken.
class CoinPrompts : public Prompts {
public:
    explicit CoinPrompts(std::mt19937& rng) : rng_(rng) {}
    void ShowMessage(const std::string&, const std::string&, bool) override {}
    void ShowNotice(const std::string&, int) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return (rng_() & 1u) != 0; }
    void Inform(const std::string&, const std::string&, PromptIcon) override {}

private:
    std::mt19937& rng_;
};

// The shoe's numbers from a small, fast generator (xorshift64*): the randomness port
// is a port like the others, and its cost is not the engine's.
class FastRandom : public Randomness {
public:
    void Reseed() override {}
    float Next() override {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<float>((state_ * 2685821657736338717ull) >> 40) / 16777216.0f;
    }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

TableSettings BenchRules(bool showHandTotals) {
    TableSettings s;
    s.NumDecks = 6;
    s.ShufflePointText = "1/4 Cards Remaining";
    s.TableMin = 5;
    s.TableMax = 500;
    s.BetIncrement = 5;
    s.SplitBase = 1;
    s.NumSplits = 3;
    s.DoubleDown = 1;
    s.DealerPeeks = 2;
    s.Surrender = 2;
    s.Sidebet = 3;
    s.DoubleDownAfterSplit = 1;
    s.DoubleDownSoft = 1;
    s.HitSoft17 = 1;
    s.Insurance = 1;
    s.ShowHandTotals = showHandTotals ? 1 : 0;
    return s;
}

// Argument 1: the hand-total label is kept up as every card falls (the option shown);
// 0: it is hidden, as with no window at all.
void BM_RandomRounds(benchmark::State& state) {
    std::mt19937 rng(12345);
    TableSettings settings = BenchRules(state.range(0) != 0);
    CardCount counting;
    HeadlessPorts ports;
    FastRandom random;
    SettingsShoeOptions options(settings);
    TableCardsContext cards(options, counting, ports, ports, ports, random);
    PlayerMoney money;
    CoinPrompts prompts(rng);
    Locale locale;
    RoundEngine engine(
        RoundContext(settings, cards, money, ports, prompts, ports, ports, ports, ports, ports, ports, locale));
    engine.NewGame();

    std::int64_t hands = 0;
    for (auto _ : state) {
        // A dry table is refilled, as a top-up would; a new game would rebuild the shoe
        // and measure that instead of rounds.
        if (money.TableBalance < 10) money.TableBalance += 100;
        if ((rng() & 7u) == 0) engine.SideBets().RaiseSideBet();
        engine.Bet().PlaceBet();
        engine.NewHand();
        for (int plays = 0; engine.State().HandInPlay && plays < 40; ++plays) {
            const unsigned roll = rng() % 100;
            const std::int16_t button = roll < 35 ? 1 : roll < 75 ? 2 : roll < 85 ? 3 : roll < 95 ? 4 : 5;
            engine.ActionButtonUp(button, 0);
        }
        hands += static_cast<std::int64_t>(engine.LastRound().Hands.size());
    }
    state.counters["hands_per_second"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RandomRounds)->ArgName("hand_totals")->Arg(1)->Arg(0);

}  // namespace

int main(int argc, char** argv) {
    std::printf("machine: %s, %u logical cores (nproc); the benchmark uses one\n", fw::bench::CpuModel().c_str(),
                std::thread::hardware_concurrency());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
