#pragma once
#include <string>

namespace fw {

// The background music as the options editor drives it: stop, play one file or the
// tracks in random order, and the once-a-second check that starts the next track.
class MusicCommands {
  public:
    virtual ~MusicCommands() = default;
    // Stops the loop check, then stops and closes the music device.
    virtual void StopMusic() = 0;
    // The device's result of playing the file (0 = success).
    virtual int StartMusicFile(const std::string& path) = 0;
    virtual void StartRandomTrack() = 0;
    virtual void SetLoopEnabled(bool enabled) = 0;
};

}  // namespace fw
