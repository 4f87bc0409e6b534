/*
 * Builds small Standard MIDI Files in memory for tests and writes byte vectors to disk.
 */
#include "audio/TestMidi.h"

#include <fstream>

namespace fw::test {
namespace {

// Encodes a MIDI variable-length number: 7 bits per byte, most significant group first, with the
// high bit set on every byte but the last. 480 becomes 0x83 0x60. At most four groups are kept.
void AppendVariableLength(std::vector<unsigned char>& out, std::uint32_t value) {
    unsigned char groups[4];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value && count < 4);
    while (count > 1) out.push_back(groups[--count] | 0x80);
    out.push_back(groups[0]);
}

void AppendBigEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::vector<unsigned char> PianoBeats(int beats) {
    std::vector<unsigned char> track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // 500000 us a beat
                                        0x00, 0xC0, 0x00};                          // piano
    for (int beat = 0; beat < beats; ++beat) {
        // For each beat, a note-on with zero delta is followed by a note-off 480 ticks later, so n
        // beats give a length of n * 480.
        track.insert(track.end(), {0x00, 0x90, 60, 120});
        AppendVariableLength(track, 480);
        track.insert(track.end(), {0x80, 60, 0});
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    // The header declares format 0, one track and 480 ticks a beat. The track size is filled in
    // below.
    std::vector<unsigned char> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
    AppendBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fw::test
