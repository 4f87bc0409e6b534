#pragma once
#include "core/ShoeOptions.h"
#include "settings/TableSettings.h"

namespace fw {

// The shoe's options read from the table's settings as they are at each use.
class SettingsShoeOptions : public ShoeOptions {
public:
    explicit SettingsShoeOptions(const TableSettings& settings) : settings_(settings) {}

    bool CountingMode() const override { return settings_.CountingMode; }
    std::string ShufflePointText() const override { return settings_.ShufflePointText; }

private:
    const TableSettings& settings_;
};

}  // namespace fw
