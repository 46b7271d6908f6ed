// A SPICE deck of a finished design, for checking both Pi-networks in ngspice.
#pragma once

#include "design/designstate.h"

#include <string>

namespace anodyne::analysis {

// The circuit both networks form with their stored component values, an AC sweep
// from the lower sweep limit up to five times the design frequency, and a control
// block that prints, one "name = value" line each:
//   swr_in   SWR of the input network at Fr against Rex
//   swr_out  SWR of the output network at Fr against Re
//   att_2f   output network attenuation of the second harmonic, dB
//   att_3f   the same for the third harmonic, dB
//   p_load   W into Ra at Fr (equals Prf when the network is lossless and matched)
// Numbers are written with "." whatever the user's separator. `state` must hold a
// complete design (the state a pass that ran to its end left).
std::string netlistDeck(const DesignState& state);

} // namespace anodyne::analysis
