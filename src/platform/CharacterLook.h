#pragma once
#include <QColor>
#include <QPointF>
#include <string>

#include "platform/EspeakVoice.h"

namespace fw {

// What the code draws over a character's art (arms, eyes, mouth) and how it sounds.
// The art is a 128 x 128 picture of the body and head without those parts.
struct CharacterLook {
    const char* name;
    QColor limb;
    QColor hand;
    QPointF leftShoulder;
    QPointF rightShoulder;
    double armLength;
    double armWidth;
    QPointF leftEye;
    QPointF rightEye;
    double eyeRadius;
    QColor iris;
    QPointF mouth;
    double mouthWidth;
    QColor mouthColor;
    VoiceStyle voice;

    static constexpr int kSize = 128;
    // The look of a character name; nullptr for a name the program has no look for.
    static const CharacterLook* Find(const std::string& name);
};

}  // namespace fw
