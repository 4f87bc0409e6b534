#include "settings/SectionReader.h"

#include <utility>

#include "core/Convert.h"
#include "settings/CIniManager.h"

namespace fw {

SectionReader::SectionReader(const CIniManager& file, std::string section)
    : file_(file), section_(std::move(section)) {}

std::string SectionReader::Text(const std::string& key, const std::string& defaultText) const {
    return file_.GetSetting(section_, key, defaultText);
}

std::int16_t SectionReader::Int16(const std::string& key, std::int16_t defaultValue) const {
    return ToInt16(Text(key, NumberText(defaultValue)));
}

std::int32_t SectionReader::Int32(const std::string& key, std::int32_t defaultValue) const {
    return ToInt32(Text(key, NumberText(defaultValue)));
}

bool SectionReader::TrueFalse(const std::string& key, bool defaultValue) const {
    return ToBool(Text(key, BoolText(defaultValue)));
}

bool SectionReader::YesNoWords(const std::string& key, bool defaultValue) const {
    return file_.GetTrueFalseSetting(section_, key, defaultValue);
}

}  // namespace fw
