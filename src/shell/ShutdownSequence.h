#pragma once
#include <functional>

namespace fw {

struct AppServices;
class TableAssembly;

// Closing the table window: the question about an unfinished hand, the bet on the
// circle back to the balance, and every other window closed.
class ShutdownSequence {
public:
    ShutdownSequence(AppServices& app, TableAssembly& table, std::function<void()> closeSplash)
        : app_(app), table_(table), closeSplash_(std::move(closeSplash)) {}

    // What closing the table window asks first; false keeps the table open.
    bool Unload();
    // Releases what outlives the table window: the other windows, the splash.
    void Terminate();

private:
    AppServices& app_;
    TableAssembly& table_;
    std::function<void()> closeSplash_;
};

}  // namespace fw
