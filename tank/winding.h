// What a single-layer air coil is wound from: the form, the conductor and the pitch.
#pragma once

#include "conductor.h"

namespace anodyne::tank {

struct Winding {
    double formDiameterMm = 63.5; // the form's (or mandrel's) diameter: the inside of the winding
    Conductor conductor;
    double pitchMm = 12.7;        // centre to centre of neighbouring turns
};

// The diameter to the conductor's centre, which the coil formulas take: the form's
// diameter plus the conductor's.
double meanDiameterMm(const Winding& w);

// Sizes finite and positive, and the turns not touching (pitch at least the
// conductor's diameter).
bool windable(const Winding& w);

} // namespace anodyne::tank
