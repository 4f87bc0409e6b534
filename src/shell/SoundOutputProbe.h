#pragma once
#include <filesystem>

namespace fw {

// Whether the machine can play sound: an ALSA playback device, or the socket of a
// PulseAudio or PipeWire server the audio layer can reach. Looks at names only, so it
// costs nothing at start-up; any failure to look counts as no sound output.
class SoundOutputProbe {
public:
    // devicesFolder: where the ALSA device nodes live; runtimeFolder: the user's
    // runtime folder (empty: none).
    SoundOutputProbe(std::filesystem::path devicesFolder, std::filesystem::path runtimeFolder);
    // The probe for this machine: /dev/snd and $XDG_RUNTIME_DIR; $PULSE_SERVER also counts.
    static SoundOutputProbe ForThisMachine();

    bool HasSoundOutput() const;

private:
    bool HasAlsaPlaybackDevice() const;
    bool HasSoundServerSocket() const;

    std::filesystem::path devicesFolder_;
    std::filesystem::path runtimeFolder_;
    bool soundServerNamed_ = false;
};

}  // namespace fw
