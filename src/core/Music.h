#pragma once

namespace fw {

// The background music as the round engine and the windows command it; whether the
// player's options allow music is decided behind this port.
class Music {
public:
    virtual ~Music() = default;
    // Starts the music of a new game when the music option is on.
    virtual void StartMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void StopMusic() = 0;
};

}  // namespace fw
