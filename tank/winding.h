// What a single-layer air coil is wound from: the form, the conductor and the pitch.
#pragma once

#include "conductor.h"

namespace anodyne::tank {

struct Winding {
    double formDiameterMm = 63.5; // the coil's diameter to the conductor's centre
    Conductor conductor;
    double pitchMm = 12.7;        // centre to centre of neighbouring turns
};

// Sizes finite and positive, the turns not touching (pitch at least the conductor's
// diameter) and the conductor inside the coil's diameter.
bool windable(const Winding& w);

} // namespace anodyne::tank
