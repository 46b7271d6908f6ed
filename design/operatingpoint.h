// Stage 1 of a design pass: the operating point of the stage, and the two ways
// of arriving at the cathode input resistance with the drive levels that follow.
#pragma once

#include "passcontext.h"

namespace anodyne {

// Takes every tube and circuit entry, stores the operating point and, with
// "Calculate", ends with the automatic input resistance.
void computeOperatingPoint(PassContext& c);

// Rin from the power gain (Re / Kp), through the Rin field's own rules.
void automaticInputResistance(PassContext& c);

// Rin as the user entered it; every input method runs this first without "Calculate".
void manualInputResistance(PassContext& c);

// Drive power and RF voltages and current at the exciter and the cathode.
void computeDriveLevel(PassContext& c);

// A network's efficiency from its loaded and open Q: the share of the power that
// the coil's own loss leaves for the load.
inline float tankEfficiency(float loadedQ, std::int32_t openQ) { return toFloat(Ext(1.0) - Ext(loadedQ) / openQ); }

} // namespace anodyne
