#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/CardImages.h"
#include "core/ChipView.h"
#include "core/CountView.h"
#include "core/Guide.h"
#include "core/Music.h"
#include "core/Pauses.h"
#include "core/PlayCheck.h"
#include "core/PlayerAccount.h"
#include "core/Prompts.h"
#include "core/SoundEffect.h"
#include "core/TableView.h"

namespace fw {

// Every port the round engine reaches the world through, for a table nobody watches:
// nothing is shown, drawn, heard, kept or waited for, every question is answered no
// (so insurance is always declined) and every play passes. Nothing is recorded but a
// count of the cards dealt, so a run of millions of rounds holds no more memory than one.
class HeadlessPorts : public TableView,
                      public CardImages,
                      public SoundEffects,
                      public Prompts,
                      public Pauses,
                      public PlayerAccount,
                      public ChipView,
                      public Guide,
                      public PlayCheck,
                      public Music,
                      public CountView {
public:
    // TableView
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
    int DeckStatusBarWidth() const override { return kDeckStatusBarWidth; }
    void SetShufflePointMarker(int) override {}
    void SetShufflePointMarkerVisible(bool) override {}
    void SetSideBetAreaVisible(SideBetArea, bool) override {}
    void BringSideBetAreaToFront(SideBetArea) override {}
    void ClearFelt() override {}
    void ClearChipArea() override {}
    void Repaint() override {}

    // CardImages
    void InitializeDeck() override {}
    void SetCardStatus(int, int) override {}
    void DealCard(CardSurface, int, int, int) override { ++cardsDealt_; }
    void DrawCard(CardSurface, int, int, int) override {}
    void SetCurrentBack(int) override {}
    void DrawBack(CardSurface, int, int, int) override {}

    // SoundEffects
    void Play(SoundEffect) override {}

    // Prompts
    void ShowMessage(const std::string&, const std::string&, bool) override {}
    void ShowNotice(const std::string&, int) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void Inform(const std::string&, const std::string&, PromptIcon) override {}

    // Pauses
    void Wait(int) override {}

    // PlayerAccount: no current player.
    bool HasPlayer() const override { return false; }
    bool PlayerFileDamaged() const override { return false; }
    std::string UntoldPlayerFileProblem() override { return {}; }
    std::string PlayerName(const std::string& fallback) const override { return fallback; }
    std::int32_t SavedStake(std::int32_t fallback) const override { return fallback; }
    std::int32_t SavedBalance(std::int32_t fallback) const override { return fallback; }
    void UpdatePlayerStats(std::int16_t, bool) override {}
    void SetSideBetStatAmount(std::int32_t) override {}

    // ChipView
    void DrawPlayersChips(const cChips&) override {}
    void DrawBettedChips(const cChips&) override {}
    void DrawInsuranceChips(const cChips&) override {}
    void ShowSideBetAmount(SideBetArea, const std::string&) override {}
    void ShowOverUnderMark(int, bool) override {}
    void ShowSideBetOutcome(SideBetArea, SideBetOutcome) override {}

    // Guide: never busy, no tour, no character.
    bool CharacterBusy() const override { return false; }
    bool TourActive() const override { return false; }
    void WaitForWizard() override {}
    void PlaceBesideTable() override {}
    std::int16_t AgentCharacter() const override { return 0; }
    Character* CurrentCharacter() override { return nullptr; }

    // PlayCheck
    bool CheckPlay(const std::string&) override { return true; }

    // Music
    void StartMusic() override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void StopMusic() override {}

    // CountView
    void UpdateCurrentCount(const std::optional<std::string>&) override {}

    // Every card dealt onto any surface so far.
    std::int64_t CardsDealt() const { return cardsDealt_; }

private:
    static constexpr int kDeckStatusBarWidth = 100;
    std::int64_t cardsDealt_ = 0;
};

}  // namespace fw
