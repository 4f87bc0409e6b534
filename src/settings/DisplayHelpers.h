#pragma once
#include <cstdint>

namespace fw {

class Sounds;
class TableView;

// Sets the text colour of one area of the table's labels: 0 the status window, 1 the
// bet, 2 the hand total. Any other area changes nothing.
void ApplyDisplayColor(TableView& view, std::uint32_t colour, int area);

// Sets the music output's volume: low 16 bits the left channel, high 16 bits the right.
void SetMidiVolume(Sounds& sounds, std::int32_t packedVolume);

}  // namespace fw
