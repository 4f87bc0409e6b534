#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fw {

// One entry of a section listing: key and value.
using IniEntry = std::pair<std::string, std::string>;

// Reads and writes one INI file. Keeps no copy of the file: every call goes to the
// file itself, so two managers on the same path see each other's writes at once.
// Sections and keys match without regard to case; lines are written with CR LF and
// every write replaces the file atomically.
class CIniManager {
public:
    void Init(const std::string& theInifile);
    const std::string& IniFile() const { return iniFile_; }

    // The value with surrounding blanks removed (at most 254 characters); theDefault
    // when that is empty and a default was given.
    std::string GetSetting(const std::string& theSection, const std::string& theKey,
                           const std::optional<std::string>& theDefault = std::nullopt) const;
    void SaveSetting(const std::string& theSection, const std::string& theKey, const std::string& theValue) const;
    // Writes several keys of one section, in order, as one replacement of the file: the
    // same text as saving them one by one, in a single write.
    void SaveSettings(const std::string& theSection, const std::vector<IniEntry>& theEntries) const;

    bool GetTrueFalseSetting(const std::string& theSection, const std::string& theKey,
                             std::optional<bool> theDefault = std::nullopt) const;
    void SaveTrueFalseSetting(const std::string& theSection, const std::string& theKey, bool boolValue) const;

    // Lists a section's entries in file order (empty values listed as "True") and
    // returns their number; with no entries theArray is left as it was.
    int GetSectionEntries(const std::string& theSection, std::vector<IniEntry>& theArray) const;

    // Throws AppError 53 (file not found) when the file does not exist.
    bool SectExist(const std::string& theSection) const;
    void DeleteSetting(const std::string& theSection, const std::string& theKey) const;
    void DeleteSection(const std::string& theSection) const;

    static std::string StripComment(const std::string& StrIn);

private:
    std::string iniFile_;
};

}  // namespace fw
