// Stage 4 of a design pass: the output (plate) Pi-network between the plate (Re)
// and the load (Ra), with the tube's and circuit's output capacitance Ct part of
// the plate-side shunt capacitance.
#pragma once

#include "passcontext.h"
#include "qstep.h"

namespace anodyne {

// The common output values (Qoo, Qol, Koef, ReRa), then the chosen method:
// reactances XCo1, XCo2, XLo, components Co1, Co2, Lo. Anything but Built::Yes
// ends the pass, as on the input side.
Built designOutputNetwork(PassContext& c);

// "Check Q" of the output side, the last step of a pass: a new loaded-Q estimate
// from the Q its field holds and the network's reactances goes into that field
// (read back as fieldQ); Koef is recomputed from it. Qol is left.
void checkOutputQ(PassContext& c);

} // namespace anodyne
