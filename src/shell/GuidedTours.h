#pragma once
#include <functional>
#include <string>

#include "core/WindowFrame.h"

namespace fw {

class Character;
class Guide;
class TourTable;
class TourWindows;
struct ShellState;
struct TableSettings;

// The three guided tours of the Training menu: the character walks the player through
// the table, the basic strategies and card counting, working the windows for them.
class GuidedTours {
public:
    enum Tour { kGettingStarted = 0, kBasicStrategy = 1, kCardCounting = 2 };

    GuidedTours(Guide& guide, ShellState& state, const TableSettings& settings, TourTable& table,
                TourWindows& windows, std::function<void()> stopMusic, std::string appTitle);

    // A click on mnuTourItem(index): ignored while the character is busy.
    void Start(int index);

    // Where the Getting Started tour stands the character, from the table window's frame
    // and the character's size (top-left corners, in pixels).
    struct Point {
        int x;
        int y;
        bool operator==(const Point&) const = default;
    };
    static Point Centre(const WindowFrame& frame, int width, int height);
    static Point FileMenu(const WindowFrame& frame, int width, int height);
    static Point Chips(const WindowFrame& frame, int width, int height);
    static Point BetSpot(const WindowFrame& frame, int width, int height);
    static Point ActionButtons(const WindowFrame& frame, int width, int height);

private:
    void Run(int index);
    void GettingStarted(Character& guide);
    void BasicStrategy(Character& guide);
    void CardCounting(Character& guide);
    void Welcome(Character& guide, const std::string& tourName);
    void HideAndWait(Character& guide);
    void GlideAndPoint(Character& guide, Point to, int pointDx);
    std::string CancelHint() const;

    Guide& guide_;
    ShellState& state_;
    const TableSettings& settings_;
    TourTable& table_;
    TourWindows& windows_;
    std::function<void()> stopMusic_;
    std::string appTitle_;
};

}  // namespace fw
