#pragma once
#include <cstdint>
#include <limits>
#include <string>

namespace fw {

class CIniManager;
class SettingProblems;

// Typed reads of one section of a settings file. Each read falls back on its default
// when the value is missing or blank. A value that does not convert (or lies outside
// the range given) throws AppError type mismatch (13) or overflow (6); with a problem
// list it is recorded there instead and the default is used.
class SectionReader {
public:
    SectionReader(const CIniManager& file, std::string section, SettingProblems* problems = nullptr);

    std::string Text(const std::string& key, const std::string& defaultText) const;
    std::int16_t Int16(const std::string& key, std::int16_t defaultValue,
                       std::int16_t lowest = std::numeric_limits<std::int16_t>::min(),
                       std::int16_t highest = std::numeric_limits<std::int16_t>::max()) const;
    std::int32_t Int32(const std::string& key, std::int32_t defaultValue,
                       std::int32_t lowest = std::numeric_limits<std::int32_t>::min(),
                       std::int32_t highest = std::numeric_limits<std::int32_t>::max()) const;
    // "True", "False" or a number (non-zero is true).
    bool TrueFalse(const std::string& key, bool defaultValue) const;
    // The yes/no words of the settings files ("Yes", "On", "T"...); never throws.
    bool YesNoWords(const std::string& key, bool defaultValue) const;

private:
    template <class Number>
    Number Read(const std::string& key, Number defaultValue, Number lowest, Number highest) const;

    const CIniManager& file_;
    std::string section_;
    SettingProblems* problems_;
};

}  // namespace fw
