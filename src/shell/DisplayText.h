#pragma once
#include <QString>
#include <string>

namespace fw {

// A text of the core as a window shows it: CR LF line ends become plain line breaks.
QString DisplayText(const std::string& text);

// The same for a label, where a doubled ampersand stands for one ("Bank && Players").
QString LabelDisplayText(const std::string& text);

}  // namespace fw
