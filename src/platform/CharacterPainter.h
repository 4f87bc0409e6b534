#pragma once
#include <QPointF>

#include "platform/CharacterPose.h"

class QPainter;
class QPixmap;

namespace fw {

struct CharacterLook;

// One frame of the figure: the art, then the arms, eyes and mouth the action moves.
struct CharacterFrame {
    CharacterAction action = CharacterAction::Idle;
    int frame = 0;             // counts up while an action runs
    bool mouthOpen = false;
    QPointF pointAt;           // the pointing target, in the figure's own coordinates
};

class CharacterPainter {
public:
    static void Paint(QPainter& painter, const QPixmap& art, const CharacterLook& look, const CharacterFrame& frame);

private:
    static void PaintArms(QPainter& painter, const CharacterLook& look, const CharacterFrame& frame);
    static void PaintArm(QPainter& painter, const CharacterLook& look, QPointF shoulder, QPointF hand);
    static void PaintFace(QPainter& painter, const CharacterLook& look, const CharacterFrame& frame);
    static void PaintProp(QPainter& painter, const CharacterLook& look, const CharacterFrame& frame);
};

}  // namespace fw
