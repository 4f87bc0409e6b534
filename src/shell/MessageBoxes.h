#pragma once
#include <string>

#include "core/Prompts.h"

namespace fw {

// Plain system message boxes: a Yes/No question and a box with an OK button.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
    virtual void Inform(const std::string& text, const std::string& title, PromptIcon icon) = 0;
};

}  // namespace fw
