// Comparing a float result with a decimal the way it is stated: exactly the float nearest to
// the decimal, or within a number of units in the last place where the decimal is rounded.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

inline std::int64_t OrderedBits(float f) {
    std::int32_t n;
    std::memcpy(&n, &f, sizeof n);
    return n < 0 ? -std::int64_t(n & 0x7fffffff) : std::int64_t(n);
}

// Distance in units in the last place between two floats.
inline std::int64_t UlpDistance(float a, float b) {
    return std::llabs(OrderedBits(a) - OrderedBits(b));
}

inline ::testing::AssertionResult WithinUlps(float fActual, double dStated, int nUlps) {
    const float fNearest = static_cast<float>(dStated);
    const std::int64_t nDistance = UlpDistance(fActual, fNearest);
    if (nDistance <= nUlps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(fActual) << " is " << nDistance << " ulps from " << dStated;
}
