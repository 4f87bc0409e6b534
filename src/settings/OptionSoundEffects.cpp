#include "settings/OptionSoundEffects.h"

namespace fw {

bool OptionSoundEffects::Allowed(SoundEffect effect) const {
    const bool winOrLoss = effect == SoundEffect::Win || effect == SoundEffect::Lose;
    return (winOrLoss ? settings_.WinLoseSounds : settings_.Sounds) == 1;
}

void OptionSoundEffects::Play(SoundEffect effect) {
    if (!Allowed(effect)) return;
    device_.PlayEffect((soundsFolder_ / std::string(SoundEffectFile(effect))).string());
}

}  // namespace fw
