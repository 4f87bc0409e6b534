#pragma once
#include <string>

namespace fw {

// The animated character that speaks the program's messages. Requests queue in order;
// Hide is the last of a message, and Visible() turns false once it is done.
class Character {
public:
    virtual ~Character() = default;
    virtual void MoveTo(int left, int top) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Show() = 0;
    virtual void Play(const std::string& animation) = 0;
    virtual void GestureAt(int x, int y) = 0;
    virtual void Speak(const std::string& text) = 0;
    virtual void Hide() = 0;
    virtual bool Visible() const = 0;
    // Blocks, with the window painting, until the queued requests are done.
    virtual void WaitUntilHidden() = 0;
};

}  // namespace fw
