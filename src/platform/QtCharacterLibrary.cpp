/*
 * Keeps the loaded characters by name. Each one is a QtCharacter built from its CharacterLook and
 * an SVG picture found under the app folder. Load builds a character at most once per name. Find
 * and FindWindow look one up. Unload stops it and leaves its deletion to the event loop.
 */
#include "platform/QtCharacterLibrary.h"

#include <QSvgRenderer>

#include "core/AppError.h"
#include "platform/CharacterLook.h"

namespace fw {

QtCharacterLibrary::QtCharacterLibrary(std::filesystem::path appFolder, VoiceOutput* voice,
                                       QtCharacter::Options options)
    : appFolder_(std::move(appFolder)), voice_(voice), options_(options) {}

QtCharacterLibrary::~QtCharacterLibrary() = default;

void QtCharacterLibrary::Load(const std::string& name, const std::string& file) {
    // A name that is already loaded is kept as it is, even if a different file is asked for.
    if (loaded_.count(name)) return;
    const CharacterLook* look = CharacterLook::Find(name);
    if (!look) throw AppError(kFileNotFound);
    const std::filesystem::path path = appFolder_ / file;
    std::error_code error;
    // The error_code overload stops the check from throwing, so any failure to read the path
    // counts as a missing file.
    if (!std::filesystem::is_regular_file(path, error)) throw AppError(kFileNotFound);
    auto art = std::make_unique<QSvgRenderer>(QString::fromStdString(path.string()));
    if (!art->isValid()) throw AppError(kInvalidFileFormat);
    loaded_[name] = std::make_unique<QtCharacter>(*look, std::move(art), voice_, options_);
}

void QtCharacterLibrary::Unload(const std::string& name) {
    auto it = loaded_.find(name);
    if (it == loaded_.end()) return;
    // A wait on it may still be on the stack: it goes once the events have run.
    QtCharacter* character = it->second.release();
    // The entry is erased first, so Find returns null for the name at once, while the object lives
    // on until deleteLater runs.
    loaded_.erase(it);
    character->Stop();
    character->deleteLater();
}

// Find and FindWindow share one lookup; Find hands the result out as the base Character.
Character* QtCharacterLibrary::Find(const std::string& name) { return FindWindow(name); }

QtCharacter* QtCharacterLibrary::FindWindow(const std::string& name) {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.get();
}

std::string QtCharacterLibrary::Location(const std::string& file) const { return (appFolder_ / file).string(); }

}  // namespace fw
