#pragma once
#include <string>
#include <string_view>

namespace fw {

// Why a name typed for a new player is refused.
enum class TypedNameFault {
    None,
    Blank,
    FileNameCharacter,  // \ / : * ? " < > | . or a control character
    PlayerListCharacter,  // = [ ] ; would break the player list in the settings file
    MeansNobody,          // "None" (in any case) stands for no player in the settings file
};

// Checks a typed name (already trimmed): a player's name is also the base name of
// their file and a key of the player list.
TypedNameFault CheckTypedPlayerName(std::string_view name);

// Whether a name read from the settings file can name a file in the data folder: not
// blank, no separator, drive colon, wildcard, control character, no "." or "..".
bool IsSafePlayerName(std::string_view name);

// First letter of every blank-separated word upper case, the rest lower case
// (ASCII and the Latin-1 letters).
std::string ProperCase(std::string_view name);

}  // namespace fw
