#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Music.h"

namespace fw {

class Randomness;
class Sounds;
class Timer;
class Timers;
struct TableSettings;

// The background music: one chosen file over and over, or the music files of the
// Sounds folder in random order, each once before the list is refilled. Drives the
// music device through the Sounds port and checks once a second (tmrMidiLoop) whether
// the track has ended. No music starts while a guided tour runs.
class MusicPlayer : public Music {
public:
    // findTracks: the full paths of the music files of the Sounds folder ("*.mid"),
    // used to refill the track list (settings.MusicTracks) when it runs empty.
    // tourActive: whether a guided tour runs.
    MusicPlayer(Sounds& device, Timers& timers, TableSettings& settings, Randomness& random,
                std::function<std::vector<std::string>()> findTracks, std::function<bool()> tourActive);
    ~MusicPlayer() override;

    // Stops and closes the device, then opens and plays the file; the device's result
    // of the play (0 = success). Does nothing and returns 0 while a tour runs.
    int StartMusicFile(const std::string& path);
    // Plays a randomly chosen entry of the track list and removes it. A file the device
    // refuses stays in the list and another entry is tried; when only refused files are
    // left, the list is refilled once.
    void StartRandomTrack();
    void PauseMusic() override;
    void ResumeMusic() override;
    // Stops the loop timer, then stops and closes the device.
    void StopMusic() override;
    // The full paths still to play in random order.
    const std::vector<std::string>& MusicTracks() const;

    // A new game: when Music is checked, the chosen music starts and the loop runs.
    void StartMusicForNewGame();
    // The round engine's new game asks for music this way.
    void StartMusic() override { StartMusicForNewGame(); }
    // Random tracks when RandomizeTracks is checked, else MusicFile; then the loop runs.
    void StartChosenMusic();
    // tmrMidiLoop: runs once a second while enabled.
    void SetLoopEnabled(bool enabled);
    bool LoopEnabled() const;

private:
    void OnLoopTick();
    bool TrackHasEnded() const;
    void RefillTracks();
    // Tries entries not yet refused, at random; true once one plays.
    bool PlayRandomEntry(std::set<std::string>& refused);
    std::size_t DrawPosition(std::size_t count);
    bool OpenFresh(const std::string& path);

    Sounds& device_;
    TableSettings& settings_;
    Randomness& random_;
    std::function<std::vector<std::string>()> findTracks_;
    std::function<bool()> tourActive_;
    std::unique_ptr<Timer> tmrMidiLoop_;
};

}  // namespace fw
