#pragma once
#include <cstdint>

namespace fw {

// The mean of a stream of results and its standard error, kept in constant memory
// (Welford's updates, which stay accurate over many millions of results).
class RunningMean {
public:
    void Add(double value);

    std::int64_t Count() const { return count_; }
    double Mean() const { return mean_; }
    // The sample standard deviation over the square root of the count; 0 below two results.
    double StandardError() const;

private:
    std::int64_t count_ = 0;
    double mean_ = 0.0;
    double squares_ = 0.0;  // the sum of squared distances from the mean
};

}  // namespace fw
