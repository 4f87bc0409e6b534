#pragma once
#include <string>

#include "core/Character.h"

namespace fw {

// The characters the program can speak through, each loaded by a name from its file.
class CharacterLibrary {
public:
    virtual ~CharacterLibrary() = default;
    // Loads the character under the name; one already loaded under it stays as it is.
    // Throws AppError (file not found, bad file format) when the file cannot be used.
    virtual void Load(const std::string& name, const std::string& file) = 0;
    // A name not loaded is no error.
    virtual void Unload(const std::string& name) = 0;
    // The loaded character of that name, or nullptr.
    virtual Character* Find(const std::string& name) = 0;
    // Where the file is looked for, as the player would find it.
    virtual std::string Location(const std::string& file) const = 0;
};

}  // namespace fw
