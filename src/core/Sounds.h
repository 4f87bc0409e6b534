#pragma once
#include <cstdint>
#include <string>

namespace fw {

// The audio device as the rest of the program sees it: synchronous WAV effects and one
// music device that holds at most one MIDI file at a time (the "midi" alias). Paths are
// full paths; whether an effect should play at all is decided by SoundEffects, not here.
class Sounds {
public:
    virtual ~Sounds() = default;
    // Plays a WAV file and returns when it has ended (the window keeps painting). A
    // missing or unreadable file plays nothing.
    virtual void PlayEffect(const std::string& path) = 0;

    // Opens a MIDI file on the music device; 0 on success, a non-zero device error
    // otherwise (the device then holds nothing).
    virtual int OpenMusic(const std::string& path) = 0;
    // Plays the open file from its current position; 0 on success.
    virtual int PlayMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void StopMusic() = 0;
    virtual void CloseMusic() = 0;
    // Length and position of the open track in the same unit; 0 when nothing is open.
    virtual std::int64_t MusicLength() const = 0;
    virtual std::int64_t MusicPosition() const = 0;

    // Packed MIDI volume: low 16 bits left, high 16 bits right, each 0 to 65535.
    virtual void SetMidiVolume(unsigned int packedVolume) = 0;
    // The character's voice volume, 0 to 100.
    virtual void SetVoiceVolume(int percent) = 0;
};

}  // namespace fw
