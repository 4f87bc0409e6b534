#include "shell/AppServices.h"

#include <QTimer>

#include "settings/SettingsLoader.h"
#include "shell/ProductInfo.h"
#include "shell/StartupNotices.h"
#include "shell/frmMain.h"

namespace fw {

AppServices::AppServices(StartOptions startOptions)
    : options(std::move(startOptions)),
      appTitle(ProductName()),
      files(options.appFolder),
      effects(settings, files.Paths(), sounds),
      music(sounds, timers, settings, randomness, [this] { return SettingsLoader::MusicTracks(files); },
            [this] { return guide.TourActive(); }),
      characterLibrary(options.appFolder, &sounds),
      guide(settings, state, characterLibrary, Boxes(), windowGeometry),
      presenter(settings, state, messageWindow, boxes, guide, music, files.MainSettings),
      errorReporter(clipboard, boxes, guide, state),
      saveFailures(Messages(), appTitle),
      window(std::make_unique<frmMain>(state)) {
    errorReporter.SetReportFile(files.Paths().Resolve("\\Data") / "ErrorReports.txt");
    windowGeometry.SetWindow(window.get());
    boxes.SetOwner(window.get());
    messageWindow.SetOwner(window.get());
    // The start-up looks for a sound output by name only; when the device still cannot
    // be opened on the first sound, the player hears of it once, after that procedure.
    sounds.OnNoDevice([this] {
        if (!display.soundCard) return;  // already told at start-up
        QTimer::singleShot(0, window.get(), [this] { ShowNoSoundDeviceNotice(settings, Messages(), appTitle); });
    });
    cardImages.setProblemSink([this](const std::string& problem) { cardImagesProblem = problem; });
}

AppServices::~AppServices() = default;

}  // namespace fw
