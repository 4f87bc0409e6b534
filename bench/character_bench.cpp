// The character's costs: processor time while it is hidden and while it speaks, how soon
// its first sound is heard after Speak, and the resident memory a loaded, speaking
// character adds. Run by hand; with no sound card SDL's dummy driver stands in (it
// takes samples at the real rate), and without a display the offscreen platform:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFELTWISE_BUILD_BENCH=ON -DFELTWISE_BUILD_TESTS=OFF
//   cmake --build build-bench --target character_bench
//   SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen build-bench/bench/character_bench
// Budgets: hidden 0 % of a core with no timer running; speaking at most 15 % of one
// core; first sound within 300 ms of Speak; at most 15 MiB more resident memory.
#include <SDL_mixer.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "platform/QtCharacterLibrary.h"
#include "platform/QtSdlSounds.h"
#include "ProcessFigures.h"

namespace {

using namespace fw::bench;

using Clock = std::chrono::steady_clock;

std::atomic<Clock::rep> firstSound{0};

void NoteFirstSound(void*, Uint8* stream, int bytes) {
    if (firstSound.load() != 0) return;
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    for (int i = 0; i < bytes / 2; ++i) {
        if (samples[i] != 0) {
            firstSound = Clock::now().time_since_epoch().count();
            return;
        }
    }
}

struct Speech {
    double firstSoundMs;
    double cpuPercent;
    double seconds;
};

// Shows the character, then times one sentence from Speak to its hiding.
Speech Say(fw::QtCharacter& character, const std::string& text) {
    character.Show();
    RunEventLoop(400);
    firstSound = 0;
    Mix_SetPostMix(&NoteFirstSound, nullptr);
    const double cpuBefore = ProcessCpuSeconds();
    const auto called = Clock::now();
    character.Speak(text);
    character.Hide();
    character.WaitUntilHidden();
    const auto ended = Clock::now();
    const double wall = std::chrono::duration<double>(ended - called).count();
    const auto heard = Clock::time_point(Clock::duration(firstSound.load()));
    return {firstSound.load() ? std::chrono::duration<double, std::milli>(heard - called).count() : -1.0,
            100.0 * (ProcessCpuSeconds() - cpuBefore) / wall, wall};
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    std::printf("machine: %s, audio driver: %s, platform: %s\n", CpuModel().c_str(), std::getenv("SDL_AUDIODRIVER"),
                std::getenv("QT_QPA_PLATFORM"));

    fw::QtSdlSounds device;
    fw::QtCharacterLibrary library(FELTWISE_ASSETS, &device);
    RunEventLoop(200);
    const long beforeKiB = ResidentKiB();

    library.Load("Wizard", "Characters/Merlin.svg");
    fw::QtCharacter& merlin = *library.FindWindow("Wizard");
    merlin.MoveTo(200, 200);
    std::printf("loaded, never shown: %ld KiB more resident memory\n", ResidentKiB() - beforeKiB);

    const Speech cold = Say(merlin, "Hello, My name is Merlin.");
    std::printf("first sentence (synthesiser starting): first sound after %.0f ms\n", cold.firstSoundMs);
    const Speech warm =
        Say(merlin, "Basically, you assign a plus value or minus value to each card and then as you see cards played "
                    "you add that value to a running total you keep in your head.");
    std::printf("a long sentence: first sound after %.0f ms, %.1f s spoken at %.2f %% of a core\n", warm.firstSoundMs,
                warm.seconds, warm.cpuPercent);
    std::printf("loaded and has spoken: %ld KiB more resident memory (%.1f MiB)\n", ResidentKiB() - beforeKiB,
                (ResidentKiB() - beforeKiB) / 1024.0);

    RunEventLoop(4000);  // the audio device closes once silent
    std::printf("hidden, animation timer %s, device %s: %.2f %% of a core\n",
                merlin.Animating() ? "running" : "stopped", device.DeviceOpen() ? "open" : "closed",
                CpuPercentOver(5000));
    return 0;
}
