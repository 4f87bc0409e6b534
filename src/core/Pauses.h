#pragma once

namespace fw {

// Waits between deal steps: the window keeps painting and ignores input meanwhile.
class Pauses {
public:
    virtual ~Pauses() = default;
    virtual void Wait(int milliseconds) = 0;
};

}  // namespace fw
