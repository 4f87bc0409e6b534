#pragma once
#include <QPointer>
#include <QWidget>

#include "core/TourTable.h"

namespace fw {

class RoundEngine;

// The table a tour works on: the round engine and the table window.
class EngineTourTable : public TourTable {
public:
    EngineTourTable(RoundEngine& engine, QWidget* window) : engine_(engine), window_(window) {}

    void AbandonRound() override;
    void NewGame() override;
    WindowFrame Frame() const override;

private:
    RoundEngine& engine_;
    QPointer<QWidget> window_;
};

}  // namespace fw
