#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/CardImages.h"
#include "core/ChipView.h"
#include "core/CountView.h"
#include "core/Music.h"
#include "core/NoGuide.h"
#include "core/Pauses.h"
#include "core/PlayCheck.h"
#include "core/PlayerAccount.h"
#include "core/Prompts.h"
#include "core/SoundEffect.h"
#include "core/NullTableView.h"

namespace fw {

// Every port the round engine reaches the world through, for a table nobody watches:
// nothing is shown, drawn, heard, kept or waited for, every question is answered no
// (so insurance is always declined) and every play passes. Nothing is recorded but a
// count of the cards dealt, so a run of millions of rounds holds no more memory than one.
class HeadlessPorts : public NullTableView,
                      public CardImages,
                      public SoundEffects,
                      public Prompts,
                      public Pauses,
                      public PlayerAccount,
                      public ChipView,
                      public NoGuide,
                      public PlayCheck,
                      public Music,
                      public CountView {
public:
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
    std::int64_t cardsDealt_ = 0;
};

}  // namespace fw
