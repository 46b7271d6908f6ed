// Stage 2 of a design pass: the input (cathode) Pi-network between the exciter
// (Rex) and the cathode (Rin), with the tube's input capacitance Ci part of the
// cathode-side shunt capacitance.
#pragma once

#include "passcontext.h"
#include "qstep.h"

namespace anodyne {

// Runs the chosen method (first the manual input resistance without "Calculate"):
// reactances XCi1, XCi2, XLi, components Ci1, Ci2, Li. Anything but Built::Yes
// ends the pass: a realisability test failed and the loaded Q was raised, or
// (Impedance Transformer) the stray capacitance leaves no network at all.
Built designInputNetwork(PassContext& c);

// "Check Q" of the input side, the last step of a pass: estimates the cathode-side
// Q from InR2 and InX2, sets it into the loaded-Q field (read back as fieldQ) and
// recomputes the matching efficiency Kief from it. Qil itself is left; the next
// pass reads the field.
void checkInputQ(PassContext& c);

} // namespace anodyne
