#include "platform/QtSdlSounds.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>

#include "platform/FluidMusic.h"
#include "platform/InputBlockingLoop.h"

namespace fw {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
// 512 frames is 11.6 ms: an effect starts within one buffer of its call.
constexpr int kBufferFrames = 512;
constexpr int kEffectChannels = 8;
// The voice has a channel of its own, kept out of the effects' way.
constexpr int kVoiceChannel = 0;
// A wait ends at the latest this long after its sound should have ended, in case the
// device stalls and never reports the end.
constexpr int kWaitMarginMs = 500;

// The mixer reports finished channels through a plain function on its own thread.
std::atomic<QtSdlSounds*> activeDevice{nullptr};

void RenderMusic(void* music, Uint8* stream, int bytes) {
    static_cast<FluidMusic*>(music)->Render(reinterpret_cast<std::int16_t*>(stream),
                                            bytes / static_cast<int>(kChannels * sizeof(std::int16_t)));
}

int ChunkMilliseconds(const Mix_Chunk* chunk) {
    const auto frameBytes = static_cast<Uint32>(kChannels * sizeof(std::int16_t));
    return static_cast<int>(static_cast<std::uint64_t>(chunk->alen / frameBytes) * 1000 / kSampleRate);
}

}  // namespace

QtSdlSounds::QtSdlSounds() : QtSdlSounds(Options{}) {}

QtSdlSounds::QtSdlSounds(Options options)
    : options_(std::move(options)), music_(std::make_unique<FluidMusic>(options_.soundFont, kSampleRate)) {
    idleTimer_.setInterval(options_.idleCloseMs);
    QObject::connect(&idleTimer_, &QTimer::timeout, [this] { CloseWhenIdle(); });
}

QtSdlSounds::~QtSdlSounds() { CloseDevice(); }

bool QtSdlSounds::EnsureDevice() {
    if (deviceOpen_) return true;
    if (noDevice_) return false;
    // Without this the library turns terminate and interrupt signals into events nobody
    // reads, and the program would outlive a logout or Ctrl+C while the device is open.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ReportNoDevice();
        return false;
    }
    // The device takes our format exactly; SDL converts when the hardware differs.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ReportNoDevice();
        return false;
    }
    Mix_AllocateChannels(kEffectChannels + 1);
    Mix_ReserveChannels(1);
    activeDevice = this;
    Mix_ChannelFinished(&QtSdlSounds::ChannelFinished);
    Mix_HookMusic(&RenderMusic, music_.get());
    deviceOpen_ = true;
    ApplyVoiceVolume();
    heardSinceIdleCheck_ = true;
    idleTimer_.start();
    return true;
}

void QtSdlSounds::ReportNoDevice() {
    noDevice_ = true;
    if (onNoDevice_) onNoDevice_();
}

void QtSdlSounds::CloseDevice() {
    if (!deviceOpen_) return;
    idleTimer_.stop();
    Mix_HookMusic(nullptr, nullptr);
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    if (voice_.chunk) Mix_FreeChunk(voice_.chunk);  // only when the owner goes: idle never cuts speech
    voice_ = Voice{};
    for (auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
    effects_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    activeDevice = nullptr;
    deviceOpen_ = false;
    music_->ReleaseIdleSynth();
}

// Runs every idleCloseMs while the device is open: closes it after a whole period in
// which nothing was started and nothing is heard now.
void QtSdlSounds::CloseWhenIdle() {
    const bool heard = heardSinceIdleCheck_ || Mix_Playing(-1) > 0 || music_->Audible() || !waits_.empty() ||
                       voice_.chunk;
    heardSinceIdleCheck_ = false;
    if (!heard) CloseDevice();
}

Mix_Chunk* QtSdlSounds::Effect(const std::string& path) {
    if (auto found = effects_.find(path); found != effects_.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk) effects_.emplace(path, chunk);  // cleared whenever the device closes
    return chunk;
}

void QtSdlSounds::PlayEffect(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return;
    if (!EnsureDevice()) return;
    Mix_Chunk* chunk = Effect(path);
    if (!chunk) return;
    heardSinceIdleCheck_ = true;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) WaitForChannel(channel, chunk);
}

void QtSdlSounds::WaitForChannel(int channel, Mix_Chunk* chunk) {
    InputBlockingLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &InputBlockingLoop::quit);
    deadline.start(ChunkMilliseconds(chunk) + kWaitMarginMs);
    waits_[channel] = &loop;
    loop.exec();
    waits_.erase(channel);
}

void QtSdlSounds::ChannelFinished(int channel) {
    QtSdlSounds* device = activeDevice;
    if (!device) return;
    QMetaObject::invokeMethod(
        &device->notifier_, [device, channel] { device->OnChannelFinished(channel); }, Qt::QueuedConnection);
}

void QtSdlSounds::OnChannelFinished(int channel) {
    if (channel == kVoiceChannel) {
        // A late report of stopped speech must not end the speech that replaced it.
        if (voice_.chunk && !(deviceOpen_ && Mix_Playing(kVoiceChannel))) EndVoice();
        return;
    }
    auto wait = waits_.find(channel);
    if (wait == waits_.end()) return;
    // A late report of an earlier sound must not end the wait for a newer one.
    if (deviceOpen_ && Mix_Playing(channel)) return;
    wait->second->quit();
}

int QtSdlSounds::OpenMusic(const std::string& path) {
    if (noDevice_) return kNoDevice;
    return music_->Open(path);
}

int QtSdlSounds::PlayMusic() {
    if (!music_->IsOpen()) return kNothingOpen;
    if (!EnsureDevice()) return kNoDevice;
    music_->Play();
    heardSinceIdleCheck_ = true;
    return 0;
}

void QtSdlSounds::PauseMusic() { music_->Pause(); }

void QtSdlSounds::ResumeMusic() { PlayMusic(); }

void QtSdlSounds::StopMusic() { music_->Stop(); }

void QtSdlSounds::CloseMusic() { music_->Close(); }

std::int64_t QtSdlSounds::MusicLength() const { return music_->Length(); }

std::int64_t QtSdlSounds::MusicPosition() const { return music_->Position(); }

void QtSdlSounds::SetMidiVolume(unsigned int packedVolume) {
    const float left = static_cast<float>(packedVolume & 0xFFFFu) / 65535.0f;
    const float right = static_cast<float>(packedVolume >> 16) / 65535.0f;
    music_->SetVolume(left, right);
}

void QtSdlSounds::SetVoiceVolume(int percent) {
    voiceVolume_ = std::clamp(percent, 0, 100);
    ApplyVoiceVolume();
}

void QtSdlSounds::ApplyVoiceVolume() {
    if (deviceOpen_) Mix_Volume(kVoiceChannel, voiceVolume_ * MIX_MAX_VOLUME / 100);
}

bool QtSdlSounds::StartVoice(std::vector<std::int16_t> samples, int sampleRate, std::function<void()> onEnded) {
    while (voice_.chunk) StopVoice();  // an ended handler may itself start speech
    if (samples.empty() || sampleRate <= 0 || !EnsureDevice()) return false;
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, 1, sampleRate, AUDIO_S16SYS, kChannels, kSampleRate) < 0)
        return false;
    const std::size_t bytes = samples.size() * sizeof(std::int16_t);
    Voice voice;
    voice.deviceSamples.resize(bytes * static_cast<std::size_t>(convert.len_mult));
    std::memcpy(voice.deviceSamples.data(), samples.data(), bytes);
    convert.buf = voice.deviceSamples.data();
    convert.len = static_cast<int>(bytes);
    if (convert.needed) {
        if (SDL_ConvertAudio(&convert) != 0) return false;
        voice.deviceSamples.resize(static_cast<std::size_t>(convert.len_cvt));
    } else {
        voice.deviceSamples.resize(bytes);
    }
    voice.onEnded = std::move(onEnded);
    voice_ = std::move(voice);  // the samples stay where they are: the chunk points into them
    voice_.chunk = Mix_QuickLoad_RAW(voice_.deviceSamples.data(), static_cast<Uint32>(voice_.deviceSamples.size()));
    if (!voice_.chunk || Mix_PlayChannel(kVoiceChannel, voice_.chunk, 0) < 0) {
        if (voice_.chunk) Mix_FreeChunk(voice_.chunk);
        voice_ = Voice{};
        return false;
    }
    heardSinceIdleCheck_ = true;
    return true;
}

void QtSdlSounds::StopVoice() {
    if (!voice_.chunk) return;
    Mix_HaltChannel(kVoiceChannel);
    EndVoice();
}

bool QtSdlSounds::VoicePlaying() const { return voice_.chunk != nullptr; }

void QtSdlSounds::EndVoice() {
    auto ended = std::move(voice_.onEnded);
    Mix_FreeChunk(voice_.chunk);  // the chunk only borrowed the samples
    voice_ = Voice{};
    if (ended) ended();  // may start the next sentence
}

bool QtSdlSounds::SoundFontLoaded() const { return music_->SynthLoaded(); }

}  // namespace fw
