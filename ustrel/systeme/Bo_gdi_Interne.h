#pragma once
// Shared by the Bo_gdi sources only.

#include <cmath>
#include <cstdint>
#include <limits>

// Truncated toward zero; out-of-range values (a division by a vanishing sine) are held at the
// bounds of the type and a NaN gives 0, instead of an undefined conversion.
inline int32_t Tronque(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}
