/*
 * Checks CharacterHelp::Explain, which moves a character beside a window, shows it, plays the read
 * animation, speaks each line, hides it and waits once on the guide. Also checks StopIfBusy, which
 * stops the character only while the guide reports it busy. The doubles record every request to
 * the character, the guide's waits and any error reports.
 */
#include "core/CharacterHelp.h"

#include <gtest/gtest.h>

#include "doubles/ErrorRecorder.h"
#include "doubles/RecordingCharacter.h"
#include "doubles/ScriptedGuide.h"

namespace fw {
namespace {

using Calls = std::vector<std::string>;

// The trailing spaces are kept, and the first Speak receives them unchanged.
constexpr const char* kLines[] = {"First line.  ", "Second line."};
// A window at (101, 50), 300 x 201 pixels; the character is 128 x 128.
constexpr WindowFrame kWindow{101, 50, 300, 201};

// The fixture links the recording character to the scripted guide so Explain finds it. Its
// ErrorRecorder catches reports for the whole test.
class CharacterHelpTest : public ::testing::Test {
protected:
    CharacterHelpTest() { guide.character = &character; }

    test::RecordingCharacter character;
    test::ScriptedGuide guide;
    test::ErrorRecorder errors;
};

// Derivation of the expected moves: the centre x is 101 + 300 / 2 = 251. Centred gives 251 - 128 /
// 2 = 187, and y 150.5 - 64 = 86.5 comes out as 87. RightEdgeAtCentre gives 251 - 128 = 123.
struct PlacementRow {
    const char* name;
    CharacterHelp::Placement placement;
    const char* moveTo;
};

class HelpPlacement : public CharacterHelpTest, public ::testing::WithParamInterface<PlacementRow> {};

// Each placement must give only its own MoveTo ahead of the same fixed sequence.
TEST_P(HelpPlacement, ReadsTheLinesBesideTheWindowThenHidesAndIsAwaited) {
    CharacterHelp::Explain(guide, "frmTest.WizardHelp", kWindow, GetParam().placement, kLines);
    EXPECT_EQ(character.calls, (Calls{GetParam().moveTo, "Show", "Play(Read)", "Speak(First line.  )",
                                      "Speak(Second line.)", "Hide"}));
    EXPECT_EQ(guide.waits, 1);
}

// Centre x 251, centre y 150.5: the middle at the centre (187, 87), or the right edge
// on the centre line (123, 87).
INSTANTIATE_TEST_SUITE_P(Windows, HelpPlacement,
                         ::testing::Values(PlacementRow{"Centred", CharacterHelp::Placement::Centred, "MoveTo(187,87)"},
                                           PlacementRow{"RightEdgeAtCentre",
                                                        CharacterHelp::Placement::RightEdgeAtCentre,
                                                        "MoveTo(123,87)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A busy guide, or a guide with no character, makes Explain return before any request and without
// waiting.
TEST_F(CharacterHelpTest, DoesNothingWhileTheCharacterIsBusyOrWithoutOne) {
    guide.busy = true;
    CharacterHelp::Explain(guide, "frmTest.WizardHelp", kWindow, CharacterHelp::Placement::Centred, kLines);
    guide.busy = false;
    guide.character = nullptr;
    CharacterHelp::Explain(guide, "frmTest.WizardHelp", kWindow, CharacterHelp::Placement::Centred, kLines);
    EXPECT_TRUE(character.calls.empty());
    EXPECT_EQ(guide.waits, 0);
}

// failOn makes Speak throw. The failure must be reported once, under the label passed to Explain,
// rather than escape the call.
TEST_F(CharacterHelpTest, AFailureIsReportedUnderTheWindowsLabel) {
    character.failOn = "Speak";
    CharacterHelp::Explain(guide, "frmTest.WizardHelp", kWindow, CharacterHelp::Placement::Centred, kLines);
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_EQ(errors.reports[0].label, "frmTest.WizardHelp");
}

// StopIfBusy returns whether it stopped. An idle guide gives false and sends nothing to the
// character.
TEST_F(CharacterHelpTest, EscStopsOnlyABusyCharacter) {
    EXPECT_FALSE(CharacterHelp::StopIfBusy(guide));
    guide.busy = true;
    EXPECT_TRUE(CharacterHelp::StopIfBusy(guide));
    EXPECT_EQ(character.calls, Calls{"Stop"});
}

}  // namespace
}  // namespace fw
