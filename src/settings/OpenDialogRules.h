#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Prompts.h"

namespace fw {

// What the file dialog decides: which files it lists, whether a typed name may be
// opened or saved, and deleting a listed file. The dialog never leaves its folder: a
// name is a plain file name in it, never a path or a pattern.
class OpenDialogRules {
public:
    enum Mode : int { kOpen = 1, kSave = 2 };

    // The extension save mode requires: the last three characters of the filter, upper case.
    static std::string RequiredExtension(const std::string& filter);

    // The files of the folder that the filter matches, in name order.
    static std::vector<std::string> ListFiles(const std::filesystem::path& folder, const std::string& filter);

    // Checks and completes a name typed in save mode; tells the player what is wrong
    // and gives nothing when it is refused (the box is then emptied).
    static std::optional<std::string> ValidateFileName(const std::string& typed, const std::string& filter,
                                                       Prompts& prompts);

    // The full path OK chooses, or nothing when the dialog stays open (the box is then
    // emptied). An existing file keeps its own spelling on disk.
    static std::optional<std::filesystem::path> ChooseToOpen(const std::filesystem::path& folder,
                                                             const std::string& typed, Prompts& prompts);
    static std::optional<std::filesystem::path> ChooseToSave(const std::filesystem::path& folder,
                                                             const std::string& typed, const std::string& filter,
                                                             Prompts& prompts);

    // Deletes a listed file after the player confirms; nothing when none is selected.
    // Throws AppError when the file cannot be deleted.
    static void DeleteFile(const std::filesystem::path& folder, const std::string& selected, Prompts& prompts);

private:
    static std::optional<std::string> ExistingFile(const std::filesystem::path& folder, const std::string& name);
};

}  // namespace fw
