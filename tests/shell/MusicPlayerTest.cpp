/*
 * Tests MusicPlayer against a scripted sound device, manual timers, scripted random numbers and
 * two callbacks: one listing the sounds folder, counted in listings, and one reporting whether a
 * tour runs. With RandomizeTracks on, the player draws from settings.MusicTracks, removes each
 * track it plays, skips files the device refuses while leaving them in the list, and refills from
 * the folder when nothing playable is left. With it off it replays MusicFile. A one-second timer
 * starts the next track once the device position reaches a nonzero length, while the loop is
 * enabled.
 */
#include "shell/MusicPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "doubles/ManualTimers.h"
#include "doubles/SimpleDoubles.h"
#include "settings/TableSettings.h"

namespace fw {
namespace {

using Commands = std::vector<std::string>;

// The recording device, refusing the files it is told to; the play of nothing open fails.
class ScriptedDevice : public test::RecordingSounds {
public:
    // Paths whose open fails; every other path opens.
    std::set<std::string> refused;
    bool open = false;
    // Records the open, then fails for a refused path; the open flag set here decides what the
    // next PlayMusic returns.
    int OpenMusic(const std::string& path) override {
        RecordingSounds::OpenMusic(path);
        open = !refused.contains(path);
        return open ? 0 : 263;
    }
    int PlayMusic() override {
        RecordingSounds::PlayMusic();
        return open ? 0 : 261;
    }
    // Clearing open makes a play after a close fail, as with a refused file.
    void CloseMusic() override {
        RecordingSounds::CloseMusic();
        open = false;
    }
};

class MusicPlayerTest : public ::testing::Test {
protected:
    MusicPlayerTest() {
        // Music and random tracks start on; tests switch RandomizeTracks off to follow the
        // chosen-file path.
        settings.Music = 1;
        settings.RandomizeTracks = 1;
        settings.MusicFile = "/app/Sounds/Echoes.mid";
    }

    // Paths of the open commands, in order, with the five-character "open " prefix stripped.
    std::vector<std::string> opened() const {
        std::vector<std::string> paths;
        for (const auto& c : device.music)
            if (c.rfind("open ", 0) == 0) paths.push_back(c.substr(5));
        return paths;
    }
    // Position equal to a nonzero length is the state the loop tick treats as a finished track.
    void EndTrack(std::int64_t length = 1920) {
        device.length = length;
        device.position = length;
    }

    const std::vector<std::string> folder{"/app/Sounds/a.mid", "/app/Sounds/b.mid", "/app/Sounds/c.mid"};
    ScriptedDevice device;
    test::ManualTimers timers;
    TableSettings settings;
    test::ScriptedRandomness random;
    // Counts calls of the folder callback, that is, each refill of the track list.
    int listings = 0;
    bool tour = false;
    MusicPlayer player{device,
                       timers,
                       settings,
                       random,
                       [this] {
                           ++listings;
                           return folder;
                       },
                       [this] { return tour; }};
};

TEST_F(MusicPlayerTest, StartMusicFileReopensTheDeviceAndPlays) {
    // The device is stopped and closed before the open even when nothing was playing.
    EXPECT_EQ(player.StartMusicFile("/app/Sounds/Echoes.mid"), 0);
    EXPECT_EQ(device.music, (Commands{"stop", "close", "open /app/Sounds/Echoes.mid", "play"}));
}

TEST_F(MusicPlayerTest, StartMusicFileReturnsThePlaysFailureForAFileTheDeviceRefuses) {
    device.refused.insert("/app/Sounds/Broken.mid");
    // The player returns the play's failure code, not the open's: the refused open leaves nothing
    // open, so the play fails.
    EXPECT_EQ(player.StartMusicFile("/app/Sounds/Broken.mid"), 261);
}

TEST_F(MusicPlayerTest, NoMusicStartsWhileATourRuns) {
    tour = true;
    // During a tour StartMusicFile still returns 0, and no command reaches the device.
    EXPECT_EQ(player.StartMusicFile("/app/Sounds/Echoes.mid"), 0);
    player.StartRandomTrack();
    EXPECT_TRUE(device.music.empty());
}

TEST_F(MusicPlayerTest, EachFilePlaysOnceBeforeTheListIsRefilled) {
    random.fallback = 0.0f;  // always the first entry left
    // The track list starts empty, so this start makes the first listing.
    player.StartChosenMusic();
    // Draws a, b, c; after c the list is empty, so the fourth track refills it and draws a again,
    // leaving b and c.
    for (int end = 0; end < 3; ++end) {
        EndTrack();
        timers.Advance(1000);
        // The new track is left mid-play until the next EndTrack.
        device.position = 0;
    }
    EXPECT_EQ(opened(), (Commands{folder[0], folder[1], folder[2], folder[0]}));
    EXPECT_EQ(listings, 2);
    EXPECT_EQ(player.MusicTracks(), (Commands{folder[1], folder[2]}));
}

TEST_F(MusicPlayerTest, TheDrawnPositionIsCountTimesRPlusOne) {
    settings.MusicTracks = folder;
    random.script = {0.5f};  // Int(3 x 0.5 + 1) = 2
    player.StartRandomTrack();
    EXPECT_EQ(opened(), (Commands{folder[1]}));
    EXPECT_EQ(player.MusicTracks(), (Commands{folder[0], folder[2]}));
    // The generator is reseeded at least once before the draw.
    EXPECT_GE(random.reseeds, 1);
}

TEST_F(MusicPlayerTest, ARefusedFileIsSkippedAndStaysInTheList) {
    settings.MusicTracks = folder;
    device.refused.insert(folder[0]);
    random.script = {0.0f, 0.0f};  // the refused first entry, then the first of the others
    player.StartRandomTrack();
    // a is opened and refused, then b is drawn from the rest and played; a stays in the list, b
    // leaves it.
    EXPECT_EQ(opened(), (Commands{folder[0], folder[1]}));
    EXPECT_EQ(player.MusicTracks(), (Commands{folder[0], folder[2]}));
    EXPECT_EQ(device.music.back(), "play");
}

TEST_F(MusicPlayerTest, TheTickAfterASkippedFileGoesOnNormally) {
    settings.MusicTracks = folder;
    device.refused.insert(folder[0]);
    random.fallback = 0.0f;
    player.StartChosenMusic();
    EndTrack();
    timers.Advance(1000);
    // On the tick a is refused again and c is drawn, leaving only a.
    EXPECT_EQ(opened(), (Commands{folder[0], folder[1], folder[0], folder[2]}));
    EXPECT_EQ(player.MusicTracks(), (Commands{folder[0]}));
}

TEST_F(MusicPlayerTest, WhenOnlyRefusedFilesAreLeftThePlayedOnesComeRoundAgain) {
    settings.MusicTracks = {folder[0]};
    device.refused.insert(folder[0]);
    random.fallback = 0.0f;
    player.StartRandomTrack();
    // The lone a is refused, so the list is refilled from the folder and b is drawn without a
    // being opened again, leaving a and c.
    EXPECT_EQ(opened(), (Commands{folder[0], folder[1]}));
    EXPECT_EQ(listings, 1);
    EXPECT_EQ(player.MusicTracks(), (Commands{folder[0], folder[2]}));
}

TEST_F(MusicPlayerTest, WhenTheDeviceRefusesEveryFileNothingPlaysAndTheListStays) {
    device.refused = {folder.begin(), folder.end()};
    player.StartRandomTrack();
    EXPECT_EQ(listings, 1);  // filled once because it was empty, never again in the same start
    EXPECT_EQ(std::count(device.music.begin(), device.music.end(), "play"), 0);
    EXPECT_EQ(player.MusicTracks(), folder);
}

TEST_F(MusicPlayerTest, AnEmptySoundsFolderPlaysNothing) {
    // An empty listing leaves nothing to open, so the device receives no command.
    MusicPlayer empty{device, timers, settings, random, [] { return std::vector<std::string>{}; }, [] { return false; }};
    empty.StartRandomTrack();
    EXPECT_TRUE(device.music.empty());
}

struct TickRow {
    const char* name;
    std::int64_t length;
    std::int64_t position;
    bool nextTrack;
};

class MusicLoopTickTest : public MusicPlayerTest, public ::testing::WithParamInterface<TickRow> {};

TEST_P(MusicLoopTickTest, StartsTheNextTrackOnlyWhenThePositionReachesTheLength) {
    settings.RandomizeTracks = 0;
    player.SetLoopEnabled(true);
    device.length = GetParam().length;
    device.position = GetParam().position;
    timers.Advance(1000);
    // Exactly one open only in the Ended row.
    EXPECT_EQ(opened().size(), GetParam().nextTrack ? 1u : 0u);
}

// A zero length means nothing is open, so no track starts even when the position is above it; a
// playing or just-started track is left alone.
INSTANTIATE_TEST_SUITE_P(Rows, MusicLoopTickTest,
                         ::testing::Values(TickRow{"NothingOpen", 0, 0, false},
                                           TickRow{"NothingOpenWithAStalePosition", 0, 5, false},
                                           TickRow{"Playing", 1920, 1919, false},
                                           TickRow{"Ended", 1920, 1920, true},
                                           TickRow{"Start", 1920, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MusicPlayerTest, AtTheEndOfATrackTheChosenFileStartsAgain) {
    settings.RandomizeTracks = 0;
    player.StartChosenMusic();
    EndTrack();
    timers.Advance(1000);
    // With random tracks off, the ended file itself is opened again.
    EXPECT_EQ(opened(), (Commands{settings.MusicFile, settings.MusicFile}));
}

TEST_F(MusicPlayerTest, AtTheEndOfATrackDuringATourNothingStarts) {
    player.StartChosenMusic();
    const auto before = device.music.size();
    // The tour starts after the first track, so only later ticks are suppressed.
    tour = true;
    EndTrack();
    timers.Advance(3000);
    EXPECT_EQ(device.music.size(), before);
}

TEST_F(MusicPlayerTest, TheLoopChecksOnceASecond) {
    settings.RandomizeTracks = 0;
    player.StartChosenMusic();
    EndTrack();
    // 999 ms is one short of the interval, so no tick has run yet.
    timers.Advance(999);
    EXPECT_EQ(opened().size(), 1u);
    timers.Advance(1);
    EXPECT_EQ(opened().size(), 2u);
}

TEST_F(MusicPlayerTest, StopMusicStopsTheLoopAndClosesTheDevice) {
    player.StartChosenMusic();
    // Cleared so that only the commands of StopMusic are compared.
    device.music.clear();
    player.StopMusic();
    EXPECT_FALSE(player.LoopEnabled());
    EXPECT_EQ(device.music, (Commands{"stop", "close"}));
    EndTrack();
    // With the loop off, an ended track and five seconds of ticks send nothing.
    timers.Advance(5000);
    EXPECT_EQ(device.music, (Commands{"stop", "close"}));
}

TEST_F(MusicPlayerTest, ANewGameStartsMusicOnlyWhenMusicIsChecked) {
    // With Music off, neither the device nor the loop starts.
    settings.Music = 0;
    player.StartMusicForNewGame();
    EXPECT_TRUE(device.music.empty());
    EXPECT_FALSE(player.LoopEnabled());
    settings.Music = 1;
    settings.RandomizeTracks = 0;
    player.StartMusicForNewGame();
    EXPECT_EQ(opened(), (Commands{settings.MusicFile}));
    EXPECT_TRUE(player.LoopEnabled());
}

TEST_F(MusicPlayerTest, PauseAndResumeReachTheDevice) {
    player.PauseMusic();
    player.ResumeMusic();
    EXPECT_EQ(device.music, (Commands{"pause", "resume"}));
}

}  // namespace
}  // namespace fw
