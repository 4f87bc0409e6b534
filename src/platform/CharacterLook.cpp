#include "platform/CharacterLook.h"

namespace fw {

namespace {
// The wizard: a robed old man; the parrot: green wings and a beak; the robot: steel
// arms and a speaker grille; the genie: golden arms and a deep, slow voice.
const CharacterLook kLooks[] = {
    {"Wizard", QColor(0x2d, 0x3f, 0x9e), QColor(0xf1, 0xc2, 0x9a), {42, 74}, {86, 74}, 30, 11, {56, 40}, {72, 40}, 4.5,
     QColor(0x30, 0x60, 0xa0), {64, 55}, 12, QColor(0x60, 0x20, 0x20), {"en+m3", 150, 32, 40}},
    {"Parrot", QColor(0x1f, 0x9e, 0x3c), QColor(0x1f, 0x9e, 0x3c), {44, 72}, {84, 72}, 30, 14, {55, 34}, {73, 34}, 5,
     QColor(0x10, 0x10, 0x10), {64, 52}, 10, QColor(0x30, 0x30, 0x30), {"en+f4", 185, 88, 80}},
    {"Robot", QColor(0x8a, 0x92, 0x9c), QColor(0x5c, 0x63, 0x6b), {38, 76}, {90, 76}, 30, 9, {54, 38}, {74, 38}, 6,
     QColor(0xff, 0x40, 0x20), {64, 54}, 16, QColor(0x20, 0xd0, 0xff), {"en+robosoft", 160, 45, 10}},
    {"Genie", QColor(0xd9, 0xa4, 0x41), QColor(0xd9, 0xa4, 0x41), {40, 70}, {88, 70}, 32, 12, {56, 38}, {72, 38}, 4.5,
     QColor(0x20, 0x20, 0x60), {64, 53}, 12, QColor(0x50, 0x10, 0x30), {"en+m7", 140, 22, 60}},
};
}  // namespace

const CharacterLook* CharacterLook::Find(const std::string& name) {
    for (const CharacterLook& look : kLooks)
        if (name == look.name) return &look;
    return nullptr;
}

}  // namespace fw
