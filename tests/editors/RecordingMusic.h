#pragma once
#include <string>
#include <vector>

#include "core/MusicCommands.h"

namespace fw::test {

// Records the music commands ("stop", "file <path>", "random", "loop on"/"loop off").
class RecordingMusic : public MusicCommands {
  public:
    std::vector<std::string> calls;
    void StopMusic() override { calls.push_back("stop"); }
    int StartMusicFile(const std::string& path) override {
        calls.push_back("file " + path);
        return 0;
    }
    void StartRandomTrack() override { calls.push_back("random"); }
    void SetLoopEnabled(bool enabled) override { calls.push_back(enabled ? "loop on" : "loop off"); }
};

}  // namespace fw::test
