// The coil calculator: one single-layer air coil from its inductance or its turns, on
// a form of a given diameter, at a frequency. Values and kinds only; the window and
// the command line word them.
#pragma once

#include "tank.h"
#include "winding.h"

#include <cmath>

namespace anodyne::tank {

struct CoilQuestion {
    Winding winding;           // formDiameterMm is the form's: the inside of the winding
    bool byTurns = false;      // false: find the turns for inductanceUh
    double inductanceUh = 0;   // the coil's own inductance (what a meter reads far below its self-resonance)
    double turns = 0;
    double mhz = 0;            // where the coil works
    double qInPlaceFactor = kDefaultQInPlaceFactor;
    double ambientC = kDefaultAmbientC; // the copper runs kCoilTemperatureRise above it
};

enum class CoilFault {
    None,
    BadWinding,     // a size not finite and positive, or the turns touching
    BadFrequency,   // not finite and above zero
    BadInductance,  // not finite and above zero, or more than a million turns would give
    BadTurns,       // not finite and above zero, or above a million
    BadOptions,     // the Q factor outside (0, 1], the ambient outside its range
};

struct CoilFigures {
    CoilFault fault = CoilFault::None;
    double turns = 0;
    double inductanceUh = 0;       // at the frequency (its skin effect included)
    double sheetUh = 0;            // the current sheet alone
    double rosaSelf = 0;           // ks
    double rosaMutual = 0;         // km
    double windingLengthMm = 0;
    double conductorLengthM = 0;   // along the helix, leads not included
    double meanDiameterMm = 0;     // to the conductor's centre
    double selfCapacitancePf = 0;  // Medhurst, one end at ground
    double selfResonanceMHz = 0;
    double apparentUh = 0;         // L / (1 - w^2 L C); infinite at and past the self-resonance
    double resistanceOhm = 0;      // RF, free air, the copper at conductorC
    double freeAirQ = 0;
    double qInPlace = 0;
    double conductorC = 0;

    bool ok() const { return fault == CoilFault::None; }
    bool belowSelfResonance() const { return std::isfinite(apparentUh); }
};

CoilFigures calculateCoil(const CoilQuestion& q);

} // namespace anodyne::tank
