#pragma once
#include <deque>
#include <string>
#include <vector>

#include "core/Prompts.h"

namespace fw::test {

// Records what was said and answers questions from a script (No once the script runs out).
class ScriptedPrompts : public Prompts {
public:
    struct Said {
        std::string kind;  // "message", "notice", "question", "inform"
        std::string text;
        std::string extra;  // animation, title
        bool gesture = false;
        int messageId = 0;
        PromptIcon icon = PromptIcon::None;  // of an information box
    };
    std::vector<Said> said;
    std::deque<bool> answers;

    void ShowMessage(const std::string& text, const std::string& animation, bool gesture) override {
        said.push_back({"message", text, animation, gesture, 0});
    }
    void ShowNotice(const std::string& text, int id) override { said.push_back({"notice", text, "", false, id}); }
    bool AskYesNo(const std::string& text, const std::string& title) override {
        said.push_back({"question", text, title, false, 0});
        if (answers.empty()) return false;
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Inform(const std::string& text, const std::string& title, PromptIcon icon) override {
        said.push_back({"inform", text, title, false, 0, icon});
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& s : said)
            if (s.kind == "message") out.push_back(s.text);
        return out;
    }
};

}  // namespace fw::test
