#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fw::test {

// A small Standard MIDI File: one track at 120 beats a minute and 480 ticks a beat,
// a piano playing one loud quarter note per beat for the given number of beats.
std::vector<unsigned char> PianoBeats(int beats);

// Writes bytes to a file.
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace fw::test
