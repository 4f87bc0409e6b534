/*
 * Reads typed values from one named section of a settings file. For numbers and true/false values,
 * a conversion or range failure becomes a thrown AppError, or, when a problem list was given, a
 * recorded problem plus the default. Plain text and yes/no words go straight to the file and are
 * never recorded.
 */
#include "settings/SectionReader.h"

#include <utility>

#include "core/AppError.h"
#include "core/Convert.h"
#include "settings/CIniManager.h"
#include "settings/SettingProblems.h"

namespace fw {

SectionReader::SectionReader(const CIniManager& file, std::string section, SettingProblems* problems)
    : file_(file), section_(std::move(section)), problems_(problems) {}

std::string SectionReader::Text(const std::string& key, const std::string& defaultText) const {
    return file_.GetSetting(section_, key, defaultText);
}

template <class Number>
Number SectionReader::Read(const std::string& key, Number defaultValue, Number lowest, Number highest) const {
    // The default goes in as text, the form GetSetting takes, and is then converted like any
    // stored value.
    const std::string text = Text(key, NumberText(defaultValue));
    try {
        const Number value = sizeof(Number) == 2 ? static_cast<Number>(ToInt16(text)) : static_cast<Number>(ToInt32(text));
        // An out-of-range value throws into the catch below, so it is handled exactly like text
        // that does not convert. For example, "12" read with default 1 and range 1 to 8 is
        // recorded with 1 as the default used, and 1 is returned.
        if (value < lowest || value > highest) throw AppError(kOverflow);
        return value;
    } catch (const AppError&) {
        if (!problems_) throw;
        problems_->Add({file_.IniFile(), key, text, NumberText(defaultValue)});
        return defaultValue;
    }
}

std::int16_t SectionReader::Int16(const std::string& key, std::int16_t defaultValue, std::int16_t lowest,
                                  std::int16_t highest) const {
    return Read<std::int16_t>(key, defaultValue, lowest, highest);
}

std::int32_t SectionReader::Int32(const std::string& key, std::int32_t defaultValue, std::int32_t lowest,
                                  std::int32_t highest) const {
    return Read<std::int32_t>(key, defaultValue, lowest, highest);
}

bool SectionReader::TrueFalse(const std::string& key, bool defaultValue) const {
    const std::string text = Text(key, BoolText(defaultValue));
    try {
        return ToBool(text);
    } catch (const AppError&) {
        if (!problems_) throw;
        problems_->Add({file_.IniFile(), key, text, BoolText(defaultValue)});
        return defaultValue;
    }
}

bool SectionReader::YesNoWords(const std::string& key, bool defaultValue) const {
    return file_.GetTrueFalseSetting(section_, key, defaultValue);
}

}  // namespace fw
