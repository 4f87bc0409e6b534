#pragma once
#include <cstdint>
#include <string>

namespace fw {

// Where a text colour applies (ApplyDisplayColor's areas).
enum class DisplayArea { Status = 0, Bet = 1, HandTotal = 2 };

enum class SideBetArea { SuperSevens, OverUnder };

// What the core tells the table window. Every caption setter sets the label and its
// shadow and repaints both at once; the window owns how that looks.
class TableView {
public:
    virtual ~TableView() = default;

    // Status panel and labels.
    virtual void ShowStatus(const std::string& text) = 0;
    virtual void ShowWins(const std::string& text) = 0;
    virtual void ShowCurrentBalance(const std::string& text) = 0;
    virtual void ShowBet(const std::string& text) = 0;
    virtual void ShowGambler(const std::string& text) = 0;
    virtual void ShowDecks(const std::string& text) = 0;
    virtual void ShowTrainingMode(const std::string& text) = 0;
    virtual void ShowCurrentCount(const std::string& text) = 0;
    // The training label in red and bold (a logged mistake's right play), or back as it was.
    virtual void SetTrainingModeAlert(bool alert) = 0;
    virtual void ShowHandTotal(const std::string& text) = 0;
    virtual void SetHandTotalVisible(bool visible) = 0;
    virtual void SetTextColor(DisplayArea area, std::uint32_t colour) = 0;

    // The shoe: cut card, deck-status bar and its shuffle-point marker.
    virtual void SetCutCardVisible(bool visible) = 0;
    virtual void ShowDeckStatus(int percentLeft, const std::string& caption) = 0;
    virtual int DeckStatusBarWidth() const = 0;
    virtual void SetShufflePointMarker(int x) = 0;
    virtual void SetShufflePointMarkerVisible(bool visible) = 0;

    // Side-bet areas on the felt.
    virtual void SetSideBetAreaVisible(SideBetArea area, bool visible) = 0;
    virtual void BringSideBetAreaToFront(SideBetArea area) = 0;

    // The felt and the chip area that lies over it.
    virtual void ClearFelt() = 0;
    virtual void ClearChipArea() = 0;
    virtual void Repaint() = 0;

    // The current-hand arrow, centred above the card whose top-left corner lies at
    // (cardX, cardY) on the felt. The window redraws it on repaint while the engine's
    // ArrowShown is set.
    virtual void DrawHandArrow(int cardX, int cardY) { (void)cardX; (void)cardY; }
};

}  // namespace fw
