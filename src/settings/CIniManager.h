#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Convert.h"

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
    // Every write answers whether the file now holds it; a refused write is also
    // reported through ReportSaveFailure and leaves the file as it was.
    bool SaveSetting(const std::string& theSection, const std::string& theKey, const std::string& theValue) const;

    // Defaults and values of any kind are written as text the usual way: numbers as
    // decimal digits, true/false as "True"/"False".
    std::string GetSetting(const std::string& theSection, const std::string& theKey, const char* theDefault) const {
        return GetSetting(theSection, theKey, std::optional<std::string>(theDefault));
    }
    std::string GetSetting(const std::string& theSection, const std::string& theKey, bool theDefault) const {
        return GetSetting(theSection, theKey, std::optional<std::string>(BoolText(theDefault)));
    }
    template <class Number, std::enable_if_t<std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>, int> = 0>
    std::string GetSetting(const std::string& theSection, const std::string& theKey, Number theDefault) const {
        return GetSetting(theSection, theKey, std::optional<std::string>(NumberText(theDefault)));
    }
    bool SaveSetting(const std::string& theSection, const std::string& theKey, const char* theValue) const {
        return SaveSetting(theSection, theKey, std::string(theValue));
    }
    bool SaveSetting(const std::string& theSection, const std::string& theKey, bool theValue) const {
        return SaveSetting(theSection, theKey, BoolText(theValue));
    }
    template <class Number, std::enable_if_t<std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>, int> = 0>
    bool SaveSetting(const std::string& theSection, const std::string& theKey, Number theValue) const {
        return SaveSetting(theSection, theKey, NumberText(theValue));
    }
    // Writes several keys of one section, in order, as one replacement of the file: the
    // same text as saving them one by one, in a single write.
    bool SaveSettings(const std::string& theSection, const std::vector<IniEntry>& theEntries) const;
    // Writes a section afresh, in one replacement of the file: every section of that name
    // goes and the entries follow at the end, in order. Other sections stay.
    bool ReplaceSection(const std::string& theSection, const std::vector<IniEntry>& theEntries) const;

    bool GetTrueFalseSetting(const std::string& theSection, const std::string& theKey,
                             std::optional<bool> theDefault = std::nullopt) const;
    // A default that is not a yes/no value answers false at once, without reading.
    template <class Other, std::enable_if_t<!std::is_same_v<std::decay_t<Other>, bool> &&
                                                !std::is_same_v<std::decay_t<Other>, std::optional<bool>> &&
                                                !std::is_same_v<std::decay_t<Other>, std::nullopt_t>,
                                            int> = 0>
    bool GetTrueFalseSetting(const std::string&, const std::string&, const Other&) const {
        return false;
    }
    bool SaveTrueFalseSetting(const std::string& theSection, const std::string& theKey, bool boolValue) const;

    // Lists a section's entries in file order (empty values listed as "True") and
    // returns their number; with no entries theArray is left as it was.
    int GetSectionEntries(const std::string& theSection, std::vector<IniEntry>& theArray) const;

    // Throws AppError 53 (file not found) when the file does not exist.
    bool SectExist(const std::string& theSection) const;
    bool DeleteSetting(const std::string& theSection, const std::string& theKey) const;
    bool DeleteSection(const std::string& theSection) const;

    // Removes what killed saves left behind in a folder: their temporary files.
    static void RemoveStaleTemporaryFiles(const std::string& folder);

    static std::string StripComment(const std::string& StrIn);

private:
    std::string iniFile_;
};

}  // namespace fw
