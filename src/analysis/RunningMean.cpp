/*
 * Updates the running mean and the squared-distance sum one result at a time, and turns them into
 * a standard error.
 */
#include "analysis/RunningMean.h"

#include <cmath>

namespace fw {

void RunningMean::Add(double value) {
    ++count_;
    const double step = value - mean_;
    mean_ += step / static_cast<double>(count_);
    squares_ += step * (value - mean_);
}

double RunningMean::StandardError() const {
    if (count_ < 2) return 0.0;
    const double n = static_cast<double>(count_);
    return std::sqrt(squares_ / (n - 1.0) / n);
}

}  // namespace fw
