#pragma once
#include "core/Music.h"

namespace fw {

// The music while the program plays none: every command is accepted and nothing is heard.
class NoMusic : public Music {
public:
    void StartMusic() override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void StopMusic() override {}
};

}  // namespace fw
