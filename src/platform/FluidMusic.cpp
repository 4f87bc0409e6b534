/*
 * Plays one MIDI file through a FluidSynth player for an audio thread that pulls samples. A mutex
 * guards the synth, player, state, length and levels: Render takes it on the audio thread, and the
 * other calls take it on the program's thread. The synth is built on the first successful Open and
 * freed by ReleaseIdleSynth or the destructor. Play, Pause and Stop only move the state, and
 * Render advances the player only while Playing.
 */
#include "platform/FluidMusic.h"

#include <fluidsynth.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/MidiFileInfo.h"

namespace fw {
namespace {

// Music files are small; anything far larger is not one.
constexpr std::streamoff kLargestFile = 16 * 1024 * 1024;

std::optional<std::vector<unsigned char>> ReadFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;  // "None" names the app folder
    // Opened at the end, so tellg gives the size; empty files and those over 16 MiB are refused.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size <= 0 || size > kLargestFile) return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

std::int16_t Scaled(std::int16_t sample, float level) {
    // Levels lie between 0 and 1, so the product stays in range; the cast truncates, turning 1001
    // at 0.5 into 500.
    return static_cast<std::int16_t>(static_cast<float>(sample) * level);
}

}  // namespace

FluidMusic::FluidMusic(std::string soundFont, int sampleRate)
    : soundFont_(std::move(soundFont)), sampleRate_(sampleRate) {}

FluidMusic::~FluidMusic() {
    // The player is closed before the synth it plays on is deleted.
    Close();
    DeleteSynth();
}

// Loading the sound font takes a while, so it happens outside the lock: the audio
// thread keeps playing effects meanwhile.
bool FluidMusic::EnsureSynth() {
    if (SynthLoaded()) return true;
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings) return false;
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate_);
    fluid_settings_setnum(settings, "synth.gain", 1.0);  // background level, still far from clipping
    fluid_settings_setint(settings, "synth.polyphony", 64);  // bounds the processor time
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    // Only the instruments a track uses are read from the sound font.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (!synth || fluid_synth_sfload(synth, soundFont_.c_str(), 1) == FLUID_FAILED) {
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return false;
    }
    // Published under the lock only once complete, so Render never sees a half-built synth.
    std::lock_guard lock(mutex_);
    settings_ = settings;
    synth_ = synth;
    return true;
}

void FluidMusic::DeleteSynth() {
    fluid_synth_t* synth = nullptr;
    fluid_settings_t* settings = nullptr;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock, so Render sees no synth and writes silence; then freed outside
        // it.
        std::swap(synth, synth_);
        std::swap(settings, settings_);
    }
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
    // The sound font's samples were many small blocks; give the pages back at once.
    if (synth) malloc_trim(0);
}

bool FluidMusic::SynthLoaded() const {
    std::lock_guard lock(mutex_);
    return synth_ != nullptr;
}

int FluidMusic::Open(const std::string& path) {
    Close();
    const auto bytes = ReadFile(path);
    // The file is checked as MIDI before the sound font is loaded, so a bad file never costs that
    // load.
    const auto ticks = bytes ? MidiFileInfo::LengthInTicks(*bytes) : std::nullopt;
    if (!ticks) return kUnreadableFile;
    if (!EnsureSynth()) return kNoSoundFont;
    std::lock_guard lock(mutex_);
    player_ = new_fluid_player(synth_);
    // On failure only the player is dropped; the synth stays loaded for the next Open.
    if (!player_ || fluid_player_add_mem(player_, bytes->data(), bytes->size()) != FLUID_OK) {
        ClosePlayer();
        return kUnreadableFile;
    }
    fluid_player_play(player_);  // its clock runs only while samples are rendered
    length_ = *ticks;
    state_ = State::Stopped;
    return 0;
}

// Runs with the lock held; the reset silences any notes the old track left sounding.
void FluidMusic::ClosePlayer() {
    if (player_) {
        fluid_player_stop(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
    }
    if (synth_) fluid_synth_system_reset(synth_);
    state_ = State::Closed;
    length_ = 0;
}

void FluidMusic::Close() {
    std::lock_guard lock(mutex_);
    ClosePlayer();
}

bool FluidMusic::IsOpen() const {
    std::lock_guard lock(mutex_);
    return state_ != State::Closed;
}

void FluidMusic::Play() {
    std::lock_guard lock(mutex_);
    // Playing from Stopped or Paused both continue from the player's current tick, since nothing
    // here seeks.
    if (state_ != State::Closed) state_ = State::Playing;
}

void FluidMusic::Pause() {
    std::lock_guard lock(mutex_);
    if (state_ == State::Playing) state_ = State::Paused;
}

void FluidMusic::Stop() {
    std::lock_guard lock(mutex_);
    if (state_ == State::Closed) return;
    state_ = State::Stopped;
    fluid_synth_all_notes_off(synth_, -1);
}

bool FluidMusic::EndedLocked() const { return player_ && fluid_player_get_status(player_) == FLUID_PLAYER_DONE; }

bool FluidMusic::Audible() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Playing && !EndedLocked();
}

std::int64_t FluidMusic::Length() const {
    std::lock_guard lock(mutex_);
    return length_;
}

std::int64_t FluidMusic::Position() const {
    std::lock_guard lock(mutex_);
    if (!player_) return 0;
    if (EndedLocked()) return length_;  // so position / length is exactly 1 at the end
    // Clamping keeps position / length within 0 to 1 even if the player's tick strays outside the
    // file.
    return std::clamp<std::int64_t>(fluid_player_get_current_tick(player_), 0, length_);
}

void FluidMusic::SetVolume(float left, float right) {
    std::lock_guard lock(mutex_);
    left_ = std::clamp(left, 0.0f, 1.0f);
    right_ = std::clamp(right, 0.0f, 1.0f);
}

void FluidMusic::ReleaseIdleSynth() {
    if (!IsOpen()) DeleteSynth();
}

void FluidMusic::Render(std::int16_t* stereo, int frames) {
    std::lock_guard lock(mutex_);
    if (state_ != State::Playing || !synth_) {
        std::memset(stereo, 0, sizeof(std::int16_t) * 2 * static_cast<std::size_t>(frames));
        return;
    }
    // The left channel starts at offset 0 and the right at 1, both with stride 2, so the output
    // lands interleaved in the one buffer.
    fluid_synth_write_s16(synth_, frames, stereo, 0, 2, stereo, 1, 2);
    ApplyVolume(stereo, frames);
}

void FluidMusic::ApplyVolume(std::int16_t* stereo, int frames) const {
    // At full level on both channels the samples stay as rendered.
    if (left_ == 1.0f && right_ == 1.0f) return;
    for (int i = 0; i < frames; ++i) {
        stereo[2 * i] = Scaled(stereo[2 * i], left_);
        stereo[2 * i + 1] = Scaled(stereo[2 * i + 1], right_);
    }
}

}  // namespace fw
