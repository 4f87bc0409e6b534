/*
 * Hooks into the save-failure sink and tells the player of the first failure only. The box is
 * posted to the event loop, so it opens after the failing save has returned. Install keeps the
 * previous sink, and the destructor puts it back.
 */
#include "shell/SaveFailureNotice.h"

#include <QTimer>
#include <filesystem>

#include "core/Prompts.h"

namespace fw {

SaveFailureNotice::SaveFailureNotice(Prompts& prompts, std::string appTitle)
    : prompts_(prompts), appTitle_(std::move(appTitle)) {}

SaveFailureNotice::~SaveFailureNotice() {
    if (installed_) SetSaveFailureSink(std::move(previous_));
}

void SaveFailureNotice::Install() {
    previous_ = SetSaveFailureSink([this](const SaveFailure& failure) { Tell(failure); });
    installed_ = true;
}

std::string SaveFailureNotice::Text(const std::string& appTitle, const SaveFailure& failure) {
    // Only the folder is named: for a path of a/b/c.ini the text shows a/b.
    const std::string folder = std::filesystem::path(failure.path).parent_path().string();
    return appTitle + " cannot save your settings and statistics in the folder\r\n" + folder + "\r\n(" +
           failure.reason + ").\r\n\r\nYou can keep playing, but nothing will be saved until the folder can be " +
           "written to again. Your files there have not been changed.";
}

void SaveFailureNotice::Tell(const SaveFailure& failure) {
    if (told_) return;
    told_ = true;
    const std::string text = Text(appTitle_, failure);
    QTimer::singleShot(0, [this, text] { prompts_.Inform(text, "Attention", PromptIcon::Warning); });
}

}  // namespace fw
