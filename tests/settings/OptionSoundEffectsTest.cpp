/*
 * Checks that OptionSoundEffects plays the right wave file from the Sounds folder when the table
 * settings allow it. Each row sets the Sounds and WinLoseSounds options, plays one effect through
 * a recording device, and compares what the device received with the expected path or with
 * nothing. Win and Lose follow WinLoseSounds, while the other effects shown, SideBetWin included,
 * follow Sounds.
 */
#include "settings/OptionSoundEffects.h"

#include <gtest/gtest.h>

#include "core/StoredPath.h"
#include "doubles/SimpleDoubles.h"
#include "doubles/TempFolder.h"
#include "settings/TableSettings.h"

namespace fw {
namespace {

struct EffectRow {
    const char* name;
    SoundEffect effect;
    const char* file;
    // These are check-box values, where only 1 counts as checked.
    std::int16_t sounds;
    std::int16_t winLoseSounds;
    bool heard;
};

class OptionSoundEffectsTest : public ::testing::TestWithParam<EffectRow> {};

TEST_P(OptionSoundEffectsTest, PlaysTheEffectsFileWhenItsOptionIsChecked) {
    const auto& row = GetParam();
    test::TempFolder app;
    // The placeholder only makes the Sounds folder exist; the effect's wave file is never written,
    // yet its path still reaches the device.
    app.Write("Sounds/keep.txt", "");
    TableSettings settings;
    settings.Sounds = row.sounds;
    settings.WinLoseSounds = row.winLoseSounds;
    StoredPath paths(app.Path());
    test::RecordingSounds device;
    OptionSoundEffects(settings, paths, device).Play(row.effect);
    if (row.heard) {
        // The expected path is built from the folder and the row's file name, so a wrong file or
        // folder fails the comparison.
        EXPECT_EQ(device.effects, std::vector<std::string>{(app.Path() / "Sounds" / row.file).string()});
    } else {
        EXPECT_TRUE(device.effects.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OptionSoundEffectsTest,
    ::testing::Values(EffectRow{"ShuffleWithSounds", SoundEffect::Shuffle, "cardshuf.wav", 1, 0, true},
                      EffectRow{"ShuffleWithoutSounds", SoundEffect::Shuffle, "cardshuf.wav", 0, 1, false},
                      EffectRow{"CardPlaced", SoundEffect::CardPlaced, "cardplac.wav", 1, 0, true},
                      EffectRow{"CardFlipped", SoundEffect::CardFlipped, "cardflip.wav", 1, 0, true},
                      EffectRow{"Chips", SoundEffect::Chips, "chips.wav", 1, 0, true},
                      EffectRow{"ChipsWithoutSounds", SoundEffect::Chips, "chips.wav", 0, 0, false},
                      EffectRow{"WrongPlay", SoundEffect::WrongPlay, "err.wav", 1, 0, true},
                      EffectRow{"WinFollowsWinLoseSounds", SoundEffect::Win, "win.wav", 0, 1, true},
                      EffectRow{"WinNotWithSoundsAlone", SoundEffect::Win, "win.wav", 1, 0, false},
                      EffectRow{"LoseFollowsWinLoseSounds", SoundEffect::Lose, "Lose.wav", 0, 1, true},
                      EffectRow{"LoseNotWithSoundsAlone", SoundEffect::Lose, "Lose.wav", 1, 0, false},
                      EffectRow{"SideBetWinFollowsSounds", SoundEffect::SideBetWin, "win.wav", 1, 0, true},
                      EffectRow{"SideBetWinNotWithWinLose", SoundEffect::SideBetWin, "win.wav", 0, 1, false},
                      // Only the checked value 1 counts, as for every check-box option.
                      EffectRow{"OddValueIsNotChecked", SoundEffect::Chips, "chips.wav", 2, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder and file on disk are upper case, and the device receives their on-disk spelling, so
// the lookup matches names without regard to case.
TEST(OptionSoundEffects, FindsTheSoundsFolderInAnyCase) {
    test::TempFolder app;
    app.Write("SOUNDS/CHIPS.WAV", "");
    TableSettings settings;
    settings.Sounds = 1;
    StoredPath paths(app.Path());
    test::RecordingSounds device;
    OptionSoundEffects(settings, paths, device).Play(SoundEffect::Chips);
    EXPECT_EQ(device.effects, std::vector<std::string>{(app.Path() / "SOUNDS" / "CHIPS.WAV").string()});
}

}  // namespace
}  // namespace fw
