/*
 * Runs MusicPlayer in random-track mode against the real SDL device through WatchedDevice, which
 * forwards every Sounds call and records each path given to OpenMusic. Scripted randomness fixes
 * the order of picks, and the listing lambda counts how often tracks are listed. The disk driver's
 * output shows the music was actually heard.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "audio/AudioDriver.h"
#include "audio/TestMidi.h"
#include "doubles/SimpleDoubles.h"
#include "doubles/TempFolder.h"
#include "platform/QtSdlSounds.h"
#include "platform/QtTimers.h"
#include "settings/TableSettings.h"
#include "shell/MusicPlayer.h"

namespace fw {
namespace {

// Passes every command to the real device and remembers the files opened.
class WatchedDevice : public Sounds {
public:
    // Holds only a reference, so the wrapped device must outlive this object.
    explicit WatchedDevice(Sounds& device) : device_(device) {}
    std::vector<std::string> opened;

    void PlayEffect(const std::string& path) override { device_.PlayEffect(path); }
    int OpenMusic(const std::string& path) override {
        opened.push_back(path);
        return device_.OpenMusic(path);
    }
    int PlayMusic() override { return device_.PlayMusic(); }
    void PauseMusic() override { device_.PauseMusic(); }
    void ResumeMusic() override { device_.ResumeMusic(); }
    void StopMusic() override { device_.StopMusic(); }
    void CloseMusic() override { device_.CloseMusic(); }
    std::int64_t MusicLength() const override { return device_.MusicLength(); }
    std::int64_t MusicPosition() const override { return device_.MusicPosition(); }
    void SetMidiVolume(unsigned int packed) override { device_.SetMidiVolume(packed); }
    void SetVoiceVolume(int percent) override { device_.SetVoiceVolume(percent); }

private:
    Sounds& device_;
};

TEST(MusicService, RandomTracksPlayOneAfterAnotherThroughTheDevice) {
    test::TempFolder folder;
    std::vector<std::string> files;
    for (const char* name : {"a.mid", "b.mid", "c.mid"}) {
        files.push_back((folder.Path() / name).string());
        // Each track is one beat, half a second at 120 beats a minute, so the three play quickly.
        test::WriteBytes(files.back(), test::PianoBeats(1));
    }
    // Five bytes are too short to be a MIDI file, so opening this file fails.
    test::WriteBytes((folder.Path() / "broken.mid").string(), {'M', 'T', 'h', 'd', 0});
    const auto output = folder.Path() / "mixed.raw";
    int listings = 0;
    {
        const auto driver = test::AudioDriver::Disk(output);
        QtSdlSounds device;
        WatchedDevice watched(device);
        QtTimers timers;
        TableSettings settings;
        settings.Music = 1;
        settings.RandomizeTracks = 1;
        test::ScriptedRandomness random;
        random.script = {0.0f};  // the broken file first: it is skipped
        random.fallback = 0.99f;  // then always the last entry left
        MusicPlayer player(
            watched, timers, settings, random,
            [&] {
                ++listings;
                // Builds a fresh copy on each call, so the broken file is added once per listing
                // and does not accumulate.
                auto tracks = files;
                tracks.insert(tracks.begin(), (folder.Path() / "broken.mid").string());
                return tracks;
            },
            [] { return false; });
        player.StartMusicForNewGame();
        // A second listing means the player has used up the first list and asked for tracks again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return listings == 2; }, 20000));
        player.StopMusic();
        const std::vector<std::string> expected = {(folder.Path() / "broken.mid").string(), files[2], files[1],
                                                   files[0], (folder.Path() / "broken.mid").string(), files[2]};
        // The expected sequence is the whole first listing, from the last entry backwards after
        // the skipped broken file, then the first two opens after relisting.
        EXPECT_EQ(watched.opened, expected);
        // After player.StopMusic, the device must have no music open, so its length reads 0.
        EXPECT_EQ(device.MusicLength(), 0);
    }
    // Read after the inner block, once the device is closed and its output written.
    EXPECT_GT(test::Peak(test::ReadSamples(output)), 1000);
}

}  // namespace
}  // namespace fw
