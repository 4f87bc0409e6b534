/*
 * Runs the counting-system editor. system_ holds the values the scroll bars show, and the load and
 * save methods move those values between system_ and a ".SBC" settings file. Use copies them into
 * the shared CardCount, restamps the shoe and records the mode in the main settings. StopUsing
 * zeroes the count and turns counting off. Each action runs inside Guarded under its own report
 * name.
 */
#include "training/CountingEditor.h"

#include <algorithm>
#include <filesystem>

#include "core/AppError.h"
#include "core/Guarded.h"
#include "core/Prompts.h"
#include "core/StoredPath.h"
#include "core/TableView.h"
#include "settings/CIniManager.h"
#include "settings/FileHelpers.h"
#include "settings/TableSettings.h"
#include "training/TrainingLabels.h"

namespace fw {

namespace {
constexpr const char* kOptions = "Options";
constexpr const char* kNoSystemMessage =
    "You must Open a Counting System or Save the current Counting System before you can enter Counting Mode.";

// A name counts as a folder when it ends in a slash or backslash or exists as a directory. An
// empty name does not, so it goes on to a load. The error_code overload keeps a missing path from
// throwing.
bool NamesAFolder(const std::string& file) {
    if (file.empty()) return false;
    if (file.back() == '/' || file.back() == '\\') return true;
    std::error_code ec;
    return std::filesystem::is_directory(file, ec);
}
}  // namespace

CountingEditor::CountingEditor(TrainingContext& context, CardCount& counting, std::function<void()> restampShoe)
    : context_(context), counting_(counting), restampShoe_(std::move(restampShoe)) {}

void CountingEditor::FormLoad() {
    if (context_.settings.CountingMode) LoadCountingSystem(context_.settings.CountingSystem);
}

void CountingEditor::LoadCountingSystem(const std::string& file) {
    Guarded("frmCardCounting.LoadCountingSystem", [&] {
        TableSettings& s = context_.settings;
        // The name is stored before the folder test, so a folder name stays in CountingSystem
        // while counting mode is switched off.
        s.CountingSystem = file;
        if (NamesAFolder(file)) {
            nameLine_ = "Name: None";
            s.CountingMode = false;
            return;
        }
        CIniManager systemFile;
        systemFile.Init(file);
        system_.Load(systemFile);
        // The name line is set only after a load that did not throw.
        nameLine_ = s.CountingSystem.empty() ? "Name: Current" : "Name: " + FileTitle(s.CountingSystem);
    });
}

void CountingEditor::SaveCountingSystem(const std::string& file) {
    Guarded("frmCardCounting.SaveCountingSystem", [&] {
        context_.settings.CountingSystem = file;
        if (file.empty()) return;
        CIniManager systemFile;
        systemFile.Init(file);
        system_.Save(systemFile);
        // The settings object gives up quietly when the file cannot be written.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) throw AppError(kPathFileAccessError);
        // The name line changes only once the written file is found.
        nameLine_ = "System: " + FileTitle(file);
    });
}

bool CountingEditor::Use() {
    return Guarded("frmCardCounting.Use", [&] {
        TableSettings& s = context_.settings;
        // The decision rests on the title alone, and Use stores the path rebuilt as
        // StoredDataPath(title + ".SBC"), not the full path held in settings.
        const std::string title = FileTitle(s.CountingSystem);
        if (title.empty()) {
            context_.prompts.ShowMessage(kNoSystemMessage, "", false);
            return false;
        }
        s.CountingMode = true;
        // The values go into counting_ before the restamp, because the restamp reads each card's
        // value from the counting state.
        system_.PutToUse(counting_);
        if (restampShoe_) restampShoe_();
        context_.view.ShowTrainingMode(TrainingLabels::AfterCountingUse(s));
        context_.mainSettings.SaveSettings(
            kOptions, {{"CountingMode", BoolText(true)}, {"CountingSystem", StoredPath::StoredDataPath(title + ".SBC")}});
        return true;
    });
}

void CountingEditor::StopUsing() {
    Guarded("frmCardCounting.cmdDontUse_Click", [&] {
        TableSettings& s = context_.settings;
        // Only CountingMode is written back as false; the cleared system name is not saved.
        counting_.RunningCount = 0;
        s.CountingMode = false;
        s.CountingSystem.clear();
        counting_.StartCount = 0;
        context_.view.ShowTrainingMode(TrainingLabels::AfterCountingStop(s));
        context_.mainSettings.SaveSetting(kOptions, "CountingMode", false);
        CountingSystem::StopUsing(counting_);
    });
}

void CountingEditor::SetStartCount(int value) {
    // Out-of-range input is clamped, not rejected: 150 becomes 99 and -120 becomes -99.
    system_.StartCount = static_cast<std::int16_t>(
        std::clamp(value, int{CountingSystem::kMinStartCount}, int{CountingSystem::kMaxStartCount}));
}

void CountingEditor::SetCountValue(int cardValue, int value) {
    // A bad card value throws, but a bad count value is clamped, so 12 is stored as 10.
    if (cardValue < 1 || cardValue > 10) throw AppError(kSubscriptOutOfRange);
    system_.Values[static_cast<std::size_t>(cardValue)] =
        static_cast<std::int16_t>(std::clamp(value, int{CountingSystem::kMinValue}, int{CountingSystem::kMaxValue}));
}

}  // namespace fw
