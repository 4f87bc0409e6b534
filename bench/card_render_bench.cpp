// How much the card pictures cost: what start-up pays (nothing but a look for
// the deck file), the first card (reads the deck), the rest of the faces, and
// drawing cards already in the cache. Run by hand:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFELTWISE_BUILD_BENCH=ON
//   cmake --build build-bench --target card_render_bench
//   QT_QPA_PLATFORM=offscreen build-bench/bench/card_render_bench
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <cstdio>

#include "platform/CardCanvas.h"
#include "platform/QtCardImages.h"

namespace {

// Nanoseconds divided by a million, so the figures keep precision below one millisecond.
double Milliseconds(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

// The VmRSS text as the kernel writes it, unit included, or "?" when the file cannot be opened or
// holds no such line.
QString ResidentMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return QStringLiteral("?");
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return QString::fromLatin1(line.mid(6).trimmed());
    return QStringLiteral("?");
}

// The processor model from /proc/cpuinfo, falling back to Qt's architecture name when the file or
// the line is missing.
QString Processor() {
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (!info.open(QIODevice::ReadOnly)) return QSysInfo::currentCpuArchitecture();
    for (const QByteArray& line : info.readAll().split('\n'))
        if (line.startsWith("model name")) return QString::fromLatin1(line.mid(line.indexOf(':') + 1).trimmed());
    return QSysInfo::currentCpuArchitecture();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::printf("machine: %s, %s, %s\n", qPrintable(QSysInfo::machineHostName()), qPrintable(Processor()),
                qPrintable(QSysInfo::prettyProductName()));
    std::printf("memory before: %s\n", qPrintable(ResidentMemory()));

    QElapsedTimer timer;
    timer.start();
    fw::QtCardImages cards;
    fw::CardCanvas felt;
    // The felt must have a size before cards can be drawn on it at the positions used below.
    felt.resize(637, 437);
    // Registered before any draw, since every DrawCard call below names this surface.
    cards.registerSurface(fw::CardSurface::Felt, &felt);
    cards.setDealAnimationMs(0);
    cards.InitializeDeck();
    cards.SetCurrentBack(6);
    std::printf("start-up share (create, initialise, choose back): %.3f ms\n", Milliseconds(timer));

    timer.restart();
    // Card numbers run from 1 to 52; drawing the first one is what reads the deck file, so its
    // time is given apart.
    cards.DrawCard(fw::CardSurface::Felt, 1, 10, 10);
    std::printf("first card (reads the deck): %.3f ms\n", Milliseconds(timer));

    timer.restart();
    // Cards 2 to 52 have not been drawn yet, so each still pays for making its picture.
    for (int card = 2; card <= 52; ++card) cards.DrawCard(fw::CardSurface::Felt, card, card * 10, 10);
    std::printf("the other 51 faces, drawn fresh: %.3f ms (%.3f ms a card)\n", Milliseconds(timer),
                Milliseconds(timer) / 51);

    timer.restart();
    for (int back = 1; back <= 6; ++back) cards.DrawBack(fw::CardSurface::Felt, back, back * 80, 200);
    std::printf("six backs, drawn fresh: %.3f ms\n", Milliseconds(timer));

    const int draws = 10000;
    timer.restart();
    // i % 52 + 1 cycles through all 52 faces, every one already drawn above, so these draws come
    // from the cache.
    for (int i = 0; i < draws; ++i) cards.DrawCard(fw::CardSurface::Felt, i % 52 + 1, i % 500, 100);
    // Milliseconds times 1000 over the draw count gives microseconds per draw.
    std::printf("cached card draws: %.2f us each\n", Milliseconds(timer) * 1000 / draws);

    // How many pictures the cache now holds and their size against its limit, in KiB.
    std::printf("cache: %d pictures, %d KiB of %d KiB\n", cards.pixmaps().cachedPictures(),
                cards.pixmaps().cachedKiB(), cards.pixmaps().cacheLimitKiB());
    std::printf("memory after: %s\n", qPrintable(ResidentMemory()));
    return 0;
}
