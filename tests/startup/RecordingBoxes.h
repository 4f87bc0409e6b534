#pragma once
#include <string>
#include <vector>

#include "shell/MessageBoxes.h"

namespace fw::test {

// Keeps every box instead of showing it; questions are answered No.
class RecordingBoxes : public MessageBoxes {
public:
    struct Box {
        std::string text;
        std::string title;
        PromptIcon icon;
    };
    std::vector<Box> boxes;

    bool AskYesNo(const std::string& text, const std::string& title) override {
        boxes.push_back({text, title, PromptIcon::Question});
        return false;
    }
    void Inform(const std::string& text, const std::string& title, PromptIcon icon) override {
        boxes.push_back({text, title, icon});
    }
};

}  // namespace fw::test
