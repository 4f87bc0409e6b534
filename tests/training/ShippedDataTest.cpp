/*
 * Checks that the data files shipped in the assets' Data folder hold the published values. Each
 * strategy file named in ReferenceCharts.h is loaded and compared cell by cell with its printed
 * chart, and each counting-system file is loaded and compared with the kSystems table. A last test
 * counts the .SBC files in the folder, so a new system file cannot ship without a row here.
 */
#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "ReferenceCharts.h"
#include "TrainingFixtures.h"
#include "settings/CIniManager.h"
#include "training/CountingSystem.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {

// Built from the FELTWISE_ASSETS macro, which the build must define for this file to compile.
const fs::path kData = fs::path(FELTWISE_ASSETS) / "Data";

CIniManager Shipped(const std::string& name) {
    CIniManager file;
    file.Init((kData / name).string());
    return file;
}

// Reports each failure with the array name and a 1-based cell number, so "Soft cell 12" points at
// element 11.
void ExpectSameCells(const StrategyTable::Cells& shipped, const StrategyTable::Cells& published, const char* array) {
    for (int cell = 1; cell <= StrategyTable::kCells; ++cell)
        EXPECT_EQ(shipped[static_cast<std::size_t>(cell - 1)], published[static_cast<std::size_t>(cell - 1)])
            << array << " cell " << cell;
}

// The published systems: values for A, 2 ... 9, T, and the start count.
struct PublishedSystem {
    const char* file;
    // Listed A first, then 2 to 9, then T. The test compares entry i with Values[i + 1], so
    // Values[0] is never checked.
    std::array<std::int16_t, 10> values;
    std::int16_t startCount;
    bool balanced;
};

const PublishedSystem kSystems[] = {
    {"Hi-Lo.SBC", {-1, 1, 1, 1, 1, 1, 0, 0, 0, -1}, 0, true},
    {"Hi-Opt I.SBC", {0, 0, 1, 1, 1, 1, 0, 0, 0, -1}, 0, true},
    {"Hi-Opt II.SBC", {0, 1, 1, 2, 2, 1, 1, 0, 0, -2}, 0, true},
    {"Omega II.SBC", {0, 1, 1, 2, 2, 2, 1, 0, -1, -2}, 0, true},
    {"Zen Count.SBC", {-1, 1, 1, 2, 2, 2, 1, 0, 0, -2}, 0, true},
    {"Ace-Five.SBC", {-1, 0, 0, 0, 1, 0, 0, 0, 0, 0}, 0, true},
    {"Uston APC.SBC", {0, 1, 2, 2, 3, 2, 2, 1, -1, -3}, 0, true},
    {"Uston Advanced Plus Minus.SBC", {-1, 0, 1, 1, 1, 1, 1, 0, 0, -1}, 0, true},
    {"Wong Halves x2.SBC", {-2, 1, 2, 2, 3, 2, 1, 0, -1, -2}, 0, true},
    {"KO 1 Deck.SBC", {-1, 1, 1, 1, 1, 1, 1, 0, 0, -1}, 0, false},
    {"KO 2 Decks.SBC", {-1, 1, 1, 1, 1, 1, 1, 0, 0, -1}, -4, false},
    {"KO 4 Decks.SBC", {-1, 1, 1, 1, 1, 1, 1, 0, 0, -1}, -12, false},
    {"KO 6 Decks.SBC", {-1, 1, 1, 1, 1, 1, 1, 0, 0, -1}, -20, false},
    {"KO 8 Decks.SBC", {-1, 1, 1, 1, 1, 1, 1, 0, 0, -1}, -28, false},
    {"Uston SS 1 Deck.SBC", {-2, 2, 2, 2, 3, 2, 1, 0, -1, -2}, -2, false},
    {"Uston SS 2 Decks.SBC", {-2, 2, 2, 2, 3, 2, 1, 0, -1, -2}, -4, false},
    {"Uston SS 4 Decks.SBC", {-2, 2, 2, 2, 3, 2, 1, 0, -1, -2}, -8, false},
    {"Uston SS 6 Decks.SBC", {-2, 2, 2, 2, 3, 2, 1, 0, -1, -2}, -12, false},
    {"Uston SS 8 Decks.SBC", {-2, 2, 2, 2, 3, 2, 1, 0, -1, -2}, -16, false},
};

}  // namespace

TEST(ShippedStrategies, EqualThePublishedChartsCellByCell) {
    for (const auto& chart : test::kReferenceCharts) {
        SCOPED_TRACE(std::string(chart.file));
        ASSERT_TRUE(fs::is_regular_file(kData / chart.file));
        StrategyTable shipped;
        shipped.Load(Shipped(std::string(chart.file)));
        const StrategyTable published = test::TableFromChart(chart.chart);
        ExpectSameCells(shipped.Hard, published.Hard, "Hard");
        ExpectSameCells(shipped.Soft, published.Soft, "Soft");
        ExpectSameCells(shipped.Pairs, published.Pairs, "Pairs");
    }
}

TEST(ShippedStrategies, IncludeTheDefaultStrategyTheSettingsLoadLooksFor) {
    EXPECT_TRUE(fs::is_regular_file(kData / "Single Deck.SBS"));
}

TEST(ShippedCountingSystems, EqualThePublishedValues) {
    for (const PublishedSystem& published : kSystems) {
        SCOPED_TRACE(published.file);
        ASSERT_TRUE(fs::is_regular_file(kData / published.file));
        CountingSystem shipped;
        // Filling every value with 99 first makes an entry that Load leaves unset show up as 99
        // rather than pass as a lucky zero.
        shipped.Values.fill(99);
        shipped.Load(Shipped(published.file));
        EXPECT_EQ(shipped.StartCount, published.startCount);
        for (int value = 1; value <= 10; ++value)
            EXPECT_EQ(shipped.Values[static_cast<std::size_t>(value)], published.values[static_cast<std::size_t>(value - 1)])
                << "card value " << value;
        // Over a 52-card deck, Hi-Lo's values total 4·(−1) + 20·1 − 16 = 0 and KO's total 4·(−1) +
        // 24·1 − 16 = 4, the two sums expected here.
        if (published.balanced) EXPECT_EQ(shipped.DeckSum(), 0);
        else EXPECT_EQ(shipped.DeckSum(), 4);
    }
}

// Only the folder's top level is scanned, so a system file placed in a subfolder is not counted.
TEST(ShippedCountingSystems, AreAllListedHere) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(kData))
        if (entry.path().extension() == ".SBC") ++files;
    EXPECT_EQ(files, static_cast<int>(std::size(kSystems)));
}
