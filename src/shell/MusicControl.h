#pragma once

namespace fw {

// Pauses the background music while the character speaks. This base plays no music,
// so both requests do nothing.
class MusicControl {
public:
    virtual ~MusicControl() = default;
    virtual void PauseMusic() {}
    virtual void ResumeMusic() {}
};

}  // namespace fw
