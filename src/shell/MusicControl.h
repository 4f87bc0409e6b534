#pragma once

namespace fw {

// Pauses the background music while the character speaks.
class MusicControl {
public:
    virtual ~MusicControl() = default;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
};

}  // namespace fw
