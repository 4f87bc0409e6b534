/*
 * Gates each effect on its option and plays the resolved file from the Sounds folder through the
 * device.
 */
#include "settings/OptionSoundEffects.h"

#include <string>

#include "core/Sounds.h"
#include "core/StoredPath.h"
#include "settings/TableSettings.h"

namespace fw {
namespace {
constexpr std::int16_t kChecked = 1;
}

OptionSoundEffects::OptionSoundEffects(const TableSettings& settings, const StoredPath& paths, Sounds& device)
    : settings_(settings), paths_(paths), device_(device) {}

bool OptionSoundEffects::Allowed(SoundEffect effect) const {
    const bool winOrLose = effect == SoundEffect::Win || effect == SoundEffect::Lose;
    // Only a stored 1 counts as on; 0 or any other value silences the effect.
    return (winOrLose ? settings_.WinLoseSounds : settings_.Sounds) == kChecked;
}

void OptionSoundEffects::Play(SoundEffect effect) {
    if (!Allowed(effect)) return;
    // The Sounds folder may be spelled in any case on disk.
    const auto path = paths_.Resolve("\\Sounds\\" + std::string(SoundEffectFile(effect)));
    device_.PlayEffect(path.string());
}

}  // namespace fw
