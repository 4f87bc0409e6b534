/*
 * Starting or stopping logging sets settings.LoggingMode, updates the training label, then writes
 * the flag under Options/LoggingMode in the options file. Start refuses while TrainingMode is off.
 */
#include "training/ErrorLogging.h"

#include "core/Prompts.h"
#include "core/TableView.h"
#include "settings/CIniManager.h"
#include "settings/TableSettings.h"
#include "training/TrainingLabels.h"

namespace fw {

ErrorLogging::ErrorLogging(TrainingContext& context) : context_(context) {}

bool ErrorLogging::StartLogging() {
    if (!context_.settings.TrainingMode) {
        context_.prompts.Inform(
            "You must have a Basic Strategy defined before you can enter Logging Mode.\r\nPlease Select a Basic "
            "Strategy.",
            "Attention", PromptIcon::Information);
        return false;
    }
    context_.view.ShowTrainingMode(TrainingLabels::Logging());
    // The flag is set before RememberMode, so the file receives the new value.
    context_.settings.LoggingMode = true;
    RememberMode();
    return true;
}

void ErrorLogging::StopLogging() {
    context_.settings.LoggingMode = false;
    context_.view.ShowTrainingMode(TrainingLabels::AfterLoggingStop(context_.settings));
    RememberMode();
}

// Closing the log view writes the mode as it stands.
void ErrorLogging::AfterViewLog() { RememberMode(); }

void ErrorLogging::RememberMode() {
    context_.optionsFile.SaveTrueFalseSetting("Options", "LoggingMode", context_.settings.LoggingMode);
}

}  // namespace fw
