/*
 * Holds the strategy charts that the shipped .SBS files are checked against, one entry per file.
 * Each chart is kept as text laid out like a printed chart, so a reader can compare it with its
 * source by eye. ShippedDataTest walks kReferenceCharts, loads the named file from the assets'
 * Data folder into a StrategyTable, turns the chart text into a second table through
 * test::TableFromChart, and compares the Hard, Soft and Pairs arrays cell by cell. Editing a chart
 * here changes what the shipped file must hold, and editing a shipped file without its chart makes
 * that test fail on the differing cells.
 */
#pragma once
#include <array>
#include <string_view>

namespace fw::test {

// The published charts the shipped strategy files must equal, as printed: rows hard 17
// down to 8, soft A-A, A-10 down to A-2, pairs AA, TT down to 22; columns 2 to 10, A.
struct ReferenceChart {
    // Name of the strategy file, relative to the assets' Data folder. The test first asserts it is
    // a regular file there, so a misspelt or renamed file stops that chart's checks before any
    // cell is compared. "Single Deck.SBS" is also the chart the drills fixture loads, and the one
    // file a separate test requires to exist.
    std::string_view file;
    // The chart as text, in three blocks headed Hard, Soft and Pairs. Each block has a header row
    // of up-cards 2 to 10 and A, then one row per player hand, and the raw string begins with a
    // line break. Cells hold H, S or a two-letter code; the drills' column tests put each code
    // under the column of its first letter, so Dh and Ds both count under D. Hard has 10 rows,
    // Soft 11 and Pairs 10, so each chart holds 310 cells.
    std::string_view chart;
};

// The five charts differ in only a few cells, which the comparison must catch. Multi Deck H17
// differs from Multi Deck S17 in hard 17, 15 and 11 against A, and in soft A-8 against 6 and A-7
// against 2. Single Deck No DAS differs from Single Deck only in pair rows 77, 66, 44, 33 and 22.
// The size 5 must match the entries, so a sixth entry needs the size raised or the initializer
// stops compiling.
inline constexpr std::array<ReferenceChart, 5> kReferenceCharts = {{
    {"Single Deck.SBS", R"(
Hard    2   3   4   5   6   7   8   9   10  A
17      S   S   S   S   S   S   S   S   S   S
16      S   S   S   S   S   H   H   H   H   H
15      S   S   S   S   S   H   H   H   H   H
14      S   S   S   S   S   H   H   H   H   H
13      S   S   S   S   S   H   H   H   H   H
12      H   H   S   S   S   H   H   H   H   H
11      Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh
10      Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
9       Dh  Dh  Dh  Dh  Dh  H   H   H   H   H
8       H   H   H   Dh  Dh  H   H   H   H   H

Soft    2   3   4   5   6   7   8   9   10  A
A-A     H   H   H   Dh  Dh  H   H   H   H   H
A-10    S   S   S   S   S   S   S   S   S   S
A-9     S   S   S   S   S   S   S   S   S   S
A-8     S   S   S   S   Ds  S   S   S   S   S
A-7     S   Ds  Ds  Ds  Ds  S   S   H   H   S
A-6     Dh  Dh  Dh  Dh  Dh  H   H   H   H   H
A-5     H   H   Dh  Dh  Dh  H   H   H   H   H
A-4     H   H   Dh  Dh  Dh  H   H   H   H   H
A-3     H   H   Dh  Dh  Dh  H   H   H   H   H
A-2     H   H   Dh  Dh  Dh  H   H   H   H   H

Pairs   2   3   4   5   6   7   8   9   10  A
AA      Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph
TT      S   S   S   S   S   S   S   S   S   S
99      Ps  Ps  Ps  Ps  Ps  S   Ps  Ps  S   S
88      Ps  Ps  Ps  Ps  Ps  Ph  Ph  Ph  Ph  Ph
77      Ps  Ps  Ps  Ps  Ps  Ph  Ph  H   S   H
66      Ph  Ph  Ps  Ps  Ps  Ph  H   H   H   H
55      Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
44      H   H   Ph  Ph  Ph  H   H   H   H   H
33      Ph  Ph  Ph  Ph  Ph  Ph  Ph  H   H   H
22      Ph  Ph  Ph  Ph  Ph  Ph  H   H   H   H
)"},
    {"Single Deck No DAS.SBS", R"(
Hard    2   3   4   5   6   7   8   9   10  A
17      S   S   S   S   S   S   S   S   S   S
16      S   S   S   S   S   H   H   H   H   H
15      S   S   S   S   S   H   H   H   H   H
14      S   S   S   S   S   H   H   H   H   H
13      S   S   S   S   S   H   H   H   H   H
12      H   H   S   S   S   H   H   H   H   H
11      Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh
10      Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
9       Dh  Dh  Dh  Dh  Dh  H   H   H   H   H
8       H   H   H   Dh  Dh  H   H   H   H   H

Soft    2   3   4   5   6   7   8   9   10  A
A-A     H   H   H   Dh  Dh  H   H   H   H   H
A-10    S   S   S   S   S   S   S   S   S   S
A-9     S   S   S   S   S   S   S   S   S   S
A-8     S   S   S   S   Ds  S   S   S   S   S
A-7     S   Ds  Ds  Ds  Ds  S   S   H   H   S
A-6     Dh  Dh  Dh  Dh  Dh  H   H   H   H   H
A-5     H   H   Dh  Dh  Dh  H   H   H   H   H
A-4     H   H   Dh  Dh  Dh  H   H   H   H   H
A-3     H   H   Dh  Dh  Dh  H   H   H   H   H
A-2     H   H   Dh  Dh  Dh  H   H   H   H   H

Pairs   2   3   4   5   6   7   8   9   10  A
AA      Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph
TT      S   S   S   S   S   S   S   S   S   S
99      Ps  Ps  Ps  Ps  Ps  S   Ps  Ps  S   S
88      Ps  Ps  Ps  Ps  Ps  Ph  Ph  Ph  Ph  Ph
77      Ps  Ps  Ps  Ps  Ps  Ph  H   H   S   H
66      Ph  Ph  Ps  Ps  Ps  H   H   H   H   H
55      Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
44      H   H   H   Dh  Dh  H   H   H   H   H
33      H   H   Ph  Ph  Ph  Ph  H   H   H   H
22      H   Ph  Ph  Ph  Ph  Ph  H   H   H   H
)"},
    {"Double Deck.SBS", R"(
Hard    2   3   4   5   6   7   8   9   10  A
17      S   S   S   S   S   S   S   S   S   S
16      S   S   S   S   S   H   H   H   H   H
15      S   S   S   S   S   H   H   H   H   H
14      S   S   S   S   S   H   H   H   H   H
13      S   S   S   S   S   H   H   H   H   H
12      H   H   S   S   S   H   H   H   H   H
11      Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh
10      Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
9       Dh  Dh  Dh  Dh  Dh  H   H   H   H   H
8       H   H   H   H   H   H   H   H   H   H

Soft    2   3   4   5   6   7   8   9   10  A
A-A     H   H   H   Dh  Dh  H   H   H   H   H
A-10    S   S   S   S   S   S   S   S   S   S
A-9     S   S   S   S   S   S   S   S   S   S
A-8     S   S   S   S   S   S   S   S   S   S
A-7     S   Ds  Ds  Ds  Ds  S   S   H   H   S
A-6     H   Dh  Dh  Dh  Dh  H   H   H   H   H
A-5     H   H   Dh  Dh  Dh  H   H   H   H   H
A-4     H   H   Dh  Dh  Dh  H   H   H   H   H
A-3     H   H   H   Dh  Dh  H   H   H   H   H
A-2     H   H   H   Dh  Dh  H   H   H   H   H

Pairs   2   3   4   5   6   7   8   9   10  A
AA      Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph
TT      S   S   S   S   S   S   S   S   S   S
99      Ps  Ps  Ps  Ps  Ps  S   Ps  Ps  S   S
88      Ps  Ps  Ps  Ps  Ps  Ph  Ph  Ph  Ph  Ph
77      Ps  Ps  Ps  Ps  Ps  Ph  Ph  H   H   H
66      Ph  Ph  Ps  Ps  Ps  Ph  H   H   H   H
55      Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
44      H   H   H   Ph  Ph  H   H   H   H   H
33      Ph  Ph  Ph  Ph  Ph  Ph  H   H   H   H
22      Ph  Ph  Ph  Ph  Ph  Ph  H   H   H   H
)"},
    {"Multi Deck S17.SBS", R"(
Hard    2   3   4   5   6   7   8   9   10  A
17      S   S   S   S   S   S   S   S   S   S
16      S   S   S   S   S   H   H   Rh  Rh  Rh
15      S   S   S   S   S   H   H   H   Rh  H
14      S   S   S   S   S   H   H   H   H   H
13      S   S   S   S   S   H   H   H   H   H
12      H   H   S   S   S   H   H   H   H   H
11      Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H
10      Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
9       H   Dh  Dh  Dh  Dh  H   H   H   H   H
8       H   H   H   H   H   H   H   H   H   H

Soft    2   3   4   5   6   7   8   9   10  A
A-A     H   H   H   H   Dh  H   H   H   H   H
A-10    S   S   S   S   S   S   S   S   S   S
A-9     S   S   S   S   S   S   S   S   S   S
A-8     S   S   S   S   S   S   S   S   S   S
A-7     S   Ds  Ds  Ds  Ds  S   S   H   H   H
A-6     H   Dh  Dh  Dh  Dh  H   H   H   H   H
A-5     H   H   Dh  Dh  Dh  H   H   H   H   H
A-4     H   H   Dh  Dh  Dh  H   H   H   H   H
A-3     H   H   H   Dh  Dh  H   H   H   H   H
A-2     H   H   H   Dh  Dh  H   H   H   H   H

Pairs   2   3   4   5   6   7   8   9   10  A
AA      Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph
TT      S   S   S   S   S   S   S   S   S   S
99      Ps  Ps  Ps  Ps  Ps  S   Ps  Ps  S   S
88      Ps  Ps  Ps  Ps  Ps  Ph  Ph  Ph  Ph  Ph
77      Ps  Ps  Ps  Ps  Ps  Ph  H   H   H   H
66      Ph  Ph  Ps  Ps  Ps  H   H   H   H   H
55      Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
44      H   H   H   Ph  Ph  H   H   H   H   H
33      Ph  Ph  Ph  Ph  Ph  Ph  H   H   H   H
22      Ph  Ph  Ph  Ph  Ph  Ph  H   H   H   H
)"},
    {"Multi Deck H17.SBS", R"(
Hard    2   3   4   5   6   7   8   9   10  A
17      S   S   S   S   S   S   S   S   S   Rs
16      S   S   S   S   S   H   H   Rh  Rh  Rh
15      S   S   S   S   S   H   H   H   Rh  Rh
14      S   S   S   S   S   H   H   H   H   H
13      S   S   S   S   S   H   H   H   H   H
12      H   H   S   S   S   H   H   H   H   H
11      Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh
10      Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
9       H   Dh  Dh  Dh  Dh  H   H   H   H   H
8       H   H   H   H   H   H   H   H   H   H

Soft    2   3   4   5   6   7   8   9   10  A
A-A     H   H   H   H   Dh  H   H   H   H   H
A-10    S   S   S   S   S   S   S   S   S   S
A-9     S   S   S   S   S   S   S   S   S   S
A-8     S   S   S   S   Ds  S   S   S   S   S
A-7     Ds  Ds  Ds  Ds  Ds  S   S   H   H   H
A-6     H   Dh  Dh  Dh  Dh  H   H   H   H   H
A-5     H   H   Dh  Dh  Dh  H   H   H   H   H
A-4     H   H   Dh  Dh  Dh  H   H   H   H   H
A-3     H   H   H   Dh  Dh  H   H   H   H   H
A-2     H   H   H   Dh  Dh  H   H   H   H   H

Pairs   2   3   4   5   6   7   8   9   10  A
AA      Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph  Ph
TT      S   S   S   S   S   S   S   S   S   S
99      Ps  Ps  Ps  Ps  Ps  S   Ps  Ps  S   S
88      Ps  Ps  Ps  Ps  Ps  Ph  Ph  Ph  Ph  Ph
77      Ps  Ps  Ps  Ps  Ps  Ph  H   H   H   H
66      Ph  Ph  Ps  Ps  Ps  H   H   H   H   H
55      Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  H   H
44      H   H   H   Ph  Ph  H   H   H   H   H
33      Ph  Ph  Ph  Ph  Ph  Ph  H   H   H   H
22      Ph  Ph  Ph  Ph  Ph  Ph  H   H   H   H
)"},
}};

}  // namespace fw::test
