#pragma once

namespace fw {

// The background music as the round engine and the windows command it.
class Music {
public:
    virtual ~Music() = default;
    // Starts the music (a new game with the music option on).
    virtual void StartMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void StopMusic() = 0;
};

}  // namespace fw
