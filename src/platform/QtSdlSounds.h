#pragma once
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Sounds.h"
#include "core/VoiceOutput.h"

struct Mix_Chunk;

namespace fw {

class FluidMusic;
class InputBlockingLoop;

// The audio device: SDL_mixer plays the WAV effects and carries the music, which
// FluidSynth renders into the mixer's music hook. The device opens on the first sound
// or track and closes again once nothing has been heard for a while, so a silent
// program costs no processor time. When no device can be opened the program runs
// silent: every request is accepted, nothing plays, and the owner is told once. One
// instance owns the device (SDL_mixer is process-wide).
class QtSdlSounds : public Sounds, public VoiceOutput {
public:
    struct Options {
        std::string soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
        // How long the device stays open with nothing to play.
        int idleCloseMs = 3000;
    };
    // Result codes of the music commands (0 is success).
    static constexpr int kNoDevice = 1;
    static constexpr int kNothingOpen = 4;

    QtSdlSounds();
    explicit QtSdlSounds(Options options);
    ~QtSdlSounds() override;
    QtSdlSounds(const QtSdlSounds&) = delete;
    QtSdlSounds& operator=(const QtSdlSounds&) = delete;

    void PlayEffect(const std::string& path) override;
    int OpenMusic(const std::string& path) override;
    int PlayMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopMusic() override;
    void CloseMusic() override;
    std::int64_t MusicLength() const override;
    std::int64_t MusicPosition() const override;
    void SetMidiVolume(unsigned int packedVolume) override;
    void SetVoiceVolume(int percent) override;

    bool StartVoice(std::vector<std::int16_t> samples, int sampleRate, std::function<void()> onEnded) override;
    void StopVoice() override;
    bool VoicePlaying() const override;

    // No audio device could be opened: everything is silent for the rest of the run.
    bool NoDevice() const { return noDevice_; }
    // Called once, when the device is found missing (the first sound or track).
    void OnNoDevice(std::function<void()> handler) { onNoDevice_ = std::move(handler); }
    bool DeviceOpen() const { return deviceOpen_; }
    // Whether the synthesiser and its sound font are in memory.
    bool SoundFontLoaded() const;
    int VoiceVolume() const { return voiceVolume_; }

private:
    bool EnsureDevice();
    void ReportNoDevice();
    void CloseDevice();
    void CloseWhenIdle();
    Mix_Chunk* Effect(const std::string& path);
    void WaitForChannel(int channel, Mix_Chunk* chunk);
    void OnChannelFinished(int channel);
    static void ChannelFinished(int channel);
    void ApplyVoiceVolume();
    void EndVoice();

    // The speech on its reserved channel; its samples live until it has ended.
    struct Voice {
        std::vector<unsigned char> deviceSamples;
        Mix_Chunk* chunk = nullptr;
        std::function<void()> onEnded;
    };

    Options options_;
    std::unique_ptr<FluidMusic> music_;
    QObject notifier_;  // receives the audio thread's news on the program's thread
    QTimer idleTimer_;
    std::map<std::string, Mix_Chunk*> effects_;
    std::map<int, InputBlockingLoop*> waits_;
    std::function<void()> onNoDevice_;
    Voice voice_;
    bool deviceOpen_ = false;
    bool noDevice_ = false;
    bool heardSinceIdleCheck_ = false;
    int voiceVolume_ = 100;
};

}  // namespace fw
