// Start-up to a visible table window, and the memory held at the table, against a bare
// Qt window with a menu measured the same way in the same process kind. Run by hand on
// a display (xvfb-run works), several times, reading the medians:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFELTWISE_BUILD_BENCH=ON -DFELTWISE_BUILD_TESTS=OFF
//   cmake --build build-bench --target startup_bench
//   for i in 1 2 3 4 5; do xvfb-run -a build-bench/bench/startup_bench; done
//   for i in 1 2 3 4 5; do xvfb-run -a build-bench/bench/startup_bench --bare; done
// (--no-splash measures the table without the splash window; --bare-size opens the table at
// the bare window's size, as a player who left it there finds it, for a like-for-like figure.)
// Budgets: within 1.5 x the bare window's time and 1.5 x its memory. The table opens at about
// two thirds of the screen's height on a first start, the bare window at 647 x 460.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "shell/FeltwiseApp.h"
#include "shell/frmMain.h"
#include "ProcessFigures.h"

namespace {

using namespace fw::bench;

// The bare window's inner size, near the table's design size.
constexpr int kBareWidth = 647, kBareHeight = 460;

// Waits until the window has been shown and painted once, then reports.
void ReportWhenShown(QWidget& window, const QElapsedTimer& clock, const char* what) {
    QTimer::singleShot(0, [&window, &clock, what] {
        window.repaint();
        std::printf("%s: visible after %.1f ms, resident %ld KiB (%u cores, %s)\n", what,
                    clock.nsecsElapsed() / 1e6, ResidentKiB(), std::thread::hardware_concurrency(),
                    CpuModel().c_str());
        QApplication::quit();
    });
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    if (bare) {
        QMainWindow window;
        window.menuBar()->addMenu("&File")->addAction("E&xit");
        window.resize(kBareWidth, kBareHeight);
        window.show();
        ReportWhenShown(window, clock, "bare Qt window");
        return QApplication::exec();
    }
    const auto folder = std::filesystem::temp_directory_path() / "feltwise-startup-bench";
    std::filesystem::create_directories(folder / "Data");
    // The one-time notices wait for the player; a returning player has switched them off.
    const bool bareSize = argc > 1 && std::strcmp(argv[1], "--bare-size") == 0;
    std::ofstream(folder / "Data" / "MRV.DAT")
        << "[Messages]\r\nTours=False\r\nColors=False\r\nResolution=False\r\nNoSoundCard=False\r\n"
           "NoCurrentPlayer=False\r\n"
        << (bareSize ? "[Window]\r\nTableWidth=" + std::to_string(kBareWidth) +
                           "\r\nTableHeight=" + std::to_string(kBareHeight) + "\r\n"
                     : std::string());
    fw::StartOptions options;
    options.appFolder = folder;
    options.showSplash = !(argc > 1 && std::strcmp(argv[1], "--no-splash") == 0);
    fw::FeltwiseApp feltwise(std::move(options));
    if (!feltwise.Start()) return 1;
    ReportWhenShown(feltwise.MainWindow(), clock, "Feltwise table");
    return QApplication::exec();
}
