#pragma once

namespace fw {

// Where the table window stands on the screen, in pixels (its outer frame).
class TableWindowGeometry {
public:
    virtual ~TableWindowGeometry() = default;
    virtual int LeftPixels() const = 0;
    virtual int TopPixels() const = 0;
    virtual int HeightPixels() const = 0;
};

}  // namespace fw
