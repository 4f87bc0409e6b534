#pragma once
#include <string>

namespace fw {

// What the program says about itself in reports and the About box.
std::string ProductName();     // "Feltwise"
std::string ProductVersion();  // major.minor.revision, e.g. "2.0.4"

}  // namespace fw
