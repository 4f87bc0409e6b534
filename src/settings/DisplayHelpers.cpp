/*
 * Routes a numbered display area to the table view's label colours, and passes a packed volume on
 * to the sounds.
 */
#include "settings/DisplayHelpers.h"

#include "core/Sounds.h"
#include "core/TableView.h"

namespace fw {

void ApplyDisplayColor(TableView& view, std::uint32_t colour, int area) {
    switch (area) {
        case 0: view.SetTextColor(DisplayArea::Status, colour); break;
        case 1: view.SetTextColor(DisplayArea::Bet, colour); break;
        case 2: view.SetTextColor(DisplayArea::HandTotal, colour); break;
        default: break;
    }
}

void SetMidiVolume(Sounds& sounds, std::int32_t packedVolume) {
    // The bits are kept as they are: -1 gives 0xFFFF for each channel.
    sounds.SetMidiVolume(static_cast<unsigned int>(static_cast<std::uint32_t>(packedVolume)));
}

}  // namespace fw
