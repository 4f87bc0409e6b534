#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "TrainingFixtures.h"
#include "core/SoundEffect.h"
#include "doubles/ErrorRecorder.h"
#include "doubles/ManualTimers.h"
#include "doubles/RecordingCardImages.h"
#include "doubles/ScriptedGuide.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/SimpleDoubles.h"
#include "cards/CardCount.h"
#include "training/DrillsContext.h"
#include "training/ErrorLog.h"
#include "training/FlashCardsContext.h"
#include "training/StrategyTable.h"

namespace fw::test {

class RecordedEffects : public SoundEffects {
public:
    std::vector<SoundEffect> played;
    void Play(SoundEffect effect) override { played.push_back(effect); }
};

// The drills' collaborators: the single-deck chart under the default house rules, a
// table with no hand and money at hand.
class DrillsFixture : public ::testing::Test {
protected:
    TableSettings settings = DefaultRules();
    StrategyTable strategy = ChartNamed("Single Deck.SBS");
    ErrorLog log;
    ScriptedPrompts prompts;
    RecordedEffects effects;
    RecordingCardImages images;
    ScriptedRandomness random;
    ScriptedGuide guide;
    ErrorRecorder errors;
    DrillsTableState table{1000, 0, 0};
    std::vector<bool> drillsOpen;
    DrillsContext context{settings, strategy, log, prompts, effects, images, random, guide,
                          [this] { return table; }, [this](bool open) { drillsOpen.push_back(open); }};
};

// The flash cards' collaborators: counting on with a system named "Hi-Lo", one deck.
class FlashCardsFixture : public ::testing::Test {
protected:
    TableSettings settings = DefaultRules();
    CardCount counting;
    RecordingCardImages images;
    ScriptedRandomness random;
    ManualTimers timers;
    ScriptedGuide guide;
    ErrorRecorder errors;
    int afterClose = 0;
    FlashCardsContext context{settings, counting, images, random, timers, guide, [this] { ++afterClose; }};

    void SetUp() override {
        settings.CountingMode = true;
        settings.CountingSystem = "/app/Data/Hi-Lo.SBC";
        settings.NumDecks = 1;
    }

    // Every card counts the same, so the running count tells how many were turned up.
    void CountEveryCardAs(std::int16_t value, std::int32_t start = 0) {
        counting.CountValues.fill(value);
        counting.StartCount = start;
    }
};

}  // namespace fw::test
