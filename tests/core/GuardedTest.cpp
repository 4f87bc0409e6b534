/*
 * Checks Guarded, which runs a body and, when it throws, reports the failure under a label through
 * the error sink and returns a value-initialised result. Also checks GuardedStep, which returns
 * whether the body finished.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/AppError.h"
#include "core/Guarded.h"
#include "doubles/ErrorRecorder.h"

using namespace fw;

TEST(Guarded, ReportsTheLabelAndNumberAndLeavesWithAnEmptyResult) {
    test::ErrorRecorder errors;
    int after = 0;
    // The lines after the throw must not run: after stays 0 and the result is 0, not 5.
    int result = Guarded("cDeck.Deal", [&]() -> int {
        throw AppError(kFileNotFound);
        after = 1;
        return 5;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(after, 0);
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_EQ(errors.reports[0].label, "cDeck.Deal");
    EXPECT_EQ(errors.reports[0].error.number, 53);
    EXPECT_EQ(errors.reports[0].error.description, "File not found");
}

// out_of_range maps to kSubscriptOutOfRange and bad_alloc to kOutOfMemory. The GuardedStep that
// succeeds adds no report, so three reports are expected.
TEST(Guarded, MapsStandardFailuresToTheirNumbers) {
    test::ErrorRecorder errors;
    Guarded("a.B", [] { throw std::out_of_range("x"); });
    Guarded("a.C", [] { throw std::bad_alloc(); });
    EXPECT_TRUE(GuardedStep("a.D", [] {}));
    EXPECT_FALSE(GuardedStep("a.E", [] { throw AppError(kOverflow); }));
    ASSERT_EQ(errors.reports.size(), 3u);
    EXPECT_EQ(errors.reports[0].error.number, kSubscriptOutOfRange);
    EXPECT_EQ(errors.reports[1].error.number, kOutOfMemory);
    EXPECT_EQ(errors.reports[2].error.description, "Overflow");
}
