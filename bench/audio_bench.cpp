// The audio layer's costs: processor time and extra resident memory while the default
// track plays, how soon an effect is heard after its call (device open, and device
// closed so the call opens it), and processor time once everything is silent. Run by
// hand; with no sound card, SDL's dummy driver stands in (it consumes samples at the
// real rate, so the mixing and synthesis costs are the real ones):
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFELTWISE_BUILD_BENCH=ON -DFELTWISE_BUILD_TESTS=OFF
//   cmake --build build-bench --target audio_bench
//   SDL_AUDIODRIVER=dummy build-bench/bench/audio_bench [app folder with Sounds/ [track file name]]
// Budgets: music at most 5 % of one core and 20 MiB more resident memory; an effect
// heard within 20 ms; 0 % processor time when silent.
#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "platform/QtSdlSounds.h"
#include "ProcessFigures.h"

namespace {

using namespace fw::bench;

using Clock = std::chrono::steady_clock;

// The first mixed buffer holding sound after an effect's call.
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

// Milliseconds from the call to the first mixed samples of the effect.
double EffectLatencyMs(fw::QtSdlSounds& sounds, const std::string& effect) {
    firstSound = 0;
    Mix_SetPostMix(&NoteFirstSound, nullptr);
    const auto called = Clock::now();
    sounds.PlayEffect(effect);
    const auto heard = Clock::time_point(Clock::duration(firstSound.load()));
    return std::chrono::duration<double, std::milli>(heard - called).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    QCoreApplication app(argc, argv);
    const std::string sounds = argc > 1 ? std::string(argv[1]) + "/Sounds" : std::string(FELTWISE_ASSETS) + "/Sounds";
    const std::string effect = sounds + "/cardplac.wav";
    const std::string track = sounds + "/" + (argc > 2 ? argv[2] : "Echoes.mid");
    std::printf("machine: %s, audio driver: %s\n", CpuModel().c_str(), std::getenv("SDL_AUDIODRIVER"));

    fw::QtSdlSounds::Options options;
    options.idleCloseMs = 200;
    fw::QtSdlSounds device(options);

    const long silentKiB = ResidentKiB();
    std::printf("idle, nothing ever played: %.2f %% of a core\n", CpuPercentOver(3000));

    std::vector<double> cold;
    std::vector<double> warm;
    for (int i = 0; i < 5; ++i) {
        RunEventLoop(800);  // long enough for the device to close
        if (device.DeviceOpen()) std::printf("warning: the device did not close when idle\n");
        cold.push_back(EffectLatencyMs(device, effect));
        for (int j = 0; j < 4; ++j) warm.push_back(EffectLatencyMs(device, effect));
    }
    std::printf("effect heard after its call: %.1f ms with the device open (median of %zu), %.1f ms when the call "
                "opens it (median of %zu, worst %.1f)\n",
                Median(warm), warm.size(), Median(cold), cold.size(), *std::max_element(cold.begin(), cold.end()));

    RunEventLoop(800);
    std::printf("silent again, device %s: %.2f %% of a core\n", device.DeviceOpen() ? "open" : "closed",
                CpuPercentOver(3000));

    if (device.OpenMusic(track) != 0 || device.PlayMusic() != 0) {
        std::printf("could not play %s\n", track.c_str());
        return 1;
    }
    RunEventLoop(1000);  // past the first notes
    const double musicCpu = CpuPercentOver(10000);
    const long playingKiB = ResidentKiB();
    std::printf("music playing (%s): %.2f %% of a core, resident memory %ld KiB more than silent (%.1f MiB)\n",
                track.c_str(), musicCpu, playingKiB - silentKiB, (playingKiB - silentKiB) / 1024.0);
    device.StopMusic();
    device.CloseMusic();
    RunEventLoop(800);
    std::printf("after the music, device %s, sound font %s: %.2f %% of a core, resident %ld KiB more than silent\n",
                device.DeviceOpen() ? "open" : "closed", device.SoundFontLoaded() ? "loaded" : "freed",
                CpuPercentOver(3000), ResidentKiB() - silentKiB);
    return 0;
}
