#pragma once

#include "core/SoundEffect.h"

namespace fw {

class Sounds;
class StoredPath;
struct TableSettings;

// Plays the table's effects from the Sounds folder when the options allow: Win and
// Lose follow WinLoseSounds, every other effect follows Sounds.
class OptionSoundEffects : public SoundEffects {
public:
    OptionSoundEffects(const TableSettings& settings, const StoredPath& paths, Sounds& device);
    void Play(SoundEffect effect) override;

    // Whether the options let this effect be heard.
    bool Allowed(SoundEffect effect) const;

private:
    const TableSettings& settings_;
    const StoredPath& paths_;
    Sounds& device_;
};

}  // namespace fw
