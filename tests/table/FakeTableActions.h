#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "table/TableActions.h"

namespace fw::test {

// Round state set by the test, and a log of every procedure the gestures call.
class FakeTableActions : public TableActions {
public:
    // The defaults describe a started game between hands with no bet yet, in which a bet may be
    // placed.
    bool gameStarted = true, handInPlay = false, betCommitted = false, roundDealt = false;
    bool chipsOnCircle = false, canPlaceBet = true, characterBusy = false;
    std::optional<CardSpot> currentCard;
    int sideBetRule = 1, betIncrement = 5;
    int overUnderChoice = 2;
    bool overUnderMarkVisible = false;
    std::vector<std::string> calls;
    // Each SetSkipNextCheck argument in call order, kept out of calls so that expected call
    // strings need not mention it.
    std::vector<bool> skipNextCheck;
    std::function<void()> whilePlaying;  // runs inside ActionButtonUp

    bool GameStarted() const override { return gameStarted; }
    bool HandInPlay() const override { return handInPlay; }
    bool BetCommitted() const override { return betCommitted; }
    bool RoundDealt() const override { return roundDealt; }
    bool ChipsOnCircle() const override { return chipsOnCircle; }
    bool CanPlaceBet() const override { return canPlaceBet; }
    bool CharacterBusy() const override { return characterBusy; }
    std::optional<CardSpot> CurrentCard() const override { return currentCard; }
    int SideBetRule() const override { return sideBetRule; }
    int BetIncrement() const override { return betIncrement; }
    int OverUnderChoice() const override { return overUnderChoice; }
    bool OverUnderMarkVisible() const override { return overUnderMarkVisible; }

    void PlaceBet() override { calls.push_back("PlaceBet"); }
    void NewHand() override { calls.push_back("NewHand"); }
    void ActionButtonUp(int button, int shift) override {
        calls.push_back("ActionButtonUp(" + std::to_string(button) + "," + std::to_string(shift) + ")");
        // The log entry is written first, so a hook that inspects gesture state sees the play
        // already recorded.
        if (whilePlaying) whilePlaying();
    }
    void DealToPlayer() override { calls.push_back("DealToPlayer"); }
    void Stand() override { calls.push_back("Stand"); }
    void RemoveBetPlayed() override { calls.push_back("RemoveBetPlayed"); }
    void EnsureBetChips() override { calls.push_back("EnsureBetChips"); }
    void AdjustPlayersBet(int button, int amount) override {
        calls.push_back("AdjustPlayersBet(" + std::to_string(button) + "," + std::to_string(amount) + ")");
    }
    void RaiseSideBet() override { calls.push_back("RaiseSideBet"); }
    void LowerSideBet() override { calls.push_back("LowerSideBet"); }
    void ChooseOverUnder(int choice) override {
        calls.push_back("ChooseOverUnder(" + std::to_string(choice) + ")");
        // Keeping the fake's state in step lets a second Over/Under click in the same test find
        // the mark already on the box just chosen.
        overUnderChoice = choice;
        overUnderMarkVisible = true;
    }
    void SetSkipNextCheck(bool skip) override { skipNextCheck.push_back(skip); }
    void StopCharacter() override { calls.push_back("StopCharacter"); }

    // The calls that change the round, without the state reads.
    std::string Calls() const {
        std::string all;
        // Entries are joined by single spaces with no leading space, e.g. {"Stand",
        // "DealToPlayer"} gives "Stand DealToPlayer"; an empty log gives an empty string.
        for (const auto& c : calls) all += (all.empty() ? "" : " ") + c;
        return all;
    }
};

}  // namespace fw::test
