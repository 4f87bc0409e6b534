#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace fw {

// What the music device needs to know of a Standard MIDI File before it plays it:
// whether it is sound (every chunk and event inside its bounds) and how long it is.
class MidiFileInfo {
public:
    // The file's length in ticks (the longest track, its delta times summed), or
    // nothing for a broken file or one that holds no time at all.
    static std::optional<std::int64_t> LengthInTicks(std::span<const unsigned char> file);
};

}  // namespace fw
