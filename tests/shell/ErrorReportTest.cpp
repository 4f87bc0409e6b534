/*
 * Tests two classes. ErrorReport builds a report's box text and clipboard text and picks out the
 * error numbers that mean the character is lost. ErrorReportPresenter takes errors raised under
 * Guarded and sends them to the clipboard, a message box, a report file and the character host.
 * The helpers rebuild the expected text line by line, and the clipboard part is always a prefix of
 * the box text. The presenter tests share one EventLog across the clipboard, box and host doubles
 * and the splash and table hooks, so each test asserts the exact order of side effects. The last
 * test checks that Install keeps and restores the previously set error sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppError.h"
#include "core/Guarded.h"
#include "doubles/RecordingCharacter.h"
#include "doubles/TempFolder.h"
#include "shell/ErrorReport.h"
#include "shell/ErrorReportPresenter.h"
#include "shell/ShellState.h"
#include "ShellDoubles.h"

using namespace fw;
using test::EventLog;
using Strings = std::vector<std::string>;

namespace {

// The clipboard part has eight CRLF-ended lines: number, description, version, "Module <label>.",
// an empty line, the request, the file path, and a final empty line. The path is passed in so the
// expected text names whatever file the presenter writes to.
std::string ClipboardText(const std::string& reportFile) {
    return "Error # 53\r\n"
           "File not found\r\n"
           "This error occurred in Feltwise Version 2.0.4\r\n"
           "Module cDeck.Deal.\r\n"
           "\r\n"
           "Please send this report to whoever helps you with Feltwise.\r\n"
           "It is also kept in the file " + reportFile + "\r\n"
           "\r\n";
}

// Adds four more lines after the clipboard part, and the last has no CRLF, so ReportText(f) always
// begins with ClipboardText(f).
std::string ReportText(const std::string& reportFile) {
    return ClipboardText(reportFile) +
           "This message has been copied to your clipboard for your convenience.\r\n"
           "You can paste it into a message, or send the file named above, which keeps every report.\r\n"
           "\r\n"
           "Thank You. Your time is very much appreciated.";
}

// Matches the path passed to Build in the two Build tests, so the prebuilt expectations name the
// same file.
const std::string kReportFile = "/app/Data/ErrorReports.txt";
const std::string kClipboardText = ClipboardText(kReportFile);
const std::string kReportText = ReportText(kReportFile);

// Eight lines from the clipboard part plus the four added by ReportText make the twelve in the
// test's name.
TEST(ErrorReport, ReadsAsTwelveLinesNamingTheErrorVersionAndProcedure) {
    const ErrorReport report = ErrorReport::Build("cDeck.Deal", {53, "File not found"}, "/app/Data/ErrorReports.txt");
    EXPECT_EQ(report.text, kReportText);
    EXPECT_EQ(report.clipboardText, kClipboardText);
}

TEST(ErrorReport, ClipboardTextStopsAfterTheReportFileLineAndItsEmptyLine) {
    // A large negative number checks that the number is printed as a signed decimal.
    const ErrorReport report = ErrorReport::Build("frmMain.Form_Load", {-2147024894, "Some system failure"}, "/app/Data/ErrorReports.txt");
    // An ends-with check: the last occurrence of the file line plus its empty line must sit
    // exactly at the end of the clipboard text.
    EXPECT_EQ(report.clipboardText.rfind("It is also kept in the file /app/Data/ErrorReports.txt\r\n\r\n"),
              report.clipboardText.size() - std::string("It is also kept in the file /app/Data/ErrorReports.txt\r\n\r\n").size());
    EXPECT_EQ(report.clipboardText.find("clipboard"), std::string::npos);
    EXPECT_EQ(report.clipboardText.find("Thank You"), std::string::npos);
    // rfind with start position 0 can only match at offset 0, so this is a starts-with check.
    EXPECT_EQ(report.clipboardText.rfind("Error # -2147024894\r\nSome system failure\r\n", 0), 0u);
    EXPECT_NE(report.clipboardText.find("Module frmMain.Form_Load.\r\n"), std::string::npos);
    // The box text must begin with the whole clipboard text.
    EXPECT_EQ(report.text.rfind(report.clipboardText, 0), 0u);
}

// Each accepted number's neighbours (439, 441, and one above the negative value) and a few small
// numbers must all be false, which pins the check to exactly these two values.
TEST(ErrorReport, OnlyTheTwoServerFailuresMeanTheCharacterIsLost) {
    EXPECT_TRUE(ErrorReport::MeansCharacterLost(-2147023174));
    EXPECT_TRUE(ErrorReport::MeansCharacterLost(440));
    for (int other : {0, 5, 91, 400, 441, 439, -2147023173})
        EXPECT_FALSE(ErrorReport::MeansCharacterLost(other)) << other;
}

TEST(ErrorReport, LostCharacterTextNamesOurCharacterInTwoLines) {
    EXPECT_EQ(ErrorReport::CharacterLostText(),
              "Feltwise has somehow lost its connection with the Feltwise character.\r\n"
              "The Game must shut down now to allow you to restart.\r\n");
}

class ErrorReportPresenterTest : public ::testing::Test {
protected:
    // The hooks write into the same log as the doubles, so their place in the sequence is
    // asserted. The table hook records AgentLost at the moment it is called, and the
    // lost-character test expects that to be 1 already.
    ErrorReportPresenterTest() {
        presenter.SetSplashUnloader([this] { log.push_back("UnloadSplash"); });
        presenter.SetTableShutdown([this] { log.push_back("ShutDownTable(AgentLost=" + std::to_string(state.AgentLost) + ")"); });
        host.current = &character;
        // This runs in the constructor body, after every member including app has been built, so
        // app.Path() is ready even though app is declared after presenter.
        presenter.SetReportFile(app.Path() / "ErrorReports.txt");
    }

    EventLog log;
    ShellState state;
    test::RecordingClipboard clipboard{log};
    test::RecordingMessageBoxes boxes{log};
    test::RecordingCharacterHost host{log};
    test::RecordingCharacter character;
    ErrorReportPresenter presenter{clipboard, boxes, host, state};
    test::TempFolder app;
    // The same path handed to SetReportFile, as a string, so the expected texts name the file the
    // presenter writes.
    std::string File() const { return (app.Path() / "ErrorReports.txt").string(); }
};

TEST_F(ErrorReportPresenterTest, AFailureIsCopiedToTheClipboardAndShownOverTheSplash) {
    presenter.Install();
    // Guarded runs the lambda under the label. The presenter installed above receives the
    // AppError, unloads the splash, copies the clipboard part, and then shows the full text.
    Guarded("cDeck.Deal", [] { throw AppError(kFileNotFound); });
    EXPECT_EQ(log, (Strings{"UnloadSplash", "SetClipboard", "Inform"}));
    EXPECT_EQ(clipboard.texts, Strings{ClipboardText(File())});
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, ReportText(File()));
    // Kept in the data folder's report file too, dated, after any earlier report.
    Guarded("cDeck.Deal", [] { throw AppError(kFileNotFound); });
    const std::string kept = app.Read("ErrorReports.txt");
    EXPECT_EQ(kept.find("---- "), 0u);
    // In the file, the clipboard text comes right after a line ending in the version text.
    EXPECT_NE(kept.find("Feltwise Version 2.0.4\r\n" + ClipboardText(File())), std::string::npos);
    EXPECT_NE(kept.rfind("---- "), 0u);
    EXPECT_EQ(boxes.boxes[0].title, "Attention");
    EXPECT_EQ(boxes.boxes[0].icon, PromptIcon::Information);
    // An ordinary error leaves AgentLost clear and does not touch the current character.
    EXPECT_FALSE(state.AgentLost);
    EXPECT_EQ(host.current, &character);
}

// Runs the same test for each of the two numbers that MeansCharacterLost accepts.
class LostCharacter : public ErrorReportPresenterTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(LostCharacter, TellsThePlayerReleasesTheCharacterAndShutsTheTableDown) {
    presenter.Install();
    const std::int32_t number = GetParam();
    Guarded("frmMain.cmdDeal_Click", [number] { throw AppError(number); });
    // For these numbers nothing goes to the clipboard. The player is told first, then the
    // character is released, and then the table hook runs with AgentLost already set.
    EXPECT_EQ(log, (Strings{"UnloadSplash", "Inform", "Release", "ShutDownTable(AgentLost=1)"}));
    EXPECT_TRUE(clipboard.texts.empty());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, ErrorReport::CharacterLostText());
    EXPECT_EQ(boxes.boxes[0].title, "Attention");
    EXPECT_EQ(boxes.boxes[0].icon, PromptIcon::Error);
    EXPECT_TRUE(state.AgentLost);
    // Release leaves the host without a current character.
    EXPECT_EQ(host.current, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Numbers, LostCharacter, ::testing::Values(440, -2147023174));

// This presenter was never given hooks or a report file and was never installed, yet calling
// Report directly still works. No UnloadSplash or ShutDownTable entries appear, and the two calls
// show the lost path (Inform, Release) and then the ordinary path (SetClipboard, Inform).
TEST_F(ErrorReportPresenterTest, WorksBeforeTheSplashAndTableHooksAreSet) {
    ShellState otherState;
    ErrorReportPresenter bare{clipboard, boxes, host, otherState};
    bare.Report("SubMainErr", {440, "Automation error"});
    bare.Report("SubMainErr", {5, "Invalid procedure call or argument"});
    EXPECT_EQ(log, (Strings{"Inform", "Release", "SetClipboard", "Inform"}));
    EXPECT_TRUE(otherState.AgentLost);
}

// A sink set before the presenter must receive errors again once the presenter is destroyed, even
// though Install ran twice. The inside error reaches only the presenter (one clipboard text), and
// the after error reaches only the earlier sink.
TEST(ErrorReportPresenterInstall, RestoresThePreviousSinkWhenDestroyed) {
    EventLog log;
    ShellState state;
    test::RecordingClipboard clipboard{log};
    test::RecordingMessageBoxes boxes{log};
    NoCharacterHost noCharacter;
    std::vector<std::string> earlier;
    // SetErrorSink returns the sink it replaced. That sink is put back at the end so other tests
    // find the global sink as it was.
    ErrorSink before = SetErrorSink([&](const std::string& label, const ErrorInfo&) { earlier.push_back(label); });
    {
        ErrorReportPresenter presenter{clipboard, boxes, noCharacter, state};
        presenter.Install();
        presenter.Install();  // installing twice must not lose the earlier sink
        ReportError("a.Inside", {5, "x"});
    }
    ReportError("a.After", {5, "x"});
    SetErrorSink(std::move(before));
    EXPECT_EQ(clipboard.texts.size(), 1u);
    EXPECT_EQ(earlier, Strings{"a.After"});
}

}  // namespace
