#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fw {

// The strategy codes a cell may hold, with their legend texts and colours (0xRRGGBB),
// and the order in which a click steps through them.
class StrategyCodes {
public:
    struct Look {
        std::string_view code;
        std::string_view legend;
        std::uint32_t background;
        std::uint32_t text;
    };

    // The eight codes in legend order: "S", "H", "Dh", "Ds", "Ph", "Ps", "Rs", "Rh".
    static std::span<const Look> All();
    // The look of a code, compared letter case included; none for any other text.
    static std::optional<Look> Find(std::string_view code);
    // The code after (forward) or before this one in the editing cycle
    // S, H, Ds, Dh, Ph, Ps, Rh, Rs; an unknown code stays as it is.
    static std::string Next(std::string_view code, bool forward);
};

}  // namespace fw
