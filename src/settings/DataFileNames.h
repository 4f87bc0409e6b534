#pragma once
#include <string>
#include <string_view>

namespace fw {

// The extensions of the data files the editors choose between.
inline constexpr const char* kHouseRulesExtension = ".HRL";
inline constexpr const char* kGameOptionsExtension = ".OPT";
inline constexpr const char* kCountingExtension = ".SBC";
inline constexpr const char* kStrategyExtension = ".SBS";
inline constexpr const char* kPlaySetExtension = ".SET";

// How the settings files remember a chosen data file: "\DATA\" + its title + the
// extension, relative to the app folder. An empty title gives a name of no file.
std::string StoredDataName(std::string_view path, std::string_view extension);

}  // namespace fw
