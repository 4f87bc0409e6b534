#pragma once
#include <functional>
#include <string>

#include "core/ErrorReporter.h"
#include "shell/ErrorReportFile.h"

namespace fw {

class CharacterHost;
class Clipboard;
class MessageBoxes;
struct ShellState;

// Shows every reported failure to the player and copies it to the clipboard; when
// the failure means the character is gone, tells the player and shuts the table down.
class ErrorReportPresenter {
public:
    ErrorReportPresenter(Clipboard& clipboard, MessageBoxes& boxes, CharacterHost& character, ShellState& state);
    ~ErrorReportPresenter();
    ErrorReportPresenter(const ErrorReportPresenter&) = delete;
    ErrorReportPresenter& operator=(const ErrorReportPresenter&) = delete;

    // Closes the splash window if it is open, so no start-up picture covers a report.
    void SetSplashUnloader(std::function<void()> unloadSplash);
    // Closes the table window, which runs the shut-down. Called from inside a failing
    // procedure, so it must not destroy that procedure's objects before it returns.
    void SetTableShutdown(std::function<void()> shutDownTable);

    // Where every report is also kept.
    void SetReportFile(const std::filesystem::path& path) { reportFile_ = ErrorReportFile(path); }

    // Becomes the process-wide error sink until destroyed.
    void Install();

    void Report(const std::string& label, const ErrorInfo& error);

private:
    void ShutDownForLostCharacter();

    Clipboard& clipboard_;
    MessageBoxes& boxes_;
    CharacterHost& character_;
    ShellState& state_;
    std::function<void()> unloadSplash_;
    std::function<void()> shutDownTable_;
    ErrorReportFile reportFile_{""};
    bool installed_ = false;
    ErrorSink previousSink_;
};

}  // namespace fw
