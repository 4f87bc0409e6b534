/*
 * Tests QtCharacter, an animated character window with a speech balloon, loaded from an SVG file
 * through QtCharacterLibrary. Calls such as Show, Play, Speak and Hide are queued as requests and
 * played in order on the event loop. Visible() reports the queued state, while the widget's
 * isVisible() reports what is on screen. WaitUntilHidden keeps the event loop running until the
 * queued Hide is reached. Stop and the window's hide action both end everything at once.
 */
#include "platform/QtCharacter.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "core/AppError.h"
#include "doubles/TempFolder.h"
#include "platform/CharacterLook.h"
#include "platform/QtCharacterLibrary.h"
#include "platform/SpeechBalloon.h"

namespace fw {
namespace {

// Longest wait in milliseconds for anything asynchronous to appear; qWaitFor returns as soon as
// its condition holds.
constexpr int kPatienceMs = 20000;

// The options differ only in timeScale. The fixture's library uses 0.0, and tests that watch the
// window on screen build their own library with 0.3 or 1.0.
QtCharacter::Options Quick(double scale = 0.0) {
    QtCharacter::Options options;
    options.timeScale = scale;
    return options;
}

class QtCharacterTest : public ::testing::Test {
protected:
    QtCharacter& Load(const std::string& name = "Wizard", const std::string& file = "Characters/Merlin.svg") {
        library.Load(name, file);
        return *library.FindWindow(name);
    }

    // Character files are resolved relative to the first argument, here FELTWISE_ASSETS; the
    // broken-file test passes its own temporary folder instead.
    QtCharacterLibrary library{FELTWISE_ASSETS, nullptr, Quick()};
};

struct ShippedCharacter {
    const char* name;
    const char* file;
};

class ShippedCharacters : public ::testing::TestWithParam<ShippedCharacter> {};

// Counts pixels with any opacity, so a window that draws nothing counts zero.
int OpaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ++count;
    return count;
}

// Each of our characters loads from its file and is drawn: its arms move between poses.
TEST_P(ShippedCharacters, LoadAndMoveTheirArms) {
    QtCharacterLibrary library(FELTWISE_ASSETS, nullptr, Quick(1.0));
    library.Load(GetParam().name, GetParam().file);
    QtCharacter& character = *library.FindWindow(GetParam().name);
    character.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return character.isVisible(); }, kPatienceMs));
    const QImage rest = character.grab().toImage();
    character.Play("Congratulate_2");
    // Congratulate_2 plays under the Congratulate action, and the test waits for that before
    // grabbing the pose.
    ASSERT_TRUE(QTest::qWaitFor([&] { return character.CurrentAction() == CharacterAction::Congratulate; }, kPatienceMs));
    const QImage cheering = character.grab().toImage();
    // More than a fifth of 128 by 128, that is 3276 pixels, must be opaque at rest, and the
    // cheering grab must differ from it.
    EXPECT_GT(OpaquePixels(rest), 128 * 128 / 5);
    EXPECT_NE(rest, cheering);
    character.Stop();
}

INSTANTIATE_TEST_SUITE_P(Roster, ShippedCharacters,
                         ::testing::Values(ShippedCharacter{"Wizard", "Characters/Merlin.svg"},
                                           ShippedCharacter{"Parrot", "Characters/Polly.svg"},
                                           ShippedCharacter{"Robot", "Characters/Gizmo.svg"},
                                           ShippedCharacter{"Genie", "Characters/Azar.svg"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtCharacterTest, AMissingOrBrokenFileIsRefusedWithItsError) {
    test::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Characters");
    // Only Merlin.svg is written, holding broken text, so the Wizard fails on its format and the
    // Parrot on its absent file.
    std::ofstream(folder.Path() / "Characters" / "Merlin.svg") << "<svg this is not";
    QtCharacterLibrary broken(folder.Path(), nullptr, Quick());
    try {
        broken.Load("Wizard", "Characters/Merlin.svg");
        FAIL() << "a broken file loaded";
    } catch (const AppError& error) {
        EXPECT_EQ(error.Number(), kInvalidFileFormat);
    }
    try {
        broken.Load("Parrot", "Characters/Polly.svg");
        FAIL() << "a missing file loaded";
    } catch (const AppError& error) {
        EXPECT_EQ(error.Number(), kFileNotFound);
    }
    // A refused load leaves nothing registered under the name.
    EXPECT_EQ(broken.Find("Wizard"), nullptr);
}

TEST_F(QtCharacterTest, IsVisibleFromTheQueuedShowUntilTheQueuedHideIsReached) {
    QtCharacter& character = Load();
    character.MoveTo(40, 30);
    character.Show();
    character.Play("Greet");
    character.Speak("Hello there");
    character.Hide();
    // Nothing has played yet, but the character counts as showing.
    EXPECT_TRUE(character.Visible());
    EXPECT_FALSE(character.isVisible());
    // Waiting plays the whole queue, so afterwards nothing is pending and the balloon is gone too.
    character.WaitUntilHidden();
    EXPECT_FALSE(character.Visible());
    EXPECT_FALSE(character.isVisible());
    EXPECT_FALSE(character.Balloon().isVisible());
    EXPECT_EQ(character.PendingRequests(), 0u);
    // Hidden, it runs no timer at all.
    EXPECT_FALSE(character.Animating());
}

TEST_F(QtCharacterTest, TheWindowAppearsAndItsBalloonShowsTheTextAsSpoken) {
    QtCharacterLibrary library(FELTWISE_ASSETS, nullptr, Quick(0.3));
    library.Load("Robot", "Characters/Gizmo.svg");
    QtCharacter& character = *library.FindWindow("Robot");
    character.MoveTo(300, 300);
    character.Show();
    character.Speak("Good Luck!|Have Fun!");
    ASSERT_TRUE(QTest::qWaitFor([&] { return character.Balloon().isVisible(); }, kPatienceMs));
    EXPECT_TRUE(character.isVisible());
    // Words appear as they are said, and only one of the alternatives is said.
    ASSERT_TRUE(QTest::qWaitFor([&] { return character.Balloon().ShownText() == "Good Luck!" ||
                                 character.Balloon().ShownText() == "Have Fun!"; }, kPatienceMs));
    // The balloon's accessible description follows the text shown, so assistive tools read the
    // same words.
    EXPECT_EQ(character.Balloon().accessibleDescription(), character.Balloon().ShownText());
    // The balloon stands over the figure.
    EXPECT_LT(character.Balloon().geometry().top(), character.geometry().top());
    character.Hide();
    character.WaitUntilHidden();
    EXPECT_FALSE(character.isVisible());
    EXPECT_FALSE(character.Balloon().isVisible());
}

TEST_F(QtCharacterTest, WaitingLetsOtherEventsRun) {
    QtCharacter& character = Load();
    character.Show();
    character.Play("Explain");
    character.Speak("One moment.");
    character.Hide();
    bool otherEventRan = false;
    bool stillVisibleThen = false;
    // The timer fires during WaitUntilHidden, which shows the wait runs the event loop. At that
    // moment the queue has not reached Hide, so Visible() is still true.
    QTimer::singleShot(0, [&] {
        otherEventRan = true;
        stillVisibleThen = character.Visible();
    });
    character.WaitUntilHidden();
    EXPECT_TRUE(otherEventRan);
    EXPECT_TRUE(stillVisibleThen);
    EXPECT_FALSE(character.Visible());
}

TEST_F(QtCharacterTest, HidingThroughItsMenuEndsTheWaitAndDropsWhatWasQueued) {
    QtCharacterLibrary library(FELTWISE_ASSETS, nullptr, Quick(1.0));
    library.Load("Genie", "Characters/Azar.svg");
    QtCharacter& character = *library.FindWindow("Genie");
    character.Show();
    character.Speak("This is a long sentence that would take the reader quite a few seconds to read to the end.");
    character.Speak("And another one after it.");
    character.Hide();
    // The callback runs inside the wait. It waits for the long sentence's balloon, then triggers
    // the hide action, which must end the wait and drop the second sentence and the Hide still
    // queued.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return character.Balloon().isVisible(); }, kPatienceMs));
        character.HideAction()->trigger();
    });
    character.WaitUntilHidden();
    EXPECT_EQ(character.HideAction()->text(), "Hide");
    EXPECT_EQ(character.PendingRequests(), 0u);
    EXPECT_FALSE(character.isVisible());
    EXPECT_FALSE(character.Animating());
    // The next Show brings it back.
    character.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return character.isVisible(); }, kPatienceMs));
    character.Stop();
}

TEST_F(QtCharacterTest, GlidesToThePointAndStaysThere) {
    QtCharacter& character = Load();
    character.MoveTo(10, 10);
    character.Show();
    character.GlideTo(200, 120);
    // GestureAt is queued after the glide but leaves the position where the glide ended.
    character.GestureAt(20, 20);
    character.Hide();
    character.WaitUntilHidden();
    EXPECT_EQ(character.pos(), QPoint(200, 120));
}

TEST_F(QtCharacterTest, AHiddenCharacterPlaysNothingAndStaysHidden) {
    QtCharacter& character = Load();
    character.Play("Greet");
    character.Speak("Nobody hears this.");
    // A short wait gives any queued request a chance to run; none does, because a hidden character
    // drops them.
    QTest::qWait(20);
    EXPECT_FALSE(character.isVisible());
    EXPECT_FALSE(character.Balloon().isVisible());
    EXPECT_EQ(character.PendingRequests(), 0u);
}

TEST_F(QtCharacterTest, StopFallsSilentAndHidesAtOnce) {
    QtCharacterLibrary library(FELTWISE_ASSETS, nullptr, Quick(1.0));
    library.Load("Parrot", "Characters/Polly.svg");
    QtCharacter& character = *library.FindWindow("Parrot");
    character.Show();
    character.Speak("Squawk, squawk, a rather long speech for a parrot.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return character.Balloon().isVisible(); }, kPatienceMs));
    // Stop acts at once, mid-speech and without WaitUntilHidden, so all four checks follow it
    // directly.
    character.Stop();
    EXPECT_FALSE(character.Visible());
    EXPECT_FALSE(character.isVisible());
    EXPECT_FALSE(character.Balloon().isVisible());
    EXPECT_FALSE(character.Animating());
}

TEST_F(QtCharacterTest, UnloadingTakesItsWindowAway) {
    Load("Robot", "Characters/Gizmo.svg");
    library.Unload("Robot");
    library.Unload("Robot");  // not loaded: no error
    EXPECT_EQ(library.Find("Robot"), nullptr);
}

}  // namespace
}  // namespace fw
