// How long the settings editors take to open: the house-rules, game-options and
// play-sets dialogs built, loaded from a shipped game's files and painted.
// Run by hand (the windows need a display; offscreen is enough):
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFELTWISE_BUILD_BENCH=ON -DFELTWISE_BUILD_TESTS=OFF
//   cmake --build build-bench --target editors_bench
//   QT_QPA_PLATFORM=offscreen ./build-bench/bench/editors_bench
// Every figure is the median of many runs, in milliseconds; the aim is under 20 each.
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/Prompts.h"
#include "core/TableView.h"
#include "platform/QtCardImages.h"
#include "settings/EditorServices.h"
#include "settings/SettingsFiles.h"
#include "settings/TableSettings.h"
#include "settings/frmGameOptions.h"
#include "settings/frmHouseRules.h"
#include "settings/frmPlaySets.h"
#include "core/NoGuide.h"
#include "shell/NoMusicCommands.h"
#include "shell/SilentSounds.h"
#include "core/NullTableView.h"

namespace {

using namespace fw;
namespace fs = std::filesystem;

constexpr const char* kGame = "Six Deck S17 DAS Late Surrender";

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
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// An app folder holding the shipped data files and music, with a shipped game chosen.
fs::path MakeAppFolder() {
    const fs::path folder =
        fs::temp_directory_path() / ("feltwise-editors-bench-" + std::to_string(::getpid()));
    const fs::path assets(FELTWISE_ASSETS);
    for (const char* sub : {"Data", "Sounds"}) {
        fs::create_directories(folder / sub);
        for (const auto& entry : fs::directory_iterator(assets / sub))
            fs::copy_file(entry.path(), folder / sub / entry.path().filename());
    }
    std::ofstream(folder / "Data" / "MRV.DAT", std::ios::binary)
        << "[Options]\r\nPlaySet=\\DATA\\" << kGame << ".SET\r\n";
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::printf("machine: %s, platform %s\n", Processor().c_str(), qPrintable(QApplication::platformName()));

    const fs::path appFolder = MakeAppFolder();
    TableSettings settings;
    SettingsFiles files(appFolder);
    files.BindMainSettings();
    const std::string game = (appFolder / "Data" / kGame).string();
    settings.PlaySet = game + ".SET";
    settings.HouseRules = game + ".HRL";
    settings.GameOptions = game + ".OPT";
    NullTableView view;
    NullPrompts prompts;
    NoGuide guide;
    SilentSounds sounds;
    NoMusicCommands music;
    QtCardImages cards;
    EditorServices services{settings, files, prompts, guide};

    const double houseRulesMs = MedianMs(30, [&] {
        frmHouseRules window(nullptr, services, view, {});
        window.show();
        window.repaint();
    });
    const double gameOptionsMs = MedianMs(30, [&] {
        frmGameOptions window(nullptr, services, {sounds, cards, music, {}});
        window.show();
        window.repaint();
    });
    const double playSetsMs = MedianMs(30, [&] {
        frmPlaySets window(nullptr, services, {});
        window.show();
        window.repaint();
    });

    std::printf("house-rules editor open:  %.3f ms\n", houseRulesMs);
    std::printf("game-options editor open: %.3f ms\n", gameOptionsMs);
    std::printf("play-sets editor open:    %.3f ms\n", playSetsMs);
    std::printf("budget: 20 ms each\n");
    fs::remove_all(appFolder);
    return 0;
}
