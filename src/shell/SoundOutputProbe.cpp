/*
 * Decides whether the machine can play sound by checking names in the file system: an ALSA
 * playback node, a PulseAudio or PipeWire socket in the runtime folder, or a sound server named in
 * the environment. Every check reports an error as no sound.
 */
#include "shell/SoundOutputProbe.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace fw {

SoundOutputProbe::SoundOutputProbe(std::filesystem::path devicesFolder, std::filesystem::path runtimeFolder)
    : devicesFolder_(std::move(devicesFolder)), runtimeFolder_(std::move(runtimeFolder)) {}

SoundOutputProbe SoundOutputProbe::ForThisMachine() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    SoundOutputProbe probe("/dev/snd", runtime ? runtime : "");
    const char* server = std::getenv("PULSE_SERVER");
    // A PULSE_SERVER that is set but empty does not count.
    probe.soundServerNamed_ = server && *server;
    return probe;
}

bool SoundOutputProbe::HasSoundOutput() const {
    return soundServerNamed_ || HasAlsaPlaybackDevice() || HasSoundServerSocket();
}

// ALSA names playback devices pcmC<card>D<device>p.
bool SoundOutputProbe::HasAlsaPlaybackDevice() const {
    std::error_code error;
    for (std::filesystem::directory_iterator it(devicesFolder_, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The prefix test plus a trailing 'p' keeps playback nodes such as pcmC0D0p and skips
        // capture nodes such as pcmC0D0c.
        if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;
    }
    // A missing or unreadable folder stops the loop at once and ends here.
    return false;
}

bool SoundOutputProbe::HasSoundServerSocket() const {
    // With no runtime folder there is nowhere to look for a socket.
    if (runtimeFolder_.empty()) return false;
    std::error_code error;
    return std::filesystem::exists(runtimeFolder_ / "pulse" / "native", error) ||
           std::filesystem::exists(runtimeFolder_ / "pipewire-0", error);
}

}  // namespace fw
