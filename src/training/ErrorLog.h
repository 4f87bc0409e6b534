#pragma once
#include <string>

namespace fw {

// The error log of logging mode: the lines the play checker writes, kept in memory for
// the run (never written to a file) until the player clears them.
class ErrorLog {
public:
    void Append(const std::string& line) { text_ += line; }
    void Clear() { text_.clear(); }
    const std::string& ErrorLogText() const { return text_; }

private:
    std::string text_;
};

}  // namespace fw
