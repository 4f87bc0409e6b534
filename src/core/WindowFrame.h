#pragma once

namespace fw {

// A window's place on the screen, in pixels (its outer frame).
struct WindowFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

}  // namespace fw
