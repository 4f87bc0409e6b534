#pragma once
#include <cstdint>
#include <string>

namespace fw {

// How the message box was closed.
struct MessageWindowResult {
    bool okClicked = false;        // false: closed with the window's close button
    bool dontShowChecked = false;  // the state of "Don't Show This Message Again."
};

// The modal message box that shows a text when no character speaks it.
class MessageWindow {
public:
    virtual ~MessageWindow() = default;
    // Shows a fresh box (check box unchecked) and returns when it has been closed.
    // The check box is greyed unless dontShowEnabled. Throws AppError 400 when a box
    // is already open.
    virtual MessageWindowResult ShowModal(const std::string& text, bool dontShowEnabled,
                                          std::int16_t messageId) = 0;
    // Closes the open box, if any, as its close button would.
    virtual void Unload() = 0;
};

}  // namespace fw
