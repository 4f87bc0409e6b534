#pragma once
#include "core/TableGame.h"

namespace fw {

class RoundEngine;

// The table's game as the other windows see it, over the round engine.
class EngineTableGame : public TableGame {
public:
    explicit EngineTableGame(RoundEngine& engine) : engine_(engine) {}

    bool HandInPlay() const override;
    void NewGame(bool skipFinishPrompt) override;
    void ReturnBetsBetweenRounds() override;

private:
    RoundEngine& engine_;
};

}  // namespace fw
