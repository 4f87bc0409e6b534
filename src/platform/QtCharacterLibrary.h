#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/CharacterLibrary.h"
#include "platform/QtCharacter.h"

namespace fw {

class VoiceOutput;

// Our characters, each a picture of its own under the app folder, loaded by name when
// first asked for and shown in a window of its own.
class QtCharacterLibrary : public CharacterLibrary {
public:
    QtCharacterLibrary(std::filesystem::path appFolder, VoiceOutput* voice, QtCharacter::Options options = {});
    ~QtCharacterLibrary() override;

    // Where speech is heard from now on (characters loaded later use it).
    void SetVoice(VoiceOutput* voice) { voice_ = voice; }

    void Load(const std::string& name, const std::string& file) override;
    void Unload(const std::string& name) override;
    Character* Find(const std::string& name) override;
    std::string Location(const std::string& file) const override;

    QtCharacter* FindWindow(const std::string& name);

private:
    std::filesystem::path appFolder_;
    VoiceOutput* voice_;
    QtCharacter::Options options_;
    std::map<std::string, std::unique_ptr<QtCharacter>> loaded_;
};

}  // namespace fw
