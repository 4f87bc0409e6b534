#pragma once
#include <optional>

namespace fw {

class CIniManager;
class SettingProblems;

// The table window's size in pixels (its inner area, menu bar included): the one the
// player left it at, kept in the main settings file, or the one a first start picks.
struct TableWindowSize {
    int width = 0;
    int height = 0;

    // The smallest the window may be (the table at its design size) and the screen.
    struct Limits {
        int smallestWidth = 0;
        int smallestHeight = 0;
        // The part of the height that keeps its size (the menu bar).
        int fixedHeight = 0;
        int screenWidth = 0;
        int screenHeight = 0;
    };

    // The stored size; none when nothing is stored. A value that is no size (a
    // hand-edited file) is listed with the problems and none is answered.
    static std::optional<TableWindowSize> Load(const CIniManager& file, SettingProblems& problems);
    bool Save(const CIniManager& file) const;

    // A first start's size: the window about two thirds of the screen's height, the
    // table keeping its proportions, never wider than the screen nor below the design.
    static TableWindowSize FirstStart(const Limits& limits);
    // The size brought within the screen and no smaller than the design.
    TableWindowSize FittedTo(const Limits& limits) const;

    bool operator==(const TableWindowSize&) const = default;
};

}  // namespace fw
