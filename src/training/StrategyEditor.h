#pragma once
#include <string>

#include "training/StrategyTable.h"
#include "training/TrainingContext.h"

namespace fw {

// What the basic-strategy editor does, apart from showing it: loading and saving
// strategy files, painting cells, and switching training mode on and off. The window
// asks the player for file names and forwards the clicks; everything else is here.
class StrategyEditor {
public:
    StrategyEditor(TrainingContext& context, StrategyTable& table);

    // The window's load: shows the strategy in use (read from its file unless the table
    // in memory came from that file), or "Name: None".
    void FormLoad();
    // Fills the table from a strategy file (an empty name fills every cell with "S";
    // a folder switches training off and leaves the table as it is) and shows the hard
    // table. Also the start-up load's strategy hook. Failures are reported as
    // "frmStrategy.LoadStrategy".
    void LoadStrategy(const std::string& file);
    // Writes the whole table to the file the player named (nothing when the name is
    // empty, a cancelled dialog). Failures are reported as "frmStrategy.SaveStrategy".
    void SaveStrategy(const std::string& file);
    // "&Use": true when training started and the window closes; false after telling the
    // player that a strategy must be opened or saved first.
    bool Use();
    // "S&top Using": training and logging off, every cell emptied.
    void StopUsing();

    // Which table is on show, its title and its row heads (1 the bottom row, 10 the top).
    void ShowTable(StrategyKind kind);
    StrategyKind Shown() const { return shown_; }
    std::string Title() const;
    std::string RowHead(int row) const;
    // A cell's caption on show: its code, or "S" when it is empty.
    std::string Caption(int cell) const;
    // A click released over a cell: the left button steps its code forward in the
    // cycle, any other backward; the new code is stored in the array on show at once.
    void ClickCell(int cell, bool leftButton);

    // The name line under the heading ("Name: Single Deck", "Name: None").
    const std::string& NameLine() const { return nameLine_; }
    // Fills the table with the strategy the exact analysis computes for the house rules
    // and deck count in use ("Name: Computed"); false when it could not be computed.
    bool FillComputed();

private:
    void ShowStrategyInMemory();
    static bool NamesAFolder(const std::string& file);

    TrainingContext& context_;
    StrategyTable& table_;
    StrategyKind shown_ = StrategyKind::Hard;
    std::string nameLine_ = "Name: User Defined";
};

}  // namespace fw
