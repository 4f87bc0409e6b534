#pragma once
#include <functional>
#include <string>

#include "cards/CardCount.h"
#include "training/CountingSystem.h"
#include "training/TrainingContext.h"

namespace fw {

// What the counting-system editor does, apart from showing it: the values its scroll
// bars hold, loading and saving ".SBC" files, and switching counting mode on and off.
class CountingEditor {
public:
    // restampShoe gives every card of the table's shoe its count value from the counting
    // state; it does nothing while there is no shoe.
    CountingEditor(TrainingContext& context, CardCount& counting, std::function<void()> restampShoe);

    // The window's load: loads the system in use, or leaves every value 0 and the name
    // line "User Defined".
    void FormLoad();
    // Fills the editor's values from a file (an empty name reads every value as 0; a
    // folder switches counting off). Also the start-up load's counting hook, before
    // Use(). Failures are reported as "frmCardCounting.LoadCountingSystem".
    void LoadCountingSystem(const std::string& file);
    // Writes the editor's values to the file the player named (nothing when the name is
    // empty). Failures are reported as "frmCardCounting.SaveCountingSystem".
    void SaveCountingSystem(const std::string& file);
    // "&Use": true when counting started with the editor's values and the window closes;
    // false after telling the player that a system must be opened or saved first.
    bool Use();
    // "S&top Using": counting off, every value of the count 0.
    void StopUsing();

    // The values the scroll bars show: start count and one per card value 1 to 10.
    // Values outside a scroll bar's range are brought inside it.
    const CountingSystem& Values() const { return system_; }
    void SetStartCount(int value);
    void SetCountValue(int cardValue, int value);

    // The name line ("Name: Hi-Lo", "System: Mine", "User Defined").
    const std::string& NameLine() const { return nameLine_; }

private:
    TrainingContext& context_;
    CardCount& counting_;
    std::function<void()> restampShoe_;
    CountingSystem system_;
    std::string nameLine_ = "User Defined";
};

}  // namespace fw
