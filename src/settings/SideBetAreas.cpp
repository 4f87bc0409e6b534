/*
 * Maps the house rules' Sidebet number onto the table view's two side-bet areas, so that at most
 * one of them is shown.
 */
#include "settings/SideBetAreas.h"

#include "core/TableView.h"
#include "settings/TableSettings.h"

namespace fw {

void ShowSideBetAreas(const TableSettings& settings, TableView& view) {
    switch (settings.Sidebet) {
        case 1:
            view.SetSideBetAreaVisible(SideBetArea::SuperSevens, false);
            view.SetSideBetAreaVisible(SideBetArea::OverUnder, false);
            break;
        case 2:
            view.SetSideBetAreaVisible(SideBetArea::SuperSevens, true);
            view.SetSideBetAreaVisible(SideBetArea::OverUnder, false);
            view.BringSideBetAreaToFront(SideBetArea::SuperSevens);
            break;
        case 3:
            view.SetSideBetAreaVisible(SideBetArea::SuperSevens, false);
            view.SetSideBetAreaVisible(SideBetArea::OverUnder, true);
            view.BringSideBetAreaToFront(SideBetArea::OverUnder);
            break;
        // Any other value, 0 included, changes nothing, and both areas keep whatever visibility
        // they had before.
        default:
            break;
    }
}

}  // namespace fw
