/*
 * Exercises QtSdlSounds against SDL: lazy device and sound-font loading, refusal of broken music
 * files, position and length while playing, stop and pause, per-channel MIDI volume, effects,
 * speech with end callbacks, idle closing of the device and running with no device. Tests of
 * audible output route SDL to the disk driver and end the QtSdlSounds scope before reading the
 * interleaved stereo samples. The fixture gives each test a temporary folder for PianoBeats
 * tracks. QuickIdle shortens the idle-close delay to 50 ms.
 */
#include "platform/QtSdlSounds.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <cmath>
#include <csignal>

#include "audio/AudioDriver.h"
#include "audio/TestMidi.h"
#include "doubles/TempFolder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

// Two interleaved channels at 44100 Hz make 88200 samples for each second of output.
constexpr std::size_t kSamplesPerSecond = 2 * 44100;
// Generous bounds for things that take a second or two of real playing.
constexpr int kPatienceMs = 10000;

const std::string kChips = std::string(FELTWISE_ASSETS) + "/Sounds/chips.wav";

QtSdlSounds::Options QuickIdle() {
    QtSdlSounds::Options options;
    // A 50 ms idle delay lets tests watch the device close without long waits.
    options.idleCloseMs = 50;
    return options;
}

class QtSdlSoundsTest : public ::testing::Test {
protected:
    // At 480 ticks a beat, Track(2) has a length of 960 ticks and plays for one second.
    std::string Track(int beats, const std::string& name = "track.mid") {
        const auto path = (folder.Path() / name).string();
        test::WriteBytes(path, test::PianoBeats(beats));
        return path;
    }
    fs::path Output() const { return folder.Path() / "mixed.raw"; }

    test::TempFolder folder;
};

TEST_F(QtSdlSoundsTest, NothingIsOpenedOrLoadedBeforeTheFirstSound) {
    QtSdlSounds sounds;
    EXPECT_FALSE(sounds.DeviceOpen());
    EXPECT_FALSE(sounds.SoundFontLoaded());
    EXPECT_EQ(sounds.MusicLength(), 0);
    EXPECT_EQ(sounds.MusicPosition(), 0);
}

struct RefusedRow {
    const char* name;
    std::vector<unsigned char> bytes;
    // When write is false, no file is created, so the row tests a path that does not exist.
    bool write;
};

class RefusedMusicTest : public QtSdlSoundsTest, public ::testing::WithParamInterface<RefusedRow> {};

TEST_P(RefusedMusicTest, ABrokenFileIsRefusedAndNothingIsOpen) {
    const auto path = (folder.Path() / "broken.mid").string();
    if (GetParam().write) test::WriteBytes(path, GetParam().bytes);
    QtSdlSounds sounds;
    // Any nonzero return is a refusal. Afterwards the length stays 0 and PlayMusic has nothing to
    // start.
    EXPECT_NE(sounds.OpenMusic(path), 0);
    EXPECT_EQ(sounds.MusicLength(), 0);
    EXPECT_NE(sounds.PlayMusic(), 0);
    // A refused file must not open the device as a side effect.
    EXPECT_FALSE(sounds.DeviceOpen());
}

std::vector<unsigned char> CutShort() {
    auto bytes = test::PianoBeats(4);
    // Thirty bytes keep the 22 bytes of header and track prefix plus 8 track bytes, so the track's
    // stated length runs past the end.
    bytes.resize(30);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(Rows, RefusedMusicTest,
                         ::testing::Values(RefusedRow{"Missing", {}, false}, RefusedRow{"Empty", {}, true},
                                           RefusedRow{"NotMidi", {'R', 'I', 'F', 'F', 1, 2, 3, 4}, true},
                                           RefusedRow{"CutShort", CutShort(), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtSdlSoundsTest, AFolderIsRefused) {
    QtSdlSounds sounds;
    // A directory path is refused the same way as a broken file.
    EXPECT_NE(sounds.OpenMusic(folder.Path().string()), 0);
    EXPECT_EQ(sounds.MusicLength(), 0);
}

TEST_F(QtSdlSoundsTest, OpeningAnotherFileAfterARefusedOneWorks) {
    QtSdlSounds sounds;
    test::WriteBytes((folder.Path() / "broken.mid").string(), {'M', 'T', 'h', 'd'});
    ASSERT_NE(sounds.OpenMusic((folder.Path() / "broken.mid").string()), 0);
    // A refused open must leave nothing behind that blocks the next one.
    EXPECT_EQ(sounds.OpenMusic(Track(2)), 0);
    EXPECT_EQ(sounds.MusicLength(), 2 * 480);
}

TEST_F(QtSdlSoundsTest, PositionAdvancesWhilePlayingAndEqualsTheLengthAtTheEnd) {
    QtSdlSounds sounds;
    ASSERT_EQ(sounds.OpenMusic(Track(2)), 0);
    EXPECT_EQ(sounds.MusicLength(), 960);
    EXPECT_EQ(sounds.MusicPosition(), 0);
    ASSERT_EQ(sounds.PlayMusic(), 0);
    EXPECT_TRUE(sounds.DeviceOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return sounds.MusicPosition() > 0; }, kPatienceMs));
    std::int64_t highest = 0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            highest = std::max(highest, sounds.MusicPosition());
            // Playback should end with position equal to length. highest records the largest
            // position seen, so an overshoot is caught.
            return sounds.MusicPosition() == sounds.MusicLength();
        },
        kPatienceMs));
    EXPECT_LE(highest, sounds.MusicLength());
    // Closing resets both length and position to 0.
    sounds.CloseMusic();
    EXPECT_EQ(sounds.MusicLength(), 0);
    EXPECT_EQ(sounds.MusicPosition(), 0);
}

TEST_F(QtSdlSoundsTest, AStoppedTrackHoldsItsPosition) {
    QtSdlSounds sounds;
    ASSERT_EQ(sounds.OpenMusic(Track(8)), 0);
    sounds.PlayMusic();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sounds.MusicPosition() > 0; }, kPatienceMs));
    sounds.StopMusic();
    const auto stoppedAt = sounds.MusicPosition();
    // 200 ms of waiting shows the position is frozen, not just slow.
    QTest::qWait(200);
    EXPECT_EQ(sounds.MusicPosition(), stoppedAt);
    // Stopping keeps the track open, so its length of 8 * 480 ticks is still reported.
    EXPECT_EQ(sounds.MusicLength(), 8 * 480);
}

TEST_F(QtSdlSoundsTest, ATrackIsHeardThroughTheDevice) {
    const auto driver = test::AudioDriver::Disk(Output());
    {
        QtSdlSounds sounds;
        ASSERT_EQ(sounds.OpenMusic(Track(4)), 0);
        ASSERT_EQ(sounds.PlayMusic(), 0);
        // 480 ticks is one beat, half a second, which is enough to get sound into the file.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sounds.MusicPosition() >= 480; }, kPatienceMs));
    }
    EXPECT_GT(test::Peak(test::ReadSamples(Output())), 1000);
}

TEST_F(QtSdlSoundsTest, PauseSilencesAndResumeGoesOnFromThere) {
    const auto driver = test::AudioDriver::Disk(Output());
    std::int64_t pausedAt = 0;
    {
        QtSdlSounds sounds;
        ASSERT_EQ(sounds.OpenMusic(Track(8)), 0);
        sounds.PlayMusic();
        // 240 ticks is a quarter of a second into an eight-beat track, so the pause lands well
        // before the end.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sounds.MusicPosition() >= 240; }, kPatienceMs));
        sounds.PauseMusic();
        pausedAt = sounds.MusicPosition();
        QTest::qWait(600);
        // The position must not move during 600 ms of pause.
        EXPECT_EQ(sounds.MusicPosition(), pausedAt);
        sounds.ResumeMusic();
        EXPECT_TRUE(QTest::qWaitFor([&] { return sounds.MusicPosition() > pausedAt; }, kPatienceMs));
    }
    const auto samples = test::ReadSamples(Output());
    EXPECT_GT(test::Peak(samples), 1000);
}

TEST_F(QtSdlSoundsTest, SilenceAfterPauseReachesTheDevice) {
    const auto driver = test::AudioDriver::Disk(Output());
    {
        QtSdlSounds sounds;
        ASSERT_EQ(sounds.OpenMusic(Track(8)), 0);
        sounds.PlayMusic();
        ASSERT_TRUE(QTest::qWaitFor([&] { return sounds.MusicPosition() >= 240; }, kPatienceMs));
        sounds.PauseMusic();
        QTest::qWait(700);
    }
    const auto samples = test::ReadSamples(Output());
    // The pause lasted 0.7 s; a few buffers were on their way when it began.
    const std::size_t silentTail = 4 * kSamplesPerSecond / 10;
    // silentTail is 4 * 88200 / 10 = 35280 samples, or 0.4 s. The file must hold at least 0.1 s
    // more, so the loud stretch before it is not empty.
    ASSERT_GT(samples.size(), silentTail + kSamplesPerSecond / 10);
    EXPECT_GT(test::Peak(samples, 0, samples.size() - silentTail), 1000);
    // A peak of exactly 0 means the paused device wrote true silence, not just quiet sound.
    EXPECT_EQ(test::Peak(samples, samples.size() - silentTail), 0);
}

TEST_F(QtSdlSoundsTest, TheMidiVolumeSetsEachChannel) {
    const auto driver = test::AudioDriver::Disk(Output());
    {
        QtSdlSounds sounds;
        sounds.SetMidiVolume(0x0000FFFFu);  // left full, right silent
        ASSERT_EQ(sounds.OpenMusic(Track(4)), 0);
        sounds.PlayMusic();
        ASSERT_TRUE(QTest::qWaitFor([&] { return sounds.MusicPosition() >= 480; }, kPatienceMs));
    }
    const auto samples = test::ReadSamples(Output());
    int left = 0;
    int right = 0;
    // Samples alternate left, right, so even indices are the left channel. An unpaired last sample
    // is skipped.
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        left = std::max(left, std::abs(static_cast<int>(samples[i])));
        right = std::max(right, std::abs(static_cast<int>(samples[i + 1])));
    }
    EXPECT_GT(left, 1000);
    EXPECT_EQ(right, 0);
}

TEST_F(QtSdlSoundsTest, AnEffectIsHeardAndTheProgramKeepsRunningUntilItEnds) {
    const auto driver = test::AudioDriver::Disk(Output());
    bool timerRanDuringTheEffect = false;
    {
        QtSdlSounds sounds;
        // The test itself never spins the event loop, so this 5 ms timer fires only if PlayEffect
        // or teardown runs the loop while the effect plays.
        QTimer::singleShot(5, [&] { timerRanDuringTheEffect = true; });
        sounds.PlayEffect(kChips);
        EXPECT_TRUE(sounds.DeviceOpen());
    }
    EXPECT_TRUE(timerRanDuringTheEffect);
    EXPECT_GT(test::Peak(test::ReadSamples(Output())), 1000);
}

TEST_F(QtSdlSoundsTest, AMissingEffectPlaysNothingAndOpensNothing) {
    QtSdlSounds sounds;
    // A missing file must not open the device.
    sounds.PlayEffect((folder.Path() / "nothing.wav").string());
    EXPECT_FALSE(sounds.DeviceOpen());
}

TEST_F(QtSdlSoundsTest, TheDeviceClosesWhenNothingPlays) {
    QtSdlSounds sounds(QuickIdle());
    sounds.PlayEffect(kChips);
    // With the 50 ms idle delay, the device closes on its own once the effect ends.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sounds.DeviceOpen(); }, kPatienceMs));
}

TEST_F(QtSdlSoundsTest, TheDeviceStaysOpenWhileMusicPlays) {
    QtSdlSounds sounds(QuickIdle());
    ASSERT_EQ(sounds.OpenMusic(Track(8)), 0);
    sounds.PlayMusic();
    // 400 ms is far past the idle delay, but the eight-beat track lasts four seconds and is still
    // playing.
    QTest::qWait(400);
    EXPECT_TRUE(sounds.DeviceOpen());
}

// The audio library would otherwise turn a terminate or interrupt signal into an event
// nobody reads, so a logout or Ctrl+C would not end the program while music plays.
TEST_F(QtSdlSoundsTest, AnOpenDeviceLeavesTerminateAndInterruptToTheSystem) {
    QtSdlSounds sounds(QuickIdle());
    ASSERT_EQ(sounds.OpenMusic(Track(8)), 0);
    sounds.PlayMusic();
    ASSERT_TRUE(sounds.DeviceOpen());
    // sigaction with a null new action only reads the current handler. SIG_DFL is the default,
    // which ends the process.
    for (const int signal : {SIGTERM, SIGINT}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    }
}

TEST_F(QtSdlSoundsTest, PausedMusicLetsTheDeviceCloseAndResumeReopensIt) {
    QtSdlSounds sounds(QuickIdle());
    ASSERT_EQ(sounds.OpenMusic(Track(8)), 0);
    sounds.PlayMusic();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sounds.MusicPosition() > 0; }, kPatienceMs));
    sounds.PauseMusic();
    const auto pausedAt = sounds.MusicPosition();
    // Paused music counts as idle, so the device closes while the position is kept.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sounds.DeviceOpen(); }, kPatienceMs));
    EXPECT_EQ(sounds.MusicPosition(), pausedAt);
    sounds.ResumeMusic();
    // ResumeMusic reopens the device before it returns.
    EXPECT_TRUE(sounds.DeviceOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return sounds.MusicPosition() > pausedAt; }, kPatienceMs));
}

TEST_F(QtSdlSoundsTest, TheSoundFontIsFreedOnceTheMusicIsClosedAndTheDeviceIdle) {
    QtSdlSounds sounds(QuickIdle());
    ASSERT_EQ(sounds.OpenMusic(Track(2)), 0);
    EXPECT_TRUE(sounds.SoundFontLoaded());
    sounds.PlayMusic();
    sounds.StopMusic();
    sounds.CloseMusic();
    // OpenMusic loads the font, which must be freed after the music is closed and the idle delay
    // has passed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sounds.SoundFontLoaded(); }, kPatienceMs));
}

TEST_F(QtSdlSoundsTest, WithoutADeviceEverythingIsSilentAndTheOwnerIsToldOnce) {
    const test::AudioDriver driver("no-such-driver");
    QtSdlSounds sounds;
    int told = 0;
    // Registered before the first sound, so the count covers every report. Two failed effects must
    // still give one call.
    sounds.OnNoDevice([&] { ++told; });
    sounds.PlayEffect(kChips);
    sounds.PlayEffect(kChips);
    EXPECT_TRUE(sounds.NoDevice());
    EXPECT_EQ(told, 1);
    // OpenMusic returns the distinct kNoDevice code rather than a generic failure.
    EXPECT_EQ(sounds.OpenMusic(Track(2)), QtSdlSounds::kNoDevice);
    EXPECT_NE(sounds.PlayMusic(), 0);
    EXPECT_FALSE(sounds.DeviceOpen());
}

// Half a second of a soft 440 Hz tone at the voice's rate.
std::vector<std::int16_t> Speech() {
    // 11025 samples at 22050 Hz is half a second. An amplitude of 8000 leaves room above the 4000
    // the speech test expects to see.
    std::vector<std::int16_t> samples(11025);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(i) / 22050));
    return samples;
}

TEST_F(QtSdlSoundsTest, SpeechIsHeardAndReportsItsEnd) {
    const auto driver = test::AudioDriver::Disk(Output());
    {
        QtSdlSounds sounds;
        int ended = 0;
        ASSERT_TRUE(sounds.StartVoice(Speech(), 22050, [&] { ++ended; }));
        EXPECT_TRUE(sounds.VoicePlaying());
        // The end callback runs exactly once, and by then VoicePlaying is already false.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ended == 1; }, kPatienceMs));
        EXPECT_FALSE(sounds.VoicePlaying());
    }
    EXPECT_GT(test::Peak(test::ReadSamples(Output())), 4000);
}

TEST_F(QtSdlSoundsTest, SpeechAtVoiceVolumeZeroIsSilent) {
    const auto driver = test::AudioDriver::Disk(Output());
    {
        QtSdlSounds sounds;
        sounds.SetVoiceVolume(0);
        bool ended = false;
        ASSERT_TRUE(sounds.StartVoice(Speech(), 22050, [&] { ended = true; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, kPatienceMs));
    }
    // Voice volume 0 must reach the file as pure silence, not as a quiet tone.
    EXPECT_EQ(test::Peak(test::ReadSamples(Output())), 0);
}

TEST_F(QtSdlSoundsTest, StoppedSpeechEndsAtOnceAndNewSpeechReplacesOld) {
    QtSdlSounds sounds;
    std::vector<std::string> ended;
    ASSERT_TRUE(sounds.StartVoice(Speech(), 22050, [&] { ended.push_back("first"); }));
    ASSERT_TRUE(sounds.StartVoice(Speech(), 22050, [&] { ended.push_back("second"); }));
    // Starting new speech ends the old one at once, with its callback run before StartVoice
    // returns.
    EXPECT_EQ(ended, std::vector<std::string>{"first"});
    QTest::qWait(50);  // the late report of the first must not end the second
    EXPECT_TRUE(sounds.VoicePlaying());
    sounds.StopVoice();
    // StopVoice runs the current callback before it returns.
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(sounds.VoicePlaying());
}

TEST_F(QtSdlSoundsTest, TheDeviceStaysOpenUntilSpeechHasEnded) {
    QtSdlSounds sounds(QuickIdle());
    bool ended = false;
    ASSERT_TRUE(sounds.StartVoice(Speech(), 22050, [&] { ended = true; }));
    // Stops at whichever comes first. If the device closed before the callback ran, ended is still
    // false and the check below fails.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended || !sounds.DeviceOpen(); }, kPatienceMs));
    EXPECT_TRUE(ended);
}

TEST_F(QtSdlSoundsTest, SpeechWithoutADeviceIsRefused) {
    const test::AudioDriver driver("no-such-driver");
    QtSdlSounds sounds;
    bool ended = false;
    EXPECT_FALSE(sounds.StartVoice(Speech(), 22050, [&] { ended = true; }));
    // An empty sample list is refused as well, and neither call runs its callback.
    EXPECT_FALSE(sounds.StartVoice({}, 22050, [&] { ended = true; }));
    EXPECT_FALSE(ended);
    EXPECT_FALSE(sounds.VoicePlaying());
}

}  // namespace
}  // namespace fw
