#pragma once
#include <filesystem>

#include "core/SoundEffect.h"
#include "core/Sounds.h"
#include "settings/TableSettings.h"

namespace fw {

// Plays an effect from the Sounds folder when the player's options allow it: the won
// and lost hand sounds follow WinLoseSounds, every other effect follows Sounds.
class OptionSoundEffects : public SoundEffects {
public:
    OptionSoundEffects(const TableSettings& settings, Sounds& device, std::filesystem::path soundsFolder)
        : settings_(settings), device_(device), soundsFolder_(std::move(soundsFolder)) {}

    void Play(SoundEffect effect) override;
    bool Allowed(SoundEffect effect) const;

private:
    const TableSettings& settings_;
    Sounds& device_;
    std::filesystem::path soundsFolder_;
};

}  // namespace fw
