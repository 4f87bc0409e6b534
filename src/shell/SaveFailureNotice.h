#pragma once
#include <string>

#include "core/SaveFailures.h"

namespace fw {

class Prompts;

// Tells the player, once per run, that their files cannot be saved, naming the folder;
// play goes on. The box waits until the procedure that tried to save has finished.
class SaveFailureNotice {
public:
    SaveFailureNotice(Prompts& prompts, std::string appTitle);
    ~SaveFailureNotice();
    SaveFailureNotice(const SaveFailureNotice&) = delete;
    SaveFailureNotice& operator=(const SaveFailureNotice&) = delete;

    void Install();
    bool Told() const { return told_; }

    static std::string Text(const std::string& appTitle, const SaveFailure& failure);

private:
    void Tell(const SaveFailure& failure);

    Prompts& prompts_;
    std::string appTitle_;
    bool installed_ = false;
    bool told_ = false;
    SaveFailureSink previous_;
};

}  // namespace fw
