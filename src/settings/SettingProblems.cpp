/*
 * Collects unusable settings values, one per file and key, and builds the single warning the
 * player sees about them.
 */
#include "settings/SettingProblems.h"

#include <filesystem>

#include "core/Prompts.h"

namespace fw {

void SettingProblems::Add(BadSetting problem) {
    // The first value met for a file and key is kept; later ones for that same pair are dropped.
    for (const auto& known : problems_)
        if (known.file == problem.file && known.key == problem.key) return;
    problems_.push_back(std::move(problem));
}

std::string SettingProblems::Text() const {
    if (problems_.empty()) return {};
    std::string text = "Some settings could not be used because their values are not valid, so their "
                       "defaults are used instead:\r\n";
    for (const auto& p : problems_) {
        // Each line shows only the file's name, for example "MRV.DAT, AgentChar=9  (using 1)". An
        // empty default reads as "nothing".
        text += "\r\n" + std::filesystem::path(p.file).filename().string() + ", " + p.key + "=" + p.value +
                "  (using " + (p.defaultUsed.empty() ? std::string("nothing") : p.defaultUsed) + ")";
    }
    text += "\r\n\r\nThe files are left as they are; change a setting in its dialog to write a good value.";
    return text;
}

void TellProblems(const SettingProblems& problems, Prompts& prompts) {
    if (!problems.Empty()) prompts.Inform(problems.Text(), "Attention", PromptIcon::Warning);
}

}  // namespace fw
