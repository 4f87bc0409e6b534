/*
 * Drives MessagePresenter end to end with a real QtCharacterLibrary loaded from the assets folder.
 * The message window, message boxes and music are recording doubles that write into one EventLog.
 * The fixture creates a Data folder and an ini file, attaches the table with fixed geometry, and
 * turns on character 3 with music pausing, so ShowMessage goes through CharacterGuide. A
 * zero-interval QTimer samples the character window while ShowMessage is still running, because
 * that is the only time it is visible. The second test turns the character off and checks the
 * text-box path.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>

#include "doubles/ErrorRecorder.h"
#include "doubles/RecordingTableView.h"
#include "doubles/TempFolder.h"
#include "platform/QtCharacterLibrary.h"
#include "platform/SpeechBalloon.h"
#include "settings/CIniManager.h"
#include "settings/TableSettings.h"
#include "shell/CharacterGuide.h"
#include "shell/MessagePresenter.h"
#include "shell/ShellState.h"
#include "ShellDoubles.h"

namespace fw {
namespace {

// A message through our own character: it appears beside the table, speaks, hides, and
// only then does the message return, with the music paused meanwhile.
class CharacterMessagesTest : public ::testing::Test {
protected:
    // The Data folder must exist before Init points the ini manager at a file inside it.
    CharacterMessagesTest() {
        std::filesystem::create_directories(folder.Path() / "Data");
        mainSettings.Init((folder.Path() / "Data" / "MRV.DAT").string());
        // These values decide where the first test expects the character: left 400, top 100,
        // height 480.
        geometry.left = 400;
        geometry.top = 100;
        geometry.height = 480;
        presenter.AttachTable(table, geometry);
        // Character 3 with AgentOn set is what the first test expects to find under the window
        // name "Robot". MusicPause set is why PauseMusic and ResumeMusic are expected around the
        // message.
        settings.AgentChar = 3;
        settings.AgentOn = 1;
        settings.Music = 1;
        settings.MusicPause = 1;
    }

    test::TempFolder folder;
    test::ErrorRecorder errors;
    test::EventLog log;
    TableSettings settings;
    ShellState state;
    CIniManager mainSettings;
    // The window, the boxes and the music all record into the same log, so the test can assert
    // their exact order. An empty window.shown shows the text box was not used.
    test::RecordingMessageWindow window{log};
    test::RecordingMessageBoxes boxes{log};
    test::LoggingMusic music{log};
    test::RecordingTableView table;
    test::FixedGeometry geometry;
    // Members are built in declaration order, so library exists before guide, and guide before
    // presenter, which both receive the objects above as constructor arguments.
    QtCharacterLibrary library{FELTWISE_ASSETS, nullptr, QtCharacter::Options{0.0}};
    CharacterGuide guide{settings, state, library, boxes, geometry};
    MessagePresenter presenter{settings, state, window, boxes, guide, music, mainSettings};
};

TEST_F(CharacterMessagesTest, SpeaksBesideTheTableAndReturnsOnceHidden) {
    QtCharacter* seen = nullptr;
    QPoint placedAt;
    QString said;
    bool busyMeanwhile = false;
    // Qt delivers timer ticks only from a running event loop, so these samples are taken from
    // inside ShowMessage. Each tick overwrites the snapshot, so the kept values come from the last
    // tick in which the Robot window was visible.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QtCharacter* gizmo = library.FindWindow("Robot");
        if (!gizmo || !gizmo->isVisible()) return;
        seen = gizmo;
        placedAt = gizmo->pos();
        busyMeanwhile = guide.CharacterBusy();
        // The balloon may be caught partway through showing its text, which is why the final check
        // accepts a prefix instead of requiring equality.
        if (gizmo->Balloon().isVisible()) said = gizmo->Balloon().ShownText();
    });
    watcher.start(0);
    presenter.ShowMessage("Nice hand!", "Congratulate");
    watcher.stop();

    ASSERT_NE(seen, nullptr);
    // Worked out from the fixture: x = 400 - 128 = 272, and y = 100 + 480/2 - 64 = 276. That
    // places the character left of the table, at its vertical middle less 64.
    EXPECT_EQ(placedAt, QPoint(400 - 128, 100 + 240 - 64));
    EXPECT_TRUE(busyMeanwhile);
    // Once ShowMessage returns, the character is hidden and no longer busy, which shows the call
    // waited for the hide.
    EXPECT_FALSE(seen->isVisible());
    EXPECT_FALSE(guide.CharacterBusy());
    EXPECT_EQ(log, (test::EventLog{"PauseMusic", "ResumeMusic"}));
    EXPECT_TRUE(window.shown.empty());
    EXPECT_TRUE(errors.reports.empty());
    EXPECT_TRUE(said.isEmpty() || QString("Nice hand!").startsWith(said));
}

TEST_F(CharacterMessagesTest, WithTheTextBoxChosenTheBoxShowsTheFirstAlternative) {
    // Turning both off selects the plain text window. The message holds two alternatives split by
    // '|', and only the first, "Good Luck!", is expected in the box.
    settings.AgentOn = 0;
    settings.AgentChar = 0;
    presenter.ShowMessage("Good Luck!|Have Fun!", "Greet");
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].text, "Good Luck!");
}

}  // namespace
}  // namespace fw
