#pragma once
#include "core/Sounds.h"

namespace fw {

// The sound port while the program has no audio layer: every request is accepted and
// nothing is heard; the music device never holds a track.
class SilentSounds : public Sounds {
public:
    void PlayEffect(const std::string&) override {}
    int OpenMusic(const std::string&) override { return 0; }
    int PlayMusic() override { return 0; }
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void StopMusic() override {}
    void CloseMusic() override {}
    std::int64_t MusicLength() const override { return 0; }
    std::int64_t MusicPosition() const override { return 0; }
    void SetMidiVolume(unsigned int) override {}
    void SetVoiceVolume(int) override {}
};

}  // namespace fw
