/*
 * Checks player names for the two places a name ends up: a file name and a key of the player list.
 * It also rewrites names in proper case. A typed name gets the stricter check, which reports the
 * first fault found. A name read back from the settings file only has to be usable as a file name.
 * Proper casing decodes UTF-8 to code points, changes case only for ASCII and Latin-1 letters, and
 * encodes again, carrying malformed bytes through unchanged.
 */
#include "settings/PlayerNameRules.h"

#include <string>

#include "core/Convert.h"

namespace fw {

namespace {
constexpr std::string_view kFileNameCharacters = "\\/:*?\"<>|";
constexpr std::string_view kPlayerListCharacters = "=[];";

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

bool HasAnyOf(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

bool HasControlCharacter(std::string_view text) {
    for (unsigned char c : text)
        if (IsControl(c)) return true;
    return false;
}

bool IsWordSeparator(char32_t c) { return c == U' ' || (c >= 9 && c <= 13) || c == 0; }

// UTF-8 in and out; a byte that is not part of a well-formed sequence is kept apart
// (as a lone surrogate) so that Encode gives it back unchanged.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // This is the number of continuation bytes the lead byte announces, or -1 for a byte that
        // cannot start a sequence (0x80 to 0xBF). Example: for C3 A9 the lead is 0xC3, so extra is
        // 1. The code starts as 0xC3 & 0x1F = 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
        const int extra = lead < 0x80 ? 0 : lead >= 0xF0 && lead <= 0xF7 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        bool wellFormed = extra >= 0 && i + extra < text.size() && (lead < 0xF8);
        char32_t code = extra <= 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; wellFormed && k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            wellFormed = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!wellFormed) {
            // A stray byte b is 0x80 or more here, so 0xDC00 + b falls in 0xDC80 to 0xDCFF, the
            // range Encode turns back into that single byte.
            out += static_cast<char32_t>(0xDC00 + lead);
            ++i;
            continue;
        }
        out += code;
        i += extra + 1;
    }
    return out;
}

std::string Encode(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c >= 0xDC80 && c <= 0xDCFF) {
            out += static_cast<char>(c - 0xDC00);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Latin-1 lower-case letters sit 0x20 above their capitals. 0xF7 and 0xD7 are not letters and are
// skipped, and 0xDF and 0xFF have no partner in these ranges, so case changes leave them as they
// are.
bool IsLatinLower(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7); }
bool IsLatinUpper(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }
char32_t UpperLetter(char32_t c) { return IsLatinLower(c) ? c - 0x20 : c; }
char32_t LowerLetter(char32_t c) { return IsLatinUpper(c) ? c + 0x20 : c; }
}  // namespace

TypedNameFault CheckTypedPlayerName(std::string_view name) {
    if (Trim(name).empty()) return TypedNameFault::Blank;
    // Any dot is refused here, while a name read from the file only loses a lone or doubled dot.
    // The first fault found wins, so "a.b;" reports a file-name character, not a player-list one.
    if (HasAnyOf(name, kFileNameCharacters) || HasAnyOf(name, ".") || HasControlCharacter(name))
        return TypedNameFault::FileNameCharacter;
    if (HasAnyOf(name, kPlayerListCharacters)) return TypedNameFault::PlayerListCharacter;
    if (EqualsIgnoreCase(Trim(name), "None")) return TypedNameFault::MeansNobody;
    return TypedNameFault::None;
}

bool IsSafePlayerName(std::string_view name) {
    const std::string trimmed = Trim(name);
    if (trimmed.empty() || trimmed == "." || trimmed == "..") return false;
    if (HasAnyOf(name, kFileNameCharacters) || HasControlCharacter(name)) return false;
    // This is checked on the whole name, so "a..b" is refused even though it neither trims to "."
    // nor to "..".
    return name.find("..") == std::string_view::npos;
}

std::string ProperCase(std::string_view name) {
    std::u32string letters = Decode(name);
    bool wordStart = true;
    for (char32_t& c : letters) {
        c = wordStart ? UpperLetter(c) : LowerLetter(c);
        wordStart = IsWordSeparator(c);
    }
    return Encode(letters);
}

}  // namespace fw
