#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace fw {

// One MIDI file played by FluidSynth's player with a General MIDI sound font. The
// audio thread pulls samples through Render; everything else runs on the program's
// thread. Time moves only while samples are rendered, so a paused track is frozen
// exactly where it stopped. Length and position are in the file's ticks; the position
// equals the length once the track has ended.
class FluidMusic {
public:
    // Result codes of Open (0 is success).
    static constexpr int kUnreadableFile = 2;
    static constexpr int kNoSoundFont = 3;

    FluidMusic(std::string soundFont, int sampleRate);
    ~FluidMusic();
    FluidMusic(const FluidMusic&) = delete;
    FluidMusic& operator=(const FluidMusic&) = delete;

    // Closes what was open, then opens the file, stopped at its start. The sound font
    // is loaded on the first open.
    int Open(const std::string& path);
    void Close();
    bool IsOpen() const;
    void Play();
    void Pause();
    // Stops where it is and silences the notes that still sound.
    void Stop();
    // Playing and not yet at its end.
    bool Audible() const;
    std::int64_t Length() const;
    std::int64_t Position() const;
    // Each channel's level, 0 to 1.
    void SetVolume(float left, float right);
    // Frees the synthesiser and its sound font when no file is open.
    void ReleaseIdleSynth();
    bool SynthLoaded() const;

    // Fills interleaved 16-bit stereo frames; silence unless playing. Audio thread.
    void Render(std::int16_t* stereo, int frames);

private:
    enum class State { Closed, Stopped, Playing, Paused };
    bool EnsureSynth();
    void DeleteSynth();
    void ClosePlayer();
    bool EndedLocked() const;
    void ApplyVolume(std::int16_t* stereo, int frames) const;

    const std::string soundFont_;
    const int sampleRate_;
    mutable std::mutex mutex_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    State state_ = State::Closed;
    std::int64_t length_ = 0;
    float left_ = 1.0f;
    float right_ = 1.0f;
};

}  // namespace fw
