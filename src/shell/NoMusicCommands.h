#pragma once
#include <string>

#include "core/MusicCommands.h"

namespace fw {

// Stands where the music player goes while the program plays no music.
class NoMusicCommands : public MusicCommands {
  public:
    void StopMusic() override {}
    int StartMusicFile(const std::string&) override { return 0; }
    void StartRandomTrack() override {}
    void SetLoopEnabled(bool) override {}
};

}  // namespace fw
