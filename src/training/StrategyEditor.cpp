/*
 * Backs the basic-strategy editor on a StrategyTable and TableSettings shared by reference,
 * keeping settings.BasicStrategy, TrainingMode and the table's Source in step. FormLoad chooses
 * between rereading the strategy file and showing the table in memory. LoadStrategy and
 * SaveStrategy move the table to and from a file through CIniManager, and Use and StopUsing switch
 * training mode and store that choice. The display state is only the array on show and the name
 * line; clicks write into the table directly.
 */
#include "training/StrategyEditor.h"

#include "analysis/RoundAnalyser.h"

#include <filesystem>

#include "core/AppError.h"
#include "core/Guarded.h"
#include "core/Prompts.h"
#include "core/StoredPath.h"
#include "core/TableView.h"
#include "settings/CIniManager.h"
#include "settings/FileHelpers.h"
#include "settings/TableSettings.h"
#include "training/StrategyCodes.h"
#include "training/TrainingLabels.h"

namespace fw {

namespace {
constexpr const char* kOptions = "Options";
constexpr const char* kNoStrategyMessage =
    "You must Open a Basic Strategy or Save the current Strategy before you can enter Training Mode.";
}  // namespace

StrategyEditor::StrategyEditor(TrainingContext& context, StrategyTable& table) : context_(context), table_(table) {}

void StrategyEditor::FormLoad() {
    Guarded("frmStrategy.FormLoad", [&] {
        TableSettings& s = context_.settings;
        if (s.TrainingMode) {
            // The table in memory may hold edits not yet saved, which the checker already
            // uses: rereading the file would silently throw them away.
            if (table_.Source.empty() || table_.Source != s.BasicStrategy) LoadStrategy(s.BasicStrategy);
            else ShowStrategyInMemory();
            // After loading, an empty name means no strategy, so training is switched off.
            if (s.BasicStrategy.empty()) s.TrainingMode = false;
            return;
        }
        nameLine_ = "Name: None";
        ShowTable(StrategyKind::Hard);
    });
}

bool StrategyEditor::FillComputed() {
    return Guarded("frmStrategy.cmdComputed", [&] {
        const auto result = RoundAnalyser(AnalysisRules::FromTableSettings(context_.settings)).Analyse();
        // When the analysis yields nothing, the table is left untouched.
        if (!result) return false;
        table_.Hard = result->ComputedStrategy.Hard;
        table_.Soft = result->ComputedStrategy.Soft;
        table_.Pairs = result->ComputedStrategy.Pairs;
        // With Source empty, the next training-mode FormLoad rereads the strategy file instead of
        // keeping the computed table.
        table_.Source.clear();
        nameLine_ = "Name: Computed";
        return true;
    });
}

void StrategyEditor::ShowStrategyInMemory() {
    ShowTable(StrategyKind::Hard);
    nameLine_ = "Name: " + FileTitle(context_.settings.BasicStrategy);
}

bool StrategyEditor::NamesAFolder(const std::string& file) {
    if (file.empty()) return false;
    // A trailing separator counts as a folder without touching the disk. The error_code overload
    // does not throw, and any error reads as "not a folder".
    if (file.back() == '/' || file.back() == '\\') return true;
    std::error_code ec;
    return std::filesystem::is_directory(file, ec);
}

void StrategyEditor::LoadStrategy(const std::string& file) {
    Guarded("frmStrategy.LoadStrategy", [&] {
        TableSettings& s = context_.settings;
        // The name is stored before the folder test, so a folder name stays in the settings while
        // training is switched off.
        s.BasicStrategy = file;
        if (NamesAFolder(file)) {
            nameLine_ = "Name: None";
            s.TrainingMode = false;
            return;
        }
        CIniManager strategyFile;
        strategyFile.Init(file);
        table_.Load(strategyFile);
        ShowTable(StrategyKind::Hard);
        // BasicStrategy equals file here, so only an empty name gives "Name: Current".
        nameLine_ = s.BasicStrategy.empty() ? "Name: Current" : "Name: " + FileTitle(s.BasicStrategy);
    });
}

void StrategyEditor::SaveStrategy(const std::string& file) {
    Guarded("frmStrategy.SaveStrategy", [&] {
        // The setting takes the name even when it is empty, before the early return.
        context_.settings.BasicStrategy = file;
        if (file.empty()) return;
        CIniManager strategyFile;
        strategyFile.Init(file);
        table_.Save(strategyFile);
        // The settings object gives up quietly when the file cannot be written.
        std::error_code ec;
        // Checking that the file exists afterwards turns a silent write failure into an AppError,
        // reported under this method's label.
        if (!std::filesystem::is_regular_file(file, ec)) throw AppError(kPathFileAccessError);
        nameLine_ = "Name: " + FileTitle(file);
    });
}

bool StrategyEditor::Use() {
    return Guarded("frmStrategy.cmdUse", [&] {
        TableSettings& s = context_.settings;
        const std::string title = FileTitle(s.BasicStrategy);
        // An empty title means no strategy was opened or saved.
        if (title.empty()) {
            context_.prompts.ShowMessage(kNoStrategyMessage, "", false);
            return false;
        }
        s.TrainingMode = true;
        context_.view.ShowTrainingMode(TrainingLabels::AfterStrategyUse(s));
        // The stored path is the title plus ".SBS" run through StoredDataPath, not the path as
        // chosen.
        context_.mainSettings.SaveSettings(
            kOptions, {{"TrainingMode", BoolText(true)}, {"BasicStrategy", StoredPath::StoredDataPath(title + ".SBS")}});
        return true;
    });
}

void StrategyEditor::StopUsing() {
    Guarded("frmStrategy.cmdDontUse", [&] {
        TableSettings& s = context_.settings;
        // Logging depends on training, so it is switched off too. The two flags are saved through
        // different stores below.
        s.TrainingMode = false;
        s.LoggingMode = false;
        s.BasicStrategy.clear();
        context_.view.ShowTrainingMode(TrainingLabels::AfterStrategyStop(s));
        // Clear also empties Source, so a later FormLoad rereads from file.
        table_.Clear();
        context_.mainSettings.SaveSetting(kOptions, "TrainingMode", false);
        context_.optionsFile.SaveTrueFalseSetting(kOptions, "LoggingMode", false);
    });
}

void StrategyEditor::ShowTable(StrategyKind kind) { shown_ = kind; }

std::string StrategyEditor::Title() const {
    switch (shown_) {
        case StrategyKind::Soft: return "Soft Totals";
        case StrategyKind::Pairs: return "Pairs";
        case StrategyKind::Hard: break;
    }
    return "Hard Totals";
}

std::string StrategyEditor::RowHead(int row) const {
    switch (shown_) {
        // Hard rows 1 to 10 are headed "8" to "17". Soft rows 1 to 8 are "A2" to "A9", row 9 is
        // "AT" and any other row "AA". Pairs rows 1 to 8 are "22" to "99", row 9 is "TT" and any
        // other row "AA".
        case StrategyKind::Hard: return std::to_string(row + 7);
        case StrategyKind::Soft:
            if (row <= 8) return "A" + std::to_string(row + 1);
            return row == 9 ? "AT" : "AA";
        case StrategyKind::Pairs:
            if (row <= 8) return std::string(2, static_cast<char>('0' + row + 1));
            return row == 9 ? "TT" : "AA";
    }
    return {};
}

std::string StrategyEditor::Caption(int cell) const {
    const std::string& code = table_.Cell(shown_, cell);
    // An empty cell shows "S", the same code an empty value loads back as.
    return code.empty() ? "S" : code;
}

void StrategyEditor::ClickCell(int cell, bool leftButton) {
    // Stepping starts from the caption, so an empty cell moves as if it held "S": forward to "H",
    // backward to "Rs".
    table_.Cell(shown_, cell) = StrategyCodes::Next(Caption(cell), leftButton);
}

}  // namespace fw
