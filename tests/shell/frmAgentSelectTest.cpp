/*
 * Checks the character-choice dialog end to end. It lists five radio options named optAgent(0) to
 * optAgent(4), with the settings' AgentChar preselected. Escape and a close request leave it open.
 * On OK it writes the checked index back to the settings, the guide loads and greets as that
 * character, and the save callback runs once. The fixture builds a real CharacterGuide over the
 * settings, the shell state, the shipped character library and recording doubles, while
 * GreetingLog captures what the character says as plain text.
 */
#include "shell/frmAgentSelect.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/Prompts.h"
#include "platform/QtCharacterLibrary.h"
#include "settings/TableSettings.h"
#include "shell/CharacterGuide.h"
#include "shell/ShellState.h"
#include "ShellDoubles.h"

namespace fw {
namespace {

// Prompts double that records only ShowMessage calls, as "text / animation"; the other prompts do
// nothing, and AskYesNo always answers no.
class GreetingLog : public Prompts {
public:
    std::vector<std::string> said;
    void ShowMessage(const std::string& text, const std::string& animation, bool) override {
        said.push_back(text + " / " + animation);
    }
    void ShowNotice(const std::string&, int) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void Inform(const std::string&, const std::string&, PromptIcon) override {}
};

class frmAgentSelectTest : public ::testing::Test {
protected:
    frmAgentSelectTest() {
        // AgentChar 2 is the index the first test expects to find checked when the dialog opens.
        settings.AgentChar = 2;
        settings.AgentOn = 1;
    }
    // Finds the radio button by object name; i = 4 looks up "optAgent(4)". It returns null if no
    // such child exists, which the first test asserts against.
    QRadioButton* Option(frmAgentSelect& dialog, int i) {
        return dialog.findChild<QRadioButton*>(QString("optAgent(%1)").arg(i));
    }

    test::EventLog log;
    test::RecordingMessageBoxes boxes{log};
    test::FixedGeometry geometry;
    QtCharacterLibrary library{FELTWISE_ASSETS, nullptr};
    TableSettings settings;
    ShellState state;
    CharacterGuide guide{settings, state, library, boxes, geometry};
    GreetingLog messages;
};

TEST_F(frmAgentSelectTest, OffersEveryCharacterWithTheChosenOneChecked) {
    frmAgentSelect dialog("Feltwise", settings.AgentChar, guide, messages, {}, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Feltwise");
    const char* captions[] = {"None.  (Use Text Box)", "Merlin", "Polly", "Gizmo", "Azar"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(Option(dialog, i), nullptr);
        EXPECT_EQ(Option(dialog, i)->text(), captions[i]);
        // Only index 2, the AgentChar set in the fixture, may be checked.
        EXPECT_EQ(Option(dialog, i)->isChecked(), i == 2);
    }
    EXPECT_EQ(dialog.findChild<QPushButton*>("cmdOK")->text(), "&OK");
}

TEST_F(frmAgentSelectTest, OnlyOkClosesIt) {
    frmAgentSelect dialog("Feltwise", settings.AgentChar, guide, messages, {}, nullptr);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    // A close request is refused as well, so the window's close box does not dismiss the dialog
    // either.
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(frmAgentSelectTest, OkLoadsTheCheckedCharacterWhichGreetsAndIsSaved) {
    int saves = 0;
    // The lambda counts save callbacks; exactly one is expected after OK.
    frmAgentSelect dialog("Feltwise", settings.AgentChar, guide, messages, [&] { ++saves; }, nullptr);
    dialog.show();
    Option(dialog, 4)->setChecked(true);
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(settings.AgentChar, 4);
    EXPECT_EQ(messages.said, std::vector<std::string>{"Greetings. I am Azar the Genie. / Greet"});
    // Option 4's caption is Azar, and the guide's current character must be the library's "Genie"
    // entry.
    EXPECT_EQ(guide.Current(), library.Find("Genie"));
    EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace fw
