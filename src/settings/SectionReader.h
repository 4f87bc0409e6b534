#pragma once
#include <cstdint>
#include <string>

namespace fw {

class CIniManager;

// Typed reads of one section of a settings file. Each read falls back on its default
// when the value is missing or blank and throws AppError type mismatch (13) or
// overflow (6) when the text does not convert.
class SectionReader {
public:
    SectionReader(const CIniManager& file, std::string section);

    std::string Text(const std::string& key, const std::string& defaultText) const;
    std::int16_t Int16(const std::string& key, std::int16_t defaultValue) const;
    std::int32_t Int32(const std::string& key, std::int32_t defaultValue) const;
    // "True", "False" or a number (non-zero is true).
    bool TrueFalse(const std::string& key, bool defaultValue) const;
    // The yes/no words of the settings files ("Yes", "On", "T"...); never throws.
    bool YesNoWords(const std::string& key, bool defaultValue) const;

private:
    const CIniManager& file_;
    std::string section_;
};

}  // namespace fw
