#pragma once
#include <string>

namespace fw {

// Sound effects and music. Effect names are file names in the Sounds folder
// ("cardplac.wav"); an effect plays synchronously.
class Sounds {
public:
    virtual ~Sounds() = default;
    virtual void PlayEffect(const std::string& fileName) = 0;
    // Packed MIDI volume: low 16 bits left, high 16 bits right, each 0 to 65535.
    virtual void SetMidiVolume(unsigned int packedVolume) = 0;
};

}  // namespace fw
