/*
 * A test double for the table view that keeps the latest value given to each display setter in a
 * public field and appends a "Name(arg)" entry to calls on every setter, so a test can check both
 * the final state of the view and the order in which it was driven. Each setter assigns its field
 * first and then logs through Log. DeckStatusBarWidth is the one override that returns a value; it
 * hands back the settable barWidth and logs nothing. Numeric fields start at -1 and flags at
 * false, so a setter that was never called can be told apart.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/TableView.h"

namespace fw::test {

// Keeps the last caption of every label and a log of every call.
class RecordingTableView : public TableView {
public:
    // One entry per override call in call order, e.g. ShowBet("$5") adds "ShowBet($5)";
    // SetTrainingModeAlert builds its own entry, "SetTrainingModeAlert(1)" or
    // "SetTrainingModeAlert(0)".
    std::vector<std::string> calls;
    std::string status, wins, balance, bet, gambler, decks, trainingMode, currentCount, handTotal;
    bool handTotalVisible = false;
    // Keyed by area, so a later SetTextColor for the same area overwrites the earlier one; the log
    // entry carries only the colour number, not the area.
    std::map<DisplayArea, std::uint32_t> colours;
    bool cutCardVisible = false;
    // Stays -1 until ShowDeckStatus is called; its log entry keeps only the percent, while the
    // caption goes to deckCaption alone.
    int deckPercent = -1;
    std::string deckCaption;
    // Returned unchanged by DeckStatusBarWidth, so a test chooses the width the code under test is
    // told about.
    int barWidth = 1000;
    int markerX = -1;
    bool markerVisible = false;
    std::map<SideBetArea, bool> sideBetVisible;
    // Appended on every call, so repeats and their order are kept; the matching log entry has an
    // empty argument and does not name the area.
    std::vector<SideBetArea> broughtToFront;
    int feltClears = 0, chipAreaClears = 0, repaints = 0;
    int arrowX = -1, arrowY = -1;

    // The assignment expression yields the stored field, so the field is set before the log entry
    // is built from it.
    void ShowStatus(const std::string& t) override { Log("ShowStatus", status = t); }
    void ShowWins(const std::string& t) override { Log("ShowWins", wins = t); }
    void ShowCurrentBalance(const std::string& t) override { Log("ShowCurrentBalance", balance = t); }
    void ShowBet(const std::string& t) override { Log("ShowBet", bet = t); }
    void ShowGambler(const std::string& t) override { Log("ShowGambler", gambler = t); }
    void ShowDecks(const std::string& t) override { Log("ShowDecks", decks = t); }
    void ShowTrainingMode(const std::string& t) override { Log("ShowTrainingMode", trainingMode = t); }
    void ShowCurrentCount(const std::string& t) override { Log("ShowCurrentCount", currentCount = t); }
    bool trainingAlert = false;
    void SetTrainingModeAlert(bool alert) override {
        trainingAlert = alert;
        calls.push_back(std::string("SetTrainingModeAlert(") + (alert ? "1" : "0") + ")");
    }
    void ShowHandTotal(const std::string& t) override { Log("ShowHandTotal", handTotal = t); }
    void SetHandTotalVisible(bool v) override { handTotalVisible = v; Log("SetHandTotalVisible", v ? "1" : "0"); }
    void SetTextColor(DisplayArea a, std::uint32_t c) override { colours[a] = c; Log("SetTextColor", std::to_string(c)); }
    void SetCutCardVisible(bool v) override { cutCardVisible = v; Log("SetCutCardVisible", v ? "1" : "0"); }
    void ShowDeckStatus(int p, const std::string& c) override { deckPercent = p; deckCaption = c; Log("ShowDeckStatus", std::to_string(p)); }
    int DeckStatusBarWidth() const override { return barWidth; }
    void SetShufflePointMarker(int x) override { markerX = x; Log("SetShufflePointMarker", std::to_string(x)); }
    void SetShufflePointMarkerVisible(bool v) override { markerVisible = v; Log("SetShufflePointMarkerVisible", v ? "1" : "0"); }
    void SetSideBetAreaVisible(SideBetArea a, bool v) override { sideBetVisible[a] = v; Log("SetSideBetAreaVisible", v ? "1" : "0"); }
    void BringSideBetAreaToFront(SideBetArea a) override { broughtToFront.push_back(a); Log("BringSideBetAreaToFront", ""); }
    void ClearFelt() override { ++feltClears; Log("ClearFelt", ""); }
    void ClearChipArea() override { ++chipAreaClears; Log("ClearChipArea", ""); }
    void Repaint() override { ++repaints; Log("Repaint", ""); }
    void DrawHandArrow(int x, int y) override {
        arrowX = x;
        arrowY = y;
        Log("DrawHandArrow", std::to_string(x) + "," + std::to_string(y));
    }

private:
    // Joins name and argument as "name(arg)"; an empty argument gives entries such as
    // "ClearFelt()".
    void Log(const std::string& name, const std::string& arg) { calls.push_back(name + "(" + arg + ")"); }
};

}  // namespace fw::test
