// The two Q figures of one output Pi: the program's loaded Q, Re / XC1, and the
// operating Q XL / Rv that handbook Pi tables since the mid-1990s use.
#pragma once

#include "design/designstate.h"

namespace anodyne::analysis {

struct PiQFigures {
    bool valid = false;           // false: a figure of the design is not finite and positive
    long double loadedQ = 0;      // Re / XC1, XC1 of Co1 + Ct at Fr
    long double virtualOhm = 0;   // Rv: Re with C1 across it, as a series resistance
    long double operatingQ = 0;   // XL / Rv (= Q1 + Q2 of a matched Pi)
};

PiQFigures piQFigures(const DesignState& s);

} // namespace anodyne::analysis
