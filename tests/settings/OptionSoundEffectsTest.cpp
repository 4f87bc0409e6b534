#include "settings/OptionSoundEffects.h"

#include <gtest/gtest.h>

#include "doubles/SimpleDoubles.h"

namespace fw {
namespace {

struct EffectCase {
    const char* name;
    std::int16_t sounds;
    std::int16_t winLose;
    SoundEffect effect;
    const char* heard;  // empty when nothing plays
};

class OptionSoundEffectsTest : public ::testing::TestWithParam<EffectCase> {};

TEST_P(OptionSoundEffectsTest, PlaysOnlyWhenItsOptionIsOn) {
    const EffectCase& c = GetParam();
    TableSettings settings;
    settings.Sounds = c.sounds;
    settings.WinLoseSounds = c.winLose;
    test::RecordingSounds device;
    OptionSoundEffects effects(settings, device, "/app/Sounds");
    effects.Play(c.effect);
    if (*c.heard == '\0') {
        EXPECT_TRUE(device.effects.empty());
    } else {
        ASSERT_EQ(device.effects.size(), 1u);
        EXPECT_EQ(device.effects[0], std::string("/app/Sounds/") + c.heard);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, OptionSoundEffectsTest,
    ::testing::Values(EffectCase{"ChipsWithSounds", 1, 0, SoundEffect::Chips, "chips.wav"},
                      EffectCase{"ChipsWithoutSounds", 0, 1, SoundEffect::Chips, ""},
                      EffectCase{"SideBetWinFollowsSounds", 1, 0, SoundEffect::SideBetWin, "win.wav"},
                      EffectCase{"WinFollowsWinLose", 0, 1, SoundEffect::Win, "win.wav"},
                      EffectCase{"WinSilentWithoutWinLose", 1, 0, SoundEffect::Win, ""},
                      EffectCase{"LoseKeepsItsCapital", 0, 1, SoundEffect::Lose, "Lose.wav"},
                      EffectCase{"ShuffleWithSounds", 1, 0, SoundEffect::Shuffle, "cardshuf.wav"},
                      EffectCase{"WrongPlayWithSounds", 1, 0, SoundEffect::WrongPlay, "err.wav"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fw
