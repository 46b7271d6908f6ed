// The band each complete design pass proposes for the next SWR sweeps, centred on
// Fr: a tenth of the loaded-Q bandwidth for the broad input network, half of it
// for the sharper output network.
#pragma once

#include "designstate.h"
#include "results.h"

namespace anodyne {

// The proposal's limits of one side, as stored.
struct SweepLimits {
    float lo = 0; // MHz
    float hi = 0;
};

// Stores the side's band, its half and the limits of its next sweep (unrounded,
// even outside the limit fields' range) and returns the limits.
SweepLimits proposeSweepBand(Side side, DesignState& s);

} // namespace anodyne
