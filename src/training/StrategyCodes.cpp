/*
 * Holds the fixed list of the eight strategy codes, each with its legend text, background colour
 * and text colour, plus a separate cycle that sets the order clicks step through. All returns the
 * list as it stands and Find looks a code up in it. Next walks the cycle, which holds the same
 * eight codes in a different order from the legend.
 */
#include "training/StrategyCodes.h"

#include <array>

namespace fw {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// Legend order, which All returns unchanged and Find searches front to back.
constexpr std::array<StrategyCodes::Look, 8> kLooks = {{
    {"S", "Stand", 0xFF0000, kWhite},
    {"H", "Hit", 0x00C000, kWhite},
    {"Dh", "Double/Hit", 0x0000FF, kWhite},
    {"Ds", "Double/Stand", 0x000080, kWhite},
    {"Ph", "Split Pair/Hit", 0xFFFF00, kBlack},
    {"Ps", "Split Pair/Stand", 0xC0C000, kBlack},
    {"Rs", "Surrender/Stand", 0xFF80FF, kBlack},
    {"Rh", "Surrender/Hit", 0xFFC0FF, kBlack},
}};

// Unlike the legend, the cycle puts Ds before Dh and Rh before Rs.
constexpr std::array<std::string_view, 8> kCycle = {"S", "H", "Ds", "Dh", "Ph", "Ps", "Rh", "Rs"};

}  // namespace

std::span<const StrategyCodes::Look> StrategyCodes::All() { return kLooks; }

std::optional<StrategyCodes::Look> StrategyCodes::Find(std::string_view code) {
    for (const Look& look : kLooks)
        if (look.code == code) return look;
    return std::nullopt;
}

std::string StrategyCodes::Next(std::string_view code, bool forward) {
    for (std::size_t i = 0; i < kCycle.size(); ++i) {
        if (kCycle[i] != code) continue;
        // Adding the size before subtracting keeps the unsigned index from wrapping: from "S" (i =
        // 0) backward gives (0 + 8 - 1) % 8 = 7, "Rs"; from "Rs" forward gives 8 % 8 = 0, "S".
        const std::size_t next = forward ? (i + 1) % kCycle.size() : (i + kCycle.size() - 1) % kCycle.size();
        return std::string(kCycle[next]);
    }
    // Any text not in the cycle, the empty one included, comes back as it was.
    return std::string(code);
}

}  // namespace fw
