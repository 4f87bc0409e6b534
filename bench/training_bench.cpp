// How long the trainer takes to load a strategy file and a counting-system file, and to
// open the strategy and counting-system editors (window built, loaded and painted).
// Run by hand (the windows need a display; offscreen is enough):
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFELTWISE_BUILD_BENCH=ON -DFELTWISE_BUILD_TESTS=OFF
//   cmake --build build-bench --target training_bench
//   QT_QPA_PLATFORM=offscreen ./build-bench/bench/training_bench
// Every figure is the median of many runs, in milliseconds; the aim is under 20 each.
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/Prompts.h"
#include "core/StoredPath.h"
#include "core/TableView.h"
#include "settings/CIniManager.h"
#include "settings/TableSettings.h"
#include "cards/CardCount.h"
#include "training/CountingSystem.h"
#include "training/StrategyCodes.h"
#include "training/StrategyTable.h"
#include "training/TrainingContext.h"
#include "training/frmCardCounting.h"
#include "training/frmStrategy.h"
#include "core/NoGuide.h"
#include "core/NullTableView.h"

namespace {

using namespace fw;
namespace fs = std::filesystem;

class NullPrompts : public Prompts {
public:
    void ShowMessage(const std::string&, const std::string&, bool) override {}
    void ShowNotice(const std::string&, int) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void Inform(const std::string&, const std::string&, PromptIcon) override {}
};

std::string Processor() {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);)
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    return "unknown processor";
}

// The median of a number of runs, in milliseconds.
double MedianMs(int runs, const std::function<void()>& body) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        body();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

CIniManager FileAt(const fs::path& path) {
    CIniManager file;
    file.Init(path.string());
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::printf("machine: %s, platform %s\n", Processor().c_str(), qPrintable(QApplication::platformName()));

    const fs::path appFolder = fs::temp_directory_path() / ("feltwise-training-bench-" + std::to_string(::getpid()));
    fs::create_directories(appFolder / "Data");
    const fs::path strategyFile = appFolder / "Data" / "Bench.SBS";
    const fs::path systemFile = appFolder / "Data" / "Bench.SBC";

    // A full table of every code, and a full system, written the way the editors save them.
    StrategyTable table;
    const auto codes = StrategyCodes::All();
    for (int cell = 1; cell <= StrategyTable::kCells; ++cell)
        for (StrategyKind kind : {StrategyKind::Hard, StrategyKind::Soft, StrategyKind::Pairs})
            table.Cell(kind, cell) = std::string(codes[static_cast<std::size_t>(cell) % codes.size()].code);
    table.Save(FileAt(strategyFile));
    CountingSystem system;
    system.StartCount = -20;
    system.Values = {0, -1, 1, 1, 1, 1, 1, 1, 0, 0, -1};
    system.Save(FileAt(systemFile));

    const double strategyMs = MedianMs(200, [&] {
        StrategyTable loaded;
        loaded.Load(FileAt(strategyFile));
    });
    const double systemMs = MedianMs(200, [&] {
        CountingSystem loaded;
        loaded.Load(FileAt(systemFile));
    });

    TableSettings settings;
    settings.TrainingMode = true;
    settings.BasicStrategy = strategyFile.string();
    settings.CountingMode = true;
    settings.CountingSystem = systemFile.string();
    CIniManager mainSettings = FileAt(appFolder / "Data" / "MRV.DAT");
    CIniManager optionsFile = FileAt(appFolder / "Data" / "Bench.OPT");
    NullTableView view;
    NullPrompts prompts;
    StoredPath paths(appFolder);
    NoGuide guide;
    TrainingContext context{settings, mainSettings, optionsFile, view, prompts, paths, guide};
    CardCount counting;

    const double strategyWindowMs = MedianMs(30, [&] {
        frmStrategy window(nullptr, context, table);
        window.show();
        window.repaint();
    });
    const double countingWindowMs = MedianMs(30, [&] {
        frmCardCounting window(nullptr, context, counting, {});
        window.show();
        window.repaint();
    });

    std::printf("strategy file load:        %.3f ms\n", strategyMs);
    std::printf("counting-system file load: %.3f ms\n", systemMs);
    std::printf("strategy editor open:      %.3f ms\n", strategyWindowMs);
    std::printf("counting editor open:      %.3f ms\n", countingWindowMs);
    std::printf("budget: 20 ms each\n");
    fs::remove_all(appFolder);
    return 0;
}
