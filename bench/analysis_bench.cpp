// How long the exact analyser takes per rule set, and how close it comes to the
// published house edges. Run by hand:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFELTWISE_BUILD_BENCH=ON
//   cmake --build build-bench --target analysis_bench
//   build-bench/bench/analysis_bench
// Each rule set runs at 1, 2, 6 and 8 decks; the aim is under 1 s for a full analysis
// (values of every cell, both strategies) on one core, and under 50 MiB of memory.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "analysis/RoundAnalyser.h"

namespace {

using namespace fw;
using Clock = std::chrono::steady_clock;

std::string CpuModel() {
    std::ifstream info("/proc/cpuinfo");
    std::string line;
    while (std::getline(info, line))
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    return "unknown";
}

// Peak resident memory of the process so far, in KiB.
long PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

struct RuleSet {
    const char* name;
    bool lateSurrender;
    bool resplitAces;
    bool hitsSoft17;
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

AnalysisRules RulesFor(const RuleSet& set, int decks) {
    AnalysisRules rules;
    rules.Decks = decks;
    rules.LateSurrender = set.lateSurrender;
    rules.ResplitAces = set.resplitAces;
    rules.DealerHitsSoft17 = set.hitsSoft17;
    return rules;
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

}  // namespace

int main() {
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
            worst = std::max(worst, full);
            const double edge = -100.0 * result.OptimalAdvantage;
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
