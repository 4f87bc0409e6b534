#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/AppError.h"
#include "core/Character.h"

namespace fw::test {

// Records every request in order ("Show", "Play(Greet)", "MoveTo(10,20)") and can fail
// on a named request with an error number, as a broken character layer would.
class RecordingCharacter : public Character {
public:
    std::vector<std::string> calls;
    int width = 128;
    int height = 128;
    bool visible = false;
    std::string failOn;  // request name ("Speak") that throws; empty: none
    std::int32_t failNumber = kAutomationError;

    void MoveTo(int left, int top) override { Log("MoveTo", std::to_string(left) + "," + std::to_string(top)); }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void Show() override { Log("Show"); visible = true; }
    void Play(const std::string& animation) override { Log("Play", animation); }
    void GlideTo(int left, int top) override { Log("GlideTo", std::to_string(left) + "," + std::to_string(top)); }
    void GestureAt(int x, int y) override { Log("GestureAt", std::to_string(x) + "," + std::to_string(y)); }
    void Speak(const std::string& text) override { Log("Speak", text); }
    void Hide() override { Log("Hide"); visible = false; }
    void Stop() override { Log("Stop"); visible = false; }
    bool Visible() const override { return visible; }
    void WaitUntilHidden() override { Log("WaitUntilHidden"); }

private:
    void Log(const std::string& name, const std::string& arg = {}) {
        if (name == failOn) throw AppError(failNumber);
        calls.push_back(arg.empty() ? name : name + "(" + arg + ")");
    }
};

}  // namespace fw::test
