#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace fw {

// Where the character's synthesised speech is heard: the same audio device as the
// effects and the music, on a channel of its own at the voice volume (Sounds::SetVoiceVolume).
class VoiceOutput {
public:
    virtual ~VoiceOutput() = default;
    // Starts playing 16-bit mono samples and returns at once; onEnded runs on the
    // program's thread when they have played or were stopped. Speech already playing is
    // stopped first. False when nothing can be heard (no device, no samples): onEnded is
    // then never called and the caller times the text itself.
    virtual bool StartVoice(std::vector<std::int16_t> samples, int sampleRate, std::function<void()> onEnded) = 0;
    virtual void StopVoice() = 0;
    virtual bool VoicePlaying() const = 0;
};

}  // namespace fw
