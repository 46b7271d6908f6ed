// What a network method does when its network cannot be built with the loaded Q
// the user asked for: it raises that Q by a fixed step and ends the pass. The user
// clicks again; each failing click raises Q once more.
#pragma once

#include "passcontext.h"

#include <cstdint>
#include <optional>

namespace anodyne {

// How a network method ended.
enum class Built { Yes, QStep, Impossible };

// 0.1 on the input side, 0.5 on the output side.
inline constexpr double kInputQStep = 0.1;
inline constexpr double kOutputQStep = 0.5;

// Records the raised Q at full precision (the float q plus the double step, not
// rounded to float: a stored 3.1 gives a number just below 3.2), then stores it as
// float into `q`; the field takes it with one decimal. Returns Built::QStep.
Built raiseLoadedQ(PassContext& c, Side side);

// The W5FD methods' quick minimum-Q test is taken in whole ohms: the larger of the
// two resistances divided by the smaller, remainder dropped, less one; its square
// root must stay below the loaded Q. No value when the smaller one is 0 ohm.
inline std::optional<std::int64_t> wholeOhmRatioLessOne(std::int64_t a, std::int64_t b)
{
    const std::int64_t larger = a > b ? a : b;
    const std::int64_t smaller = a > b ? b : a;
    if (smaller == 0)
        return std::nullopt;
    return larger / smaller - 1;
}

} // namespace anodyne
