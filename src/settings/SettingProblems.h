#pragma once
#include <string>
#include <vector>

namespace fw {

class Prompts;

// A value in a settings file that could not be used, and what was used instead.
struct BadSetting {
    std::string file;
    std::string key;
    std::string value;
    std::string defaultUsed;
};

// Gathers the unusable values met while reading settings files, so the player hears of
// them once, in one message, instead of once per value.
class SettingProblems {
public:
    void Add(BadSetting problem);
    bool Empty() const { return problems_.empty(); }
    const std::vector<BadSetting>& All() const { return problems_; }
    void Clear() { problems_.clear(); }
    // "Some settings could not be used..." with one line per value; empty when none.
    std::string Text() const;

private:
    std::vector<BadSetting> problems_;
};

// Tells the player of the listed values in one message; says nothing when there are none.
void TellProblems(const SettingProblems& problems, Prompts& prompts);

}  // namespace fw
