#pragma once
#include <string>

namespace fw {

enum class PromptIcon { None, Information, Warning, Error, Question };

// Everything the core says to the player or asks of them.
class Prompts {
public:
    virtual ~Prompts() = default;
    // A message in mid-play: spoken by the character or shown in the message box.
    // "|" separates alternative wordings. Returns when the player has seen it.
    virtual void ShowMessage(const std::string& text, const std::string& animation = {},
                             bool gesture = false) = 0;
    // A one-time notice whose box offers "Don't Show This Message Again."
    virtual void ShowNotice(const std::string& text, int messageId) = 0;
    // A question box with Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
    // A plain box with an OK button.
    virtual void Inform(const std::string& text, const std::string& title, PromptIcon icon) = 0;
};

}  // namespace fw
