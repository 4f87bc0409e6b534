/*
 * Gives each TableView call an empty body, so the round logic runs with nothing drawn;
 * DeckStatusBarWidth is the one member here that answers with a value.
 */
#pragma once
#include <cstdint>
#include <string>

#include "core/TableView.h"

namespace fw {

// A table view that shows nothing: for a table nobody watches, and for benchmarks that
// time the logic alone.
class NullTableView : public TableView {
public:
    // Texts are dropped; nothing is stored, so nothing can be read back.
    void ShowStatus(const std::string&) override {}
    void ShowWins(const std::string&) override {}
    void ShowCurrentBalance(const std::string&) override {}
    void ShowBet(const std::string&) override {}
    void ShowGambler(const std::string&) override {}
    void ShowDecks(const std::string&) override {}
    void ShowTrainingMode(const std::string&) override {}
    void ShowCurrentCount(const std::string&) override {}
    void SetTrainingModeAlert(bool) override {}
    void ShowHandTotal(const std::string&) override {}
    void SetHandTotalVisible(bool) override {}
    void SetTextColor(DisplayArea, std::uint32_t) override {}
    void SetCutCardVisible(bool) override {}
    void ShowDeckStatus(int, const std::string&) override {}
    // Always answers 100, whatever has been shown before.
    int DeckStatusBarWidth() const override { return 100; }
    void SetShufflePointMarker(int) override {}
    void SetShufflePointMarkerVisible(bool) override {}
    void SetSideBetAreaVisible(SideBetArea, bool) override {}
    void BringSideBetAreaToFront(SideBetArea) override {}
    void ClearFelt() override {}
    void ClearChipArea() override {}
    void Repaint() override {}
};

}  // namespace fw
