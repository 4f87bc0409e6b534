#pragma once
#include <string_view>

namespace fw {

// The program's sound effects and the files in the Sounds folder that hold them.
// Win and Lose follow a recorded win or loss (their own option); SideBetWin is the
// table's effect for a winning side bet.
enum class SoundEffect { Shuffle, CardPlaced, CardFlipped, Chips, WrongPlay, Win, Lose, SideBetWin };

constexpr std::string_view SoundEffectFile(SoundEffect effect) {
    switch (effect) {
        case SoundEffect::Shuffle: return "cardshuf.wav";
        case SoundEffect::CardPlaced: return "cardplac.wav";
        case SoundEffect::CardFlipped: return "cardflip.wav";
        case SoundEffect::Chips: return "chips.wav";
        case SoundEffect::WrongPlay: return "err.wav";
        case SoundEffect::Win:
        case SoundEffect::SideBetWin: return "win.wav";
        case SoundEffect::Lose: return "Lose.wav";
    }
    return {};
}

// Plays an effect when the player's options allow it. The one place that decides
// whether an effect is heard: callers never test the options themselves.
class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    virtual void Play(SoundEffect effect) = 0;
};

}  // namespace fw
