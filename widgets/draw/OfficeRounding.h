// The rounding of the Office primitives: to the nearest integer, halves
// to even, in extended precision; and truncation toward zero.
#pragma once

#include <cmath>

// rint, not nearbyint: the same result in the rounding mode the program
// keeps (to nearest), without saving and restoring the floating-point
// environment on every call, ten times slower; gradients round thousands
// of band colours and edges per paint.
inline int RoundHalfEven(long double Value) { return static_cast<int>(std::rint(Value)); }
inline int TruncateTowardZero(long double Value) { return static_cast<int>(Value); }
