#pragma once
#include <string>
#include <vector>

#include "analysis/MistakeCost.h"

namespace fw {

// The error log of logging mode: the lines the play checker writes, kept in memory for
// the run (never written to a file) until the player clears them, with the hands they
// were written for, so what the mistakes cost can be told.
class ErrorLog {
public:
    void Append(const std::string& line) { text_ += line; }
    void Record(PlayMistake mistake) { mistakes_.push_back(std::move(mistake)); }
    void Clear() {
        text_.clear();
        mistakes_.clear();
    }
    const std::string& ErrorLogText() const { return text_; }
    const std::vector<PlayMistake>& Mistakes() const { return mistakes_; }

private:
    std::string text_;
    std::vector<PlayMistake> mistakes_;
};

}  // namespace fw
