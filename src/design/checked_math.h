#pragma once

#include "platform/runtime_error.h"

#include <cmath>
#include <cstddef>

// Arithmetic that fails where the old runtime failed. C++ gives infinities and NaNs where that
// runtime raised its error, and the calculation's skip rule needs the error to skip the step.
namespace ruvo {

inline double checkedDivide(double a, double b)
{
    if (b == 0)
        throw platform::RuntimeError(a == 0 ? platform::RuntimeError::Overflow
                                            : platform::RuntimeError::DivisionByZero);
    const double q = a / b;
    if (!std::isfinite(q))
        throw platform::RuntimeError(platform::RuntimeError::Overflow);
    return q;
}

// Both operands single: the quotient is single and overflows beyond its range.
inline float checkedDivide(float a, float b)
{
    if (b == 0)
        throw platform::RuntimeError(a == 0 ? platform::RuntimeError::Overflow
                                            : platform::RuntimeError::DivisionByZero);
    const float q = a / b;
    if (!std::isfinite(q))
        throw platform::RuntimeError(platform::RuntimeError::Overflow);
    return q;
}

inline double checkedLog(double x)
{
    if (!(x > 0))
        throw platform::RuntimeError(platform::RuntimeError::InvalidCall);
    return std::log(x);
}

inline double checkedPow(double base, double exponent)
{
    const double v = std::pow(base, exponent);
    if (!std::isfinite(v))
        throw platform::RuntimeError(platform::RuntimeError::Overflow);
    return v;
}

// An index outside a table is an error, not undefined behaviour.
template <class Table> auto &checkedAt(Table &table, long index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        throw platform::RuntimeError(platform::RuntimeError::SubscriptOutOfRange);
    return table[static_cast<std::size_t>(index)];
}

} // namespace ruvo
