#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/CountView.h"
#include "core/Music.h"
#include "core/PlayCheck.h"
#include "core/ShoeDisplay.h"
#include "core/SoundEffect.h"

namespace fw::test {

// Records every effect asked for, in order; whether it is heard is the options' business.
class RecordingEffects : public SoundEffects {
public:
    std::vector<SoundEffect> played;
    void Play(SoundEffect effect) override { played.push_back(effect); }
};

// Records every play asked about and answers from a script; after the script, passes.
class ScriptedPlayCheck : public PlayCheck {
public:
    std::vector<std::string> asked;
    std::deque<bool> answers;
    bool CheckPlay(const std::string& play) override {
        asked.push_back(play);
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Records the music commands in order ("start", "pause", "resume", "stop").
class RecordingMusic : public Music {
public:
    std::vector<std::string> commands;
    void StartMusic() override { commands.push_back("start"); }
    void PauseMusic() override { commands.push_back("pause"); }
    void ResumeMusic() override { commands.push_back("resume"); }
    void StopMusic() override { commands.push_back("stop"); }
};

// Records every count-display update: the text given, or none for a refresh.
class RecordingCountView : public CountView {
public:
    std::vector<std::optional<std::string>> updates;
    void UpdateCurrentCount(const std::optional<std::string>& text) override { updates.push_back(text); }
    int Refreshes() const {
        int n = 0;
        for (const auto& update : updates) n += !update.has_value();
        return n;
    }
};

// One shoe's own display: what it last showed, and every call in order.
class RecordingShoeDisplay : public ShoeDisplay {
public:
    std::vector<std::string> calls;
    int percent = -1;
    int markerX = -1;
    int barWidth = 200;
    bool cutCardVisible = false;
    int countRefreshes = 0;

    void ShowDeckStatus(int percentLeft) override {
        percent = percentLeft;
        calls.push_back("ShowDeckStatus(" + std::to_string(percentLeft) + ")");
    }
    int DeckStatusBarWidth() const override { return barWidth; }
    void SetShufflePointMarker(int x) override {
        markerX = x;
        calls.push_back("SetShufflePointMarker(" + std::to_string(x) + ")");
    }
    void SetCutCardVisible(bool visible) override {
        cutCardVisible = visible;
        calls.push_back(std::string("SetCutCardVisible(") + (visible ? "1" : "0") + ")");
    }
    void UpdateCurrentCount(const std::optional<std::string>&) override { ++countRefreshes; }
};

}  // namespace fw::test
