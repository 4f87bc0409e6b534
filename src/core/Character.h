#pragma once
#include <string>

namespace fw {

// The animated character that speaks the program's messages. Requests queue in order;
// Hide is the last of a message, and Visible() turns false once it is done.
class Character {
public:
    virtual ~Character() = default;
    // Sets the character's top-left corner at once, in screen pixels.
    virtual void MoveTo(int left, int top) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Show() = 0;
    virtual void Play(const std::string& animation) = 0;
    // Walks (or flies) so that its top-left corner ends at the point: a visible move, queued.
    virtual void GlideTo(int left, int top) = 0;
    virtual void GestureAt(int x, int y) = 0;
    // The text may hold alternatives separated by "|"; the character says one of them.
    virtual void Speak(const std::string& text) = 0;
    virtual void Hide() = 0;
    // Drops every queued request, falls silent and hides now.
    virtual void Stop() = 0;
    // True from a queued Show until the queued Hide has been reached.
    virtual bool Visible() const = 0;
    // Blocks, with the window painting, until the queued requests are done.
    virtual void WaitUntilHidden() = 0;
};

}  // namespace fw
