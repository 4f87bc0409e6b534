/*
 * Checks the speech path. EspeakVoice synthesis gives 22050 Hz samples whose word marks follow the
 * text, and each character's voice differs from the others. A shown character speaks with its
 * balloon, is recorded by the SDL disk driver and then hides. Without a device, the balloon still
 * shows the text.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "audio/AudioDriver.h"
#include "doubles/TempFolder.h"
#include "platform/CharacterLook.h"
#include "platform/EspeakVoice.h"
#include "platform/QtCharacterLibrary.h"
#include "platform/QtSdlSounds.h"
#include "platform/SpeechBalloon.h"

namespace fw {
namespace {

// The upper bound in milliseconds for the balloon text to appear in the no-device test.
constexpr int kPatienceMs = 20000;

TEST(EspeakVoiceTest, SaysTheTextWithWordsMarkedInOrder) {
    ASSERT_TRUE(EspeakVoice::Available());
    const std::string text = "Hello, My name is Merlin.";
    const Utterance said = EspeakVoice::Synthesize(text, CharacterLook::Find("Wizard")->voice);
    EXPECT_EQ(said.sampleRate, 22050);
    EXPECT_GT(said.DurationMs(), 500);
    EXPECT_GT(test::Peak(said.samples), 2000);
    // The sentence has five words, so there are five marks. Each mark must end later in the text
    // and start no earlier in time than the one before it.
    ASSERT_EQ(said.words.size(), 5u);
    for (std::size_t i = 1; i < said.words.size(); ++i) {
        EXPECT_GT(said.words[i].endChar, said.words[i - 1].endChar);
        EXPECT_GE(said.words[i].atMs, said.words[i - 1].atMs);
    }
    // The last mark ends after "Merlin", before the full stop, so the prefix leaves the stop out.
    EXPECT_EQ(text.substr(0, said.words.back().endChar), "Hello, My name is Merlin");
}

TEST(EspeakVoiceTest, EachCharacterHasAVoiceOfItsOwn) {
    std::vector<std::vector<std::int16_t>> voices;
    for (const char* name : {"Wizard", "Parrot", "Robot", "Genie"})
        voices.push_back(EspeakVoice::Synthesize("Good luck!", CharacterLook::Find(name)->voice).samples);
    for (std::size_t a = 0; a < voices.size(); ++a)
        for (std::size_t b = a + 1; b < voices.size(); ++b) EXPECT_NE(voices[a], voices[b]) << a << " and " << b;
}

// The whole path: the window shows, the balloon carries the text, the speech is heard
// on the device (the disk driver records it) and the character hides.
TEST(CharacterVoiceTest, TheCharacterIsHeardAndSeenThenHides) {
    test::TempFolder folder;
    const auto output = folder.Path() / "speech.raw";
    // The driver outlives the inner block. The sounds object is destroyed before the file is read,
    // and the environment is restored only after that.
    const auto driver = test::AudioDriver::Disk(output);
    {
        QtSdlSounds sounds;
        QtCharacterLibrary library(FELTWISE_ASSETS, &sounds);
        library.Load("Wizard", "Characters/Merlin.svg");
        QtCharacter& merlin = *library.FindWindow("Wizard");
        merlin.MoveTo(100, 200);
        merlin.Show();
        merlin.Speak("Hello, My name is Merlin.");
        merlin.Hide();
        bool balloonSeen = false;
        QString lastWords;
        QObject::connect(&merlin, &QtCharacter::hidden, [&] {});
        QTimer watcher;
        // Polls every 20 ms while WaitUntilHidden waits. lastWords keeps the last non-empty
        // balloon text, so the check works even if the balloon empties before the character hides.
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (merlin.isVisible() && merlin.Balloon().isVisible()) balloonSeen = true;
            if (!merlin.Balloon().ShownText().isEmpty()) lastWords = merlin.Balloon().ShownText();
        });
        watcher.start(20);
        merlin.WaitUntilHidden();
        watcher.stop();
        EXPECT_TRUE(balloonSeen);
        EXPECT_EQ(lastWords, "Hello, My name is Merlin.");
        EXPECT_FALSE(merlin.isVisible());
        // The voice must have finished by the time the character has hidden.
        EXPECT_FALSE(sounds.VoicePlaying());
    }
    EXPECT_GT(test::Peak(test::ReadSamples(output)), 1000);
}

TEST(CharacterVoiceTest, WithoutADeviceTheBalloonStaysForAReadingTime) {
    // A driver name SDL cannot find leaves the program with no audio device.
    const test::AudioDriver driver("no-such-driver");
    QtSdlSounds sounds;
    QtCharacterLibrary library(FELTWISE_ASSETS, &sounds);
    library.Load("Robot", "Characters/Gizmo.svg");
    QtCharacter& gizmo = *library.FindWindow("Robot");
    gizmo.Show();
    gizmo.Speak("Hi, I'm Gizmo.");
    // qWaitFor runs the event loop until the balloon shows the whole text and fails after
    // kPatienceMs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gizmo.Balloon().ShownText() == "Hi, I'm Gizmo."; }, kPatienceMs));
    gizmo.Hide();
    gizmo.WaitUntilHidden();
    EXPECT_FALSE(gizmo.isVisible());
}

}  // namespace
}  // namespace fw
