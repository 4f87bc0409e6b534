#pragma once
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Pauses.h"
#include "core/Randomness.h"
#include "core/Sounds.h"

namespace fw::test {

// Pauses that return at once, remembering how long they were asked to wait.
class NoPauses : public Pauses {
public:
    std::vector<int> waits;
    void Wait(int ms) override { waits.push_back(ms); }
};

class RecordingSounds : public Sounds {
public:
    std::vector<std::string> effects;
    std::vector<unsigned int> volumes;
    void PlayEffect(const std::string& f) override { effects.push_back(f); }
    void SetMidiVolume(unsigned int v) override { volumes.push_back(v); }
};

// Hands out a scripted sequence of numbers; after the script, a fixed value.
class ScriptedRandomness : public Randomness {
public:
    std::deque<float> script;
    float fallback = 0.0f;
    int reseeds = 0;
    void Reseed() override { ++reseeds; }
    float Next() override {
        if (script.empty()) return fallback;
        float r = script.front();
        script.pop_front();
        return r;
    }
};

}  // namespace fw::test
