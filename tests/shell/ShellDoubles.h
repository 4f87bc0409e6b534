/*
 * Implements the shell interfaces with recorders for the presenter tests. Each call appends its
 * name to a shared EventLog and keeps its arguments in a public vector, while public fields script
 * the results: how each box closes, how many shows find a box open, the yes/no answer and which
 * character a reload yields. FixedGeometry returns table coordinates that the test sets.
 */
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/AppError.h"
#include "doubles/RecordingCharacter.h"
#include "shell/NoCharacterHost.h"
#include "shell/Clipboard.h"
#include "shell/MessageBoxes.h"
#include "shell/MessageWindow.h"
#include "core/Music.h"
#include "shell/TableWindowGeometry.h"

namespace fw::test {

// One log shared by the doubles below, so a test can check the order of their calls.
using EventLog = std::vector<std::string>;

class RecordingMessageWindow : public MessageWindow {
public:
    struct Shown {
        std::string text;
        bool dontShowEnabled = false;
        std::int16_t messageId = 0;
    };
    explicit RecordingMessageWindow(EventLog& log) : log_(log) {}

    std::vector<Shown> shown;
    // Each entry is taken from the front; the first field false is the close-button case.
    std::deque<MessageWindowResult> results;  // how each box is closed; OK when the script runs out
    int busyShows = 0;                        // this many next shows find a box already open

    // A busy show throws before logging or recording, so the failed attempt leaves no trace in
    // shown or the log.
    MessageWindowResult ShowModal(const std::string& text, bool dontShowEnabled, std::int16_t messageId) override {
        if (busyShows > 0) {
            --busyShows;
            throw AppError(kFormAlreadyDisplayed);
        }
        log_.push_back("ShowModal(" + text + ")");
        shown.push_back({text, dontShowEnabled, messageId});
        // With the script empty, the box counts as closed with OK and the check box unticked.
        if (results.empty()) return {true, false};
        MessageWindowResult result = results.front();
        results.pop_front();
        return result;
    }
    void Unload() override { log_.push_back("Unload"); }

private:
    EventLog& log_;
};

class RecordingMessageBoxes : public MessageBoxes {
public:
    struct Box {
        std::string text;
        std::string title;
        PromptIcon icon = PromptIcon::None;
    };
    explicit RecordingMessageBoxes(EventLog& log) : log_(log) {}

    std::vector<Box> boxes;
    bool answer = false;

    bool AskYesNo(const std::string& text, const std::string& title) override {
        log_.push_back("AskYesNo");
        // A yes/no box is always recorded with the Question icon.
        boxes.push_back({text, title, PromptIcon::Question});
        return answer;
    }
    void Inform(const std::string& text, const std::string& title, PromptIcon icon) override {
        log_.push_back("Inform");
        boxes.push_back({text, title, icon});
    }

private:
    EventLog& log_;
};

class RecordingCharacterHost : public CharacterHost {
public:
    explicit RecordingCharacterHost(EventLog& log) : log_(log) {}

    Character* current = nullptr;
    // May be left null, so a reload can also yield no character.
    Character* afterReload = nullptr;

    Character* Current() override { return current; }
    void Release() override {
        log_.push_back("Release");
        // Clearing current makes a later Current() report nothing loaded until a reload.
        current = nullptr;
    }
    void Reload(std::int16_t agentChar) override {
        log_.push_back("Reload(" + std::to_string(agentChar) + ")");
        // The agentChar passed in is only logged; the character yielded is whatever afterReload
        // holds.
        current = afterReload;
    }
    void WaitForWizard() override { log_.push_back("WaitForWizard"); }

private:
    EventLog& log_;
};

class LoggingMusic : public Music {
public:
    explicit LoggingMusic(EventLog& log) : log_(log) {}
    void StartMusic() override { log_.push_back("StartMusic"); }
    void PauseMusic() override { log_.push_back("PauseMusic"); }
    void ResumeMusic() override { log_.push_back("ResumeMusic"); }
    void StopMusic() override { log_.push_back("StopMusic"); }

private:
    EventLog& log_;
};

class RecordingClipboard : public Clipboard {
public:
    explicit RecordingClipboard(EventLog& log) : log_(log) {}
    std::vector<std::string> texts;
    void SetText(const std::string& text) override {
        log_.push_back("SetClipboard");
        texts.push_back(text);
    }

private:
    EventLog& log_;
};

// Returns the fields unchanged, so a test moves the table by assigning them.
struct FixedGeometry : TableWindowGeometry {
    int left = 0, top = 0, height = 0;
    int LeftPixels() const override { return left; }
    int TopPixels() const override { return top; }
    int HeightPixels() const override { return height; }
};

}  // namespace fw::test
