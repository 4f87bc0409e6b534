#pragma once
#include <string>

namespace fw {

// The play checker as the round engine asks it in training mode, before a play runs:
// "H" hit, "S" stand, "D" double down, "P" split, "R" surrender. False abandons the play.
class PlayCheck {
public:
    virtual ~PlayCheck() = default;
    virtual bool CheckPlay(const std::string& play) = 0;
};

}  // namespace fw
