#pragma once
#include <cstdint>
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

// Records effects and music-device commands ("open <path>", "play", "pause", ...).
class RecordingSounds : public Sounds {
public:
    std::vector<std::string> effects;
    std::vector<unsigned int> volumes;
    std::vector<int> voiceVolumes;
    std::vector<std::string> music;
    int openResult = 0;
    std::int64_t length = 0;
    std::int64_t position = 0;
    void PlayEffect(const std::string& f) override { effects.push_back(f); }
    int OpenMusic(const std::string& path) override {
        music.push_back("open " + path);
        return openResult;
    }
    int PlayMusic() override {
        music.push_back("play");
        return 0;
    }
    void PauseMusic() override { music.push_back("pause"); }
    void ResumeMusic() override { music.push_back("resume"); }
    void StopMusic() override { music.push_back("stop"); }
    void CloseMusic() override { music.push_back("close"); }
    std::int64_t MusicLength() const override { return length; }
    std::int64_t MusicPosition() const override { return position; }
    void SetMidiVolume(unsigned int v) override { volumes.push_back(v); }
    void SetVoiceVolume(int v) override { voiceVolumes.push_back(v); }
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
