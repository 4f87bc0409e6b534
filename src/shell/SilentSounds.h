#pragma once
#include "core/Sounds.h"

namespace fw {

// The sound port while the program has no audio layer: effects and volume changes
// are accepted and nothing is heard.
class SilentSounds : public Sounds {
public:
    void PlayEffect(const std::string&) override {}
    void SetMidiVolume(unsigned int) override {}
};

}  // namespace fw
