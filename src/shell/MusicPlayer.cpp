/*
 * Plays background music through the Sounds device: the single settings file, or
 * settings.MusicTracks in random order, where each played entry is erased and an empty list is
 * refilled from findTracks. StartChosenMusic starts a track and enables the loop timer, whose
 * ticks start the next track the same way once the device reports the current one has ended.
 * StopMusic disables the timer before closing the device.
 */
#include "shell/MusicPlayer.h"

#include <algorithm>

#include "core/Randomness.h"
#include "core/Sounds.h"
#include "core/Timers.h"
#include "settings/TableSettings.h"

namespace fw {
namespace {
constexpr int kLoopIntervalMs = 1000;
// Music and RandomizeTracks count as on only when they equal 1.
constexpr int kChecked = 1;
}  // namespace

MusicPlayer::MusicPlayer(Sounds& device, Timers& timers, TableSettings& settings, Randomness& random,
                         std::function<std::vector<std::string>()> findTracks, std::function<bool()> tourActive)
    : device_(device),
      settings_(settings),
      random_(random),
      findTracks_(std::move(findTracks)),
      tourActive_(std::move(tourActive)),
      tmrMidiLoop_(timers.Create(kLoopIntervalMs, [this] { OnLoopTick(); })) {}

MusicPlayer::~MusicPlayer() = default;

bool MusicPlayer::OpenFresh(const std::string& path) {
    device_.StopMusic();
    device_.CloseMusic();
    return device_.OpenMusic(path) == 0;
}

int MusicPlayer::StartMusicFile(const std::string& path) {
    if (tourActive_()) return 0;
    OpenFresh(path);  // a failed open shows in the play's result
    return device_.PlayMusic();
}

void MusicPlayer::StartRandomTrack() {
    bool refilled = false;
    if (settings_.MusicTracks.empty()) {
        RefillTracks();
        refilled = true;
    }
    // A list still empty after a refill plays nothing; during a tour nothing plays, even if the
    // list was just refilled.
    if (settings_.MusicTracks.empty() || tourActive_()) return;
    random_.Reseed();
    std::set<std::string> refused;
    // A call that has already refilled the list gives up rather than refilling twice.
    if (PlayRandomEntry(refused) || refilled) return;
    // Only files the device refuses were left: the files already played come round again.
    RefillTracks();
    // refused carries over, so paths already refused are not tried again.
    PlayRandomEntry(refused);
}

bool MusicPlayer::PlayRandomEntry(std::set<std::string>& refused) {
    auto& tracks = settings_.MusicTracks;
    // Candidates are rebuilt on each pass from paths not yet refused; each failed open adds a
    // path, so the loop ends.
    for (;;) {
        std::vector<std::size_t> candidates;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            if (!refused.contains(tracks[i])) candidates.push_back(i);
        }
        if (candidates.empty()) return false;
        const std::size_t chosen = candidates[DrawPosition(candidates.size())];
        if (!OpenFresh(tracks[chosen])) {
            refused.insert(tracks[chosen]);
            continue;
        }
        device_.PlayMusic();
        // Only the entry that opened is erased; refused ones stay.
        tracks.erase(tracks.begin() + static_cast<std::ptrdiff_t>(chosen));
        return true;
    }
}

// Int(count x r + 1) in single precision, one-based; returned zero-based.
std::size_t MusicPlayer::DrawPosition(std::size_t count) {
    const float r = random_.Next();
    // Example: count 4 and r 0.6 give 3.4, truncated to 3, index 2; the clamp keeps the result
    // within 1..count.
    const auto position = static_cast<std::size_t>(static_cast<float>(count) * r + 1.0f);
    return std::clamp<std::size_t>(position, 1, count) - 1;
}

void MusicPlayer::RefillTracks() { settings_.MusicTracks = findTracks_(); }

void MusicPlayer::PauseMusic() { device_.PauseMusic(); }

void MusicPlayer::ResumeMusic() { device_.ResumeMusic(); }

void MusicPlayer::StopMusic() {
    tmrMidiLoop_->SetEnabled(false);
    device_.StopMusic();
    device_.CloseMusic();
}

const std::vector<std::string>& MusicPlayer::MusicTracks() const { return settings_.MusicTracks; }

void MusicPlayer::StartMusicForNewGame() {
    if (settings_.Music == kChecked) StartChosenMusic();
}

void MusicPlayer::StartChosenMusic() {
    if (settings_.RandomizeTracks == kChecked) {
        StartRandomTrack();
    } else {
        StartMusicFile(settings_.MusicFile);
    }
    // The loop is enabled whatever the start did, even when a tour kept the track from playing.
    tmrMidiLoop_->SetEnabled(true);
}

void MusicPlayer::SetLoopEnabled(bool enabled) { tmrMidiLoop_->SetEnabled(enabled); }

bool MusicPlayer::LoopEnabled() const { return tmrMidiLoop_->Enabled(); }

// The track has ended when its position, as a share of its length in single
// precision, is exactly one. Nothing open has length 0 and never ends.
bool MusicPlayer::TrackHasEnded() const {
    const auto length = device_.MusicLength();
    if (length == 0) return false;
    const float share = static_cast<float>(device_.MusicPosition()) / static_cast<float>(length);
    // A length of 3000 at position 2999 gives about 0.99967, so the track has not yet ended.
    return share == 1.0f;
}

void MusicPlayer::OnLoopTick() {
    if (!TrackHasEnded()) return;
    if (settings_.RandomizeTracks == kChecked) {
        StartRandomTrack();
    } else {
        StartMusicFile(settings_.MusicFile);
    }
}

}  // namespace fw
