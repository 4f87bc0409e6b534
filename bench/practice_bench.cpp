// How long the strategy drills (540 situations built) and the flash cards take to open,
// and whether automatic flips at the fastest count-down pace (one deck in 10 seconds,
// 192 ms a flip) keep time and how much of a core they use, cards drawn.
// Run by hand (the windows need a display; offscreen is enough):
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFELTWISE_BUILD_BENCH=ON -DFELTWISE_BUILD_TESTS=OFF
//   cmake --build build-bench --target practice_bench
//   QT_QPA_PLATFORM=offscreen ./build-bench/bench/practice_bench [seconds of auto flip, 20 by default]
// Opening figures are medians of many runs in milliseconds; the aim is under 20 each.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/ClockRandomness.h"
#include "core/NoGuide.h"
#include "core/Prompts.h"
#include "core/SoundEffect.h"
#include "platform/QtCardImages.h"
#include "platform/QtTimers.h"
#include "settings/TableSettings.h"
#include "cards/CardCount.h"
#include "training/ErrorLog.h"
#include "training/StrategyTable.h"
#include "training/frmDrills.h"
#include "training/frmFlashCards.h"

namespace {

using namespace fw;
using Clock = std::chrono::steady_clock;

// Shows nothing and answers every question with no, so the windows timed below never wait on a
// dialog.
class NullPrompts : public Prompts {
public:
    void ShowMessage(const std::string&, const std::string&, bool) override {}
    void ShowNotice(const std::string&, int) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void Inform(const std::string&, const std::string&, PromptIcon) override {}
};

class NullEffects : public SoundEffects {
public:
    void Play(SoundEffect) override {}
};

// The card layer, noting when each card is turned up.
class TimedImages : public CardImages {
public:
    // Holds a reference only, so the wrapped card layer must outlive this object.
    explicit TimedImages(QtCardImages& images) : images_(images) {}
    std::vector<Clock::time_point> deals;
    void InitializeDeck() override { images_.InitializeDeck(); }
    void SetCardStatus(int card, int faceUp) override { images_.SetCardStatus(card, faceUp); }
    void DealCard(CardSurface surface, int card, int x, int y) override { images_.DealCard(surface, card, x, y); }
    void DrawCard(CardSurface surface, int card, int x, int y) override {
        // Only draws on the flash-card surface are stamped, so draws on the drills surface never
        // count as flips.
        if (surface == CardSurface::FlashCards) deals.push_back(Clock::now());
        images_.DrawCard(surface, card, x, y);
    }
    void SetCurrentBack(int back) override { images_.SetCurrentBack(back); }
    void DrawBack(CardSurface surface, int back, int x, int y) override { images_.DrawBack(surface, back, x, y); }

private:
    QtCardImages& images_;
};

// Takes the first "model name" line and skips the colon and the space after it; with no such line
// or no readable file it gives "unknown processor".
std::string Processor() {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);)
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    return "unknown processor";
}

// Sorts the times and takes the one at half the count; with 50 runs that is the 26th fastest. The
// time includes whatever the body destroys before it returns.
double MedianMs(int runs, const std::function<void()>& body) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        body();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// CPU time of all the process's threads, so Qt's own threads count towards the share of a core.
double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double flipSeconds = argc > 1 ? std::atof(argv[1]) : 20.0;
    std::printf("machine: %s, platform %s\n", Processor().c_str(), qPrintable(QApplication::platformName()));

    TableSettings settings;
    settings.TrainingMode = true;
    settings.BasicStrategy = "Bench.SBS";
    settings.CountingMode = true;
    settings.CountingSystem = "Bench.SBC";
    settings.NumDecks = 6;
    StrategyTable strategy;
    // Fills every cell of the hard, soft and pair tables with "H", giving the drills a complete
    // strategy without reading a file.
    for (int cell = 1; cell <= StrategyTable::kCells; ++cell)
        for (StrategyKind kind : {StrategyKind::Hard, StrategyKind::Soft, StrategyKind::Pairs})
            strategy.Cell(kind, cell) = "H";
    CardCount counting;
    counting.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    ErrorLog log;
    NullPrompts prompts;
    NullEffects effects;
    NoGuide guide;
    ClockRandomness random;
    QtCardImages cardImages;
    TimedImages images(cardImages);
    QtTimers timers;

    const double buildMs = MedianMs(50, [&] { DrillHand::CreateTableOrdered(random); });
    DrillsContext drills{settings, strategy, log, prompts, effects, images, random, guide, {}, {}};
    // Each run builds, shows and paints a new window, and destroys it when the lambda ends, so
    // teardown falls inside the measured time.
    const double drillsMs = MedianMs(50, [&] {
        frmDrills window(nullptr, drills, "Feltwise");
        // Registered again in every run because the window from the previous run and its felt are
        // gone.
        cardImages.registerSurface(CardSurface::Drills, window.Felt());
        window.show();
        window.repaint();
    });
    FlashCardsContext flash{settings, counting, images, random, timers, guide, {}};
    const double flashMs = MedianMs(50, [&] {
        frmFlashCards window(nullptr, flash);
        cardImages.registerSurface(CardSurface::FlashCards, window.Felt());
        window.show();
        window.repaint();
    });
    std::printf("540 situations built:         %.3f ms\n", buildMs);
    std::printf("drills open (540 situations): %.3f ms\n", drillsMs);
    std::printf("flash cards open (6 decks):   %.3f ms\n", flashMs);

    // Automatic flips at the fastest pace, one card a flip.
    frmFlashCards window(nullptr, flash);
    cardImages.registerSurface(CardSurface::FlashCards, window.Felt());
    window.show();
    // The last entry of cboCountDown is taken as the fastest pace; the interval is read only after
    // it is chosen.
    window.findChild<QComboBox*>("cboCountDown")->setCurrentIndex(window.findChild<QComboBox*>("cboCountDown")->count() - 1);
    const int interval = window.Cards().Interval();
    // Cleared so that draws made while the windows were being opened are not counted as flips.
    images.deals.clear();
    const double cpuStart = ProcessCpuSeconds();
    const auto wallStart = Clock::now();
    window.findChild<QPushButton*>("cmdPause")->click();
    // A precise single-shot timer ends the event loop after the requested seconds, and exec then
    // returns.
    QTimer::singleShot(static_cast<int>(flipSeconds * 1000), Qt::PreciseTimer, &app, &QApplication::quit);
    app.exec();
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    const double cpu = ProcessCpuSeconds() - cpuStart;

    const auto& deals = images.deals;
    // Whole intervals that fit in the measured time; 20 s at 192 ms gives 104.
    const int expected = static_cast<int>(wall * 1000 / interval);
    double worstLate = 0;
    for (std::size_t k = 0; k < deals.size(); ++k) {
        // Flip k, counted from zero, is due k + 1 intervals after the start; at 192 ms the third
        // flip is due at 576 ms.
        const double due = static_cast<double>(interval) * static_cast<double>(k + 1);
        const double at = std::chrono::duration<double, std::milli>(deals[k] - wallStart).count();
        // Starts from zero, so flips that come early never lower the figure.
        worstLate = std::max(worstLate, at - due);
    }
    // The last flip's distance from the slot matching the number of flips; a positive figure means
    // the flips have fallen behind, and with no flips it is zero.
    const double lastDrift =
        deals.empty() ? 0
                      : std::chrono::duration<double, std::milli>(deals.back() - wallStart).count() -
                            static_cast<double>(interval) * static_cast<double>(deals.size());
    std::printf("auto flip: interval %d ms, %.1f s: %zu flips (due %d), last flip %+.1f ms from its slot, "
                "worst %+.1f ms, CPU %.1f %% of a core\n",
                interval, wall, deals.size(), expected, lastDrift, worstLate, cpu / wall * 100);
    std::printf("budget: 20 ms to open; flips keep their slots; under 10 %% of a core\n");
    return 0;
}
