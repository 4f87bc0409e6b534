/*
 * Checks names typed into the file dialog and turns them into paths inside the given folder. Save
 * mode trims, screens and completes a name with the filter's extension. Open, save and delete all
 * look the name up on disk ignoring case, so an existing file keeps its own spelling. Refusals are
 * told through the prompts and answered with nothing.
 */
#include "settings/OpenDialogRules.h"

#include "core/Convert.h"
#include "core/StoredPath.h"
#include "settings/FileHelpers.h"
#include "settings/FileOperations.h"

namespace fs = std::filesystem;

namespace fw {

namespace {
constexpr const char* kTitle = "Attention";
constexpr const char* kCrLf = "\r\n";
constexpr std::string_view kForbidden = "\\/:*?\"<>|";

bool HasForbiddenCharacter(const std::string& name) {
    if (name.find_first_of(kForbidden) != std::string::npos) return true;
    // Control characters below 0x20 and DEL are refused as well as the listed punctuation.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}
}  // namespace

std::string OpenDialogRules::RequiredExtension(const std::string& filter) {
    // For example "*.hrl" gives "HRL"; a filter of three characters or fewer is used whole.
    return ToUpper(filter.size() > 3 ? filter.substr(filter.size() - 3) : filter);
}

std::vector<std::string> OpenDialogRules::ListFiles(const fs::path& folder, const std::string& filter) {
    return FindFiles(folder, filter);
}

std::optional<std::string> OpenDialogRules::ValidateFileName(const std::string& typed, const std::string& filter,
                                                            Prompts& prompts) {
    const std::string name = Trim(typed);
    if (HasForbiddenCharacter(name)) {
        prompts.Inform(std::string("A Filename cannot contain any of the following characters:") + kCrLf +
                           "\\ / : * ? " + "\"" + " < > | ",
                       kTitle, PromptIcon::Warning);
        return std::nullopt;
    }
    const std::string extension = RequiredExtension(filter);
    // A name that starts with "." has no title: it would be a hidden file.
    if (name.empty() || name.front() == '.') {
        prompts.Inform("Please enter a valid File Name.", kTitle, PromptIcon::Information);
        return std::nullopt;
    }
    // The text after the first dot must equal the extension: "MyRules" becomes "MyRules.HRL",
    // "myrules.hrl" stays as typed, and "a.b.HRL" is refused because "b.HRL" is what gets
    // compared.
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return name + "." + extension;
    if (EqualsIgnoreCase(name.substr(dot + 1), extension)) return name;
    prompts.Inform(std::string("Please enter a valid File Name") + kCrLf + "Example: 'MyFile' or 'MyFile." +
                       extension + "'.",
                   kTitle, PromptIcon::Warning);
    return std::nullopt;
}

std::optional<std::string> OpenDialogRules::ExistingFile(const fs::path& folder, const std::string& name) {
    // A name starting with a dot or holding a separator or control character never matches.
    if (name.empty() || name.front() == '.' || HasForbiddenCharacter(name)) return std::nullopt;
    const std::string onDisk = FindEntryIgnoringCase(folder, name);
    std::error_code ec;
    // The error_code overload keeps a failed status query from throwing; that counts as no file,
    // as does a directory of that name.
    if (onDisk.empty() || !fs::is_regular_file(folder / onDisk, ec)) return std::nullopt;
    return onDisk;
}

std::optional<fs::path> OpenDialogRules::ChooseToOpen(const fs::path& folder, const std::string& typed,
                                                     Prompts& prompts) {
    const std::string name = Trim(typed);
    if (const auto onDisk = ExistingFile(folder, name)) return folder / *onDisk;
    prompts.Inform("The file '" + name + "' does not exist." + kCrLf + "Please select a file from the list.", kTitle,
                   PromptIcon::Warning);
    return std::nullopt;
}

std::optional<fs::path> OpenDialogRules::ChooseToSave(const fs::path& folder, const std::string& typed,
                                                     const std::string& filter, Prompts& prompts) {
    const auto name = ValidateFileName(typed, filter, prompts);
    if (!name) return std::nullopt;
    // An existing file's on-disk spelling wins over the typed one; otherwise the completed name is
    // used.
    return folder / ExistingFile(folder, *name).value_or(*name);
}

void OpenDialogRules::DeleteFile(const fs::path& folder, const std::string& selected, Prompts& prompts) {
    if (selected.empty()) return;
    const auto onDisk = ExistingFile(folder, selected);
    // A selection with no regular file behind it is dropped without asking.
    if (!onDisk) return;
    if (prompts.AskYesNo("Are you sure you want to delete " + selected + "?", kTitle)) RemoveFile(folder / *onDisk);
}

}  // namespace fw
