/*
 * Animates a character by drawing over its art. The picture is laid on a 128 x 128 square, then
 * arms, eyes and mouth, then an optional prop, so each later part covers the earlier ones. The
 * action and frame counter choose arm angles, gaze, mouth shape and prop. The frame's parity makes
 * most motions swing back and forth. Pointing is the one action whose hand is aimed at a target
 * rather than set by an angle.
 */
#include "platform/CharacterPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

#include "platform/CharacterLook.h"

namespace fw {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Both hands hold the book in front of the chest.
constexpr double kReadingAngle = 35;

// Arm angles in degrees from hanging straight down; 90 is out to the side, 180 straight up.
struct ArmAngles {
    double left;
    double right;
};

// Gives +amplitude on even frames and -amplitude on odd ones, so a pose flips between two
// positions each frame.
double Swing(int frame, double amplitude) { return (frame % 2 == 0 ? 1 : -1) * amplitude; }

ArmAngles AnglesFor(const CharacterFrame& f) {
    switch (f.action) {
        // Dividing the frame by 2 and by 3 makes the two arms flip at different rates, so talking
        // looks less mechanical.
        case CharacterAction::Speaking: return {20 + Swing(f.frame / 2, 4), 24 - Swing(f.frame / 3, 6)};
        case CharacterAction::Moving: return {35 + Swing(f.frame, 12), 35 - Swing(f.frame, 12)};
        case CharacterAction::Greet: return {15, 150 + Swing(f.frame, 18)};
        case CharacterAction::Pleased: return {125 + Swing(f.frame / 2, 8), 125 + Swing(f.frame / 2, 8)};
        case CharacterAction::Explain: return {30, 85 + Swing(f.frame / 2, 10)};
        case CharacterAction::Announce: return {100, 100};
        case CharacterAction::Read: return {kReadingAngle, kReadingAngle};
        case CharacterAction::Process: return {70 + Swing(f.frame, 6), 70 - Swing(f.frame, 6)};
        case CharacterAction::Congratulate: return {160 + Swing(f.frame, 10), 160 - Swing(f.frame, 10)};
        // Idle, Pointing and LookAround land here; PaintArms then moves one hand for Pointing.
        default: return {15, 15};
    }
}

// Angle 0 hangs straight down, since y grows downwards, and the left arm mirrors to negative x.
// For example, 90 degrees and length 30 from (42, 74) put the left hand at (12, 74).
QPointF HandAt(QPointF shoulder, double degrees, double length, bool leftSide) {
    const double radians = degrees * kPi / 180.0;
    const double dx = std::sin(radians) * length * (leftSide ? -1 : 1);
    return {shoulder.x() + dx, shoulder.y() + std::cos(radians) * length};
}

QPointF Towards(QPointF from, QPointF to, double length) {
    const QPointF d = to - from;
    const double norm = std::hypot(d.x(), d.y());
    // A target on the shoulder itself has no direction, so the arm hangs straight down instead of
    // dividing by zero.
    if (norm < 1e-6) return from + QPointF(0, length);
    return from + d * (length / norm);
}
}  // namespace

void CharacterPainter::Paint(QPainter& painter, const QPixmap& art, const CharacterLook& look,
                             const CharacterFrame& frame) {
    // The antialiasing hint is set before save, so it stays on the caller's painter after restore.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    // Walking bobs the whole figure 2 pixels up and 1 down on alternate frames; the hop below
    // lifts it 3 pixels on even frames.
    if (frame.action == CharacterAction::Moving) painter.translate(0, frame.frame % 2 == 0 ? -2 : 1);
    if (frame.action == CharacterAction::Pleased || frame.action == CharacterAction::Congratulate)
        painter.translate(0, frame.frame % 2 == 0 ? -3 : 0);
    painter.drawPixmap(QRectF(0, 0, CharacterLook::kSize, CharacterLook::kSize), art, QRectF(art.rect()));
    PaintArms(painter, look, frame);
    PaintFace(painter, look, frame);
    PaintProp(painter, look, frame);
    painter.restore();
}

void CharacterPainter::PaintArms(QPainter& painter, const CharacterLook& look, const CharacterFrame& frame) {
    const ArmAngles angles = AnglesFor(frame);
    QPointF leftHand = HandAt(look.leftShoulder, angles.left, look.armLength, true);
    QPointF rightHand = HandAt(look.rightShoulder, angles.right, look.armLength, false);
    if (frame.action == CharacterAction::Pointing) {
        // The half of the figure the target lies in chooses the arm, which stretches to 1.15 times
        // its length towards the target.
        if (frame.pointAt.x() < CharacterLook::kSize / 2.0)
            leftHand = Towards(look.leftShoulder, frame.pointAt, look.armLength * 1.15);
        else
            rightHand = Towards(look.rightShoulder, frame.pointAt, look.armLength * 1.15);
    }
    PaintArm(painter, look, look.leftShoulder, leftHand);
    PaintArm(painter, look, look.rightShoulder, rightHand);
}

void CharacterPainter::PaintArm(QPainter& painter, const CharacterLook& look, QPointF shoulder, QPointF hand) {
    painter.setPen(QPen(look.limb.darker(140), look.armWidth + 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, hand);
    painter.setPen(QPen(look.limb, look.armWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, hand);
    painter.setPen(QPen(look.hand.darker(150), 1));
    painter.setBrush(look.hand);
    painter.drawEllipse(hand, look.armWidth * 0.6, look.armWidth * 0.6);
}

void CharacterPainter::PaintFace(QPainter& painter, const CharacterLook& look, const CharacterFrame& frame) {
    // Eyes: white, with the iris looking where the action looks.
    double gaze = 0;
    // Looking around shifts the irises 1.6 pixels left for four frames, then right for four.
    if (frame.action == CharacterAction::LookAround) gaze = (frame.frame / 4) % 2 == 0 ? -1.6 : 1.6;
    if (frame.action == CharacterAction::Pointing) gaze = frame.pointAt.x() < CharacterLook::kSize / 2.0 ? -1.6 : 1.6;
    // Reading overrides any gaze and lowers the irises 1.5 pixels onto the book.
    if (frame.action == CharacterAction::Read) gaze = 0;
    const double lift = frame.action == CharacterAction::Read ? 1.5 : 0;
    for (QPointF eye : {look.leftEye, look.rightEye}) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(eye, look.eyeRadius, look.eyeRadius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.iris);
        painter.drawEllipse(eye + QPointF(gaze, lift), look.eyeRadius * 0.5, look.eyeRadius * 0.5);
    }
    // Mouth: open while a syllable sounds, a smile when pleased, else a line.
    const QPointF m = look.mouth;
    const double w = look.mouthWidth / 2;
    painter.setPen(QPen(look.mouthColor, 2, Qt::SolidLine, Qt::RoundCap));
    if (frame.mouthOpen) {
        painter.setBrush(look.mouthColor);
        painter.drawEllipse(m, w * 0.8, w * 0.55);
    } else if (frame.action == CharacterAction::Pleased || frame.action == CharacterAction::Congratulate ||
               frame.action == CharacterAction::Greet) {
        // The control point lies below both ends, since y grows downwards, so the curve dips into
        // a smile as wide as the mouth.
        QPainterPath smile(m + QPointF(-w, -1));
        smile.quadTo(m + QPointF(0, w * 0.9), m + QPointF(w, -1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(smile);
    } else {
        painter.drawLine(m - QPointF(w * 0.7, 0), m + QPointF(w * 0.7, 0));
    }
}

void CharacterPainter::PaintProp(QPainter& painter, const CharacterLook& look, const CharacterFrame& frame) {
    switch (frame.action) {
        case CharacterAction::Read: {
            // An open book held in both hands.
            const QPointF centre = (HandAt(look.leftShoulder, kReadingAngle, look.armLength, true) +
                                    HandAt(look.rightShoulder, kReadingAngle, look.armLength, false)) / 2.0;
            painter.setPen(QPen(QColor(0x5a, 0x2e, 0x0e), 1.5));
            painter.setBrush(QColor(0xfa, 0xf3, 0xdc));
            painter.drawRect(QRectF(centre.x() - 18, centre.y() - 14, 17, 20));
            painter.drawRect(QRectF(centre.x() + 1, centre.y() - 14, 17, 20));
            break;
        }
        case CharacterAction::Process: {
            // A turning cog above the head.
            painter.save();
            painter.translate(CharacterLook::kSize / 2.0, 10);
            // The cog turns 30 degrees per frame. Four lines each rotated 45 degrees give eight
            // spokes, and save and restore undo the transform.
            painter.rotate(frame.frame * 30.0);
            painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 4));
            for (int spoke = 0; spoke < 4; ++spoke) {
                painter.drawLine(QPointF(-9, 0), QPointF(9, 0));
                painter.rotate(45);
            }
            painter.setBrush(QColor(0x99, 0x99, 0x99));
            painter.drawEllipse(QPointF(0, 0), 5, 5);
            painter.restore();
            break;
        }
        case CharacterAction::Congratulate: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xff, 0xd7, 0x00));
            const int phase = frame.frame % 3;
            for (int i = 0; i < 5; ++i) {
                // Five dots sit 72 degrees apart on a 54 by 44 ellipse around (64, 52), shifted 20
                // degrees per phase, with radius alternating between 3 and 2.
                const double angle = (i * 72 + phase * 20) * kPi / 180.0;
                const QPointF star(64 + std::cos(angle) * 54, 52 + std::sin(angle) * 44);
                painter.drawEllipse(star, 3 - (i + phase) % 2, 3 - (i + phase) % 2);
            }
            break;
        }
        default: break;
    }
}

}  // namespace fw
