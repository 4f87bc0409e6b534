#pragma once
#include <string>
#include <string_view>

namespace fw {

// Every occurrence of lookFor (exact, case matters) replaced by replaceWith, scanning
// from the start and going on after each replacement.
std::string StringReplace(std::string_view target, std::string_view lookFor, std::string_view replaceWith);

}  // namespace fw
