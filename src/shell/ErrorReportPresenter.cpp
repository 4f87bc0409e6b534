/*
 * Takes over the process-wide error sink and turns each report into a logged, clipboard-copied
 * message box, or into a shut-down when the character is lost. Reports arrive here only after
 * Install, and the destructor puts the earlier sink back.
 */
#include "shell/ErrorReportPresenter.h"

#include "shell/CharacterHost.h"
#include "shell/Clipboard.h"
#include "shell/ErrorReport.h"
#include "shell/MessageBoxes.h"
#include "shell/ShellState.h"

namespace fw {

namespace {
const char* const kReportTitle = "Attention";
}

ErrorReportPresenter::ErrorReportPresenter(Clipboard& clipboard, MessageBoxes& boxes, CharacterHost& character,
                                           ShellState& state)
    : clipboard_(clipboard), boxes_(boxes), character_(character), state_(state) {}

ErrorReportPresenter::~ErrorReportPresenter() {
    if (installed_) SetErrorSink(std::move(previousSink_));
}

void ErrorReportPresenter::SetSplashUnloader(std::function<void()> unloadSplash) {
    unloadSplash_ = std::move(unloadSplash);
}

void ErrorReportPresenter::SetTableShutdown(std::function<void()> shutDownTable) {
    shutDownTable_ = std::move(shutDownTable);
}

void ErrorReportPresenter::Install() {
    ErrorSink previous = SetErrorSink([this](const std::string& label, const ErrorInfo& error) { Report(label, error); });
    // Only the first install keeps the earlier sink, so installing twice does not save this
    // presenter's own sink as the one to restore.
    if (!installed_) previousSink_ = std::move(previous);
    installed_ = true;
}

void ErrorReportPresenter::Report(const std::string& label, const ErrorInfo& error) {
    // The splash is closed before the lost-character check, so both paths run without it.
    if (unloadSplash_) unloadSplash_();
    if (ErrorReport::MeansCharacterLost(error.number)) {
        ShutDownForLostCharacter();
        return;
    }
    const ErrorReport report = ErrorReport::Build(label, error, reportFile_.Path().string());
    // A failed write is ignored: the box is shown either way.
    reportFile_.Append(report.clipboardText, ErrorReportFile::Now());
    clipboard_.SetText(report.clipboardText);
    boxes_.Inform(report.text, kReportTitle, PromptIcon::Information);
}

void ErrorReportPresenter::ShutDownForLostCharacter() {
    boxes_.Inform(ErrorReport::CharacterLostText(), kReportTitle, PromptIcon::Error);
    character_.Release();
    state_.AgentLost = true;
    if (shutDownTable_) shutDownTable_();
}

}  // namespace fw
