#pragma once

namespace fw {

class TableView;
struct TableSettings;

// Shows the side-bet area the house rules offer (Sidebet 2 Super Sevens, 3 Over/Under)
// and hides the other; with no side bet (1) both are hidden.
void ShowSideBetAreas(const TableSettings& settings, TableView& view);

}  // namespace fw
