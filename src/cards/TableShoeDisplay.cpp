/*
 * Forwards the ShoeDisplay calls to the table window's view and to the count view, so a cDeck
 * shows its status without knowing either.
 */
#include "cards/TableShoeDisplay.h"

#include "core/CountView.h"
#include "core/TableView.h"

namespace fw {

// The status text is always left empty.
void TableShoeDisplay::ShowDeckStatus(int percentLeft) { view_.ShowDeckStatus(percentLeft, ""); }
int TableShoeDisplay::DeckStatusBarWidth() const { return view_.DeckStatusBarWidth(); }
void TableShoeDisplay::SetShufflePointMarker(int x) { view_.SetShufflePointMarker(x); }
void TableShoeDisplay::SetCutCardVisible(bool visible) { view_.SetCutCardVisible(visible); }
void TableShoeDisplay::UpdateCurrentCount(const std::optional<std::string>& text) { count_.UpdateCurrentCount(text); }

}  // namespace fw
