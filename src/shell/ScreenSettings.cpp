/*
 * Collects display and sound facts for the start-up checks from Qt and the sound probe; a missing
 * screen leaves the facts at their defaults.
 */
#include "shell/ScreenSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "shell/SoundOutputProbe.h"

namespace fw {

DisplayFacts ScreenSettings::Query(const QWidget* window) {
    DisplayFacts facts;
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        facts.colourDepth = screen->depth();
        facts.screenWidth = screen->geometry().width();
        facts.screenHeight = screen->geometry().height();
    }
    if (const QScreen* desktop = QGuiApplication::primaryScreen())
        facts.smallFonts = std::lround(desktop->logicalDotsPerInchX()) == 96;
    facts.soundCard = SoundOutputProbe::ForThisMachine().HasSoundOutput();
    return facts;
}

}  // namespace fw
