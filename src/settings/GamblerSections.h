#pragma once

namespace fw {

// Where players live in the files: the player file's own section, and the player list
// and current player of the main settings file.
inline constexpr const char* kGamblerSection = "Gambler";
inline constexpr const char* kGamblersSection = "Gamblers";
inline constexpr const char* kCurrentGamblerSection = "CurrentGambler";
inline constexpr const char* kCurrentGamblerKey = "CurrentGambler";

}  // namespace fw
