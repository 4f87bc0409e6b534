#pragma once
#include <string>

namespace fw {

// The player's options a shoe reads as it builds and deals, asked at every use.
class ShoeOptions {
public:
    virtual ~ShoeOptions() = default;
    // Cards carry counting values and face-up cards add to the running count.
    virtual bool CountingMode() const = 0;
    // "1/4 Cards Remaining", "After Every Round", ...
    virtual std::string ShufflePointText() const = 0;
};

}  // namespace fw
