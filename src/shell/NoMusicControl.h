#pragma once
#include "shell/MusicControl.h"

namespace fw {

// Stands where the music player goes while the program plays no music.
class NoMusicControl : public MusicControl {
public:
    void PauseMusic() override {}
    void ResumeMusic() override {}
};

}  // namespace fw
