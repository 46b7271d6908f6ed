// Taps on the output coil: the inductance from the plate end to a tap, with the turns
// past it left open or shorted, the tap that gives an inductance, and what the coil
// dissipates and where its unused turns resonate with the tap in use. The model is at
// the top of taps.cpp.
#pragma once

#include "winding.h"

#include <cstddef>
#include <vector>

namespace anodyne::tank {

enum class UnusedTurns { Open, Shorted };

// One coil of a chain of coils in series from the plate end.
struct ChainCoil {
    Winding winding;
    double turns = 0;
};
using CoilChain = std::vector<ChainCoil>;

double chainTurns(const CoilChain& chain);

// Where a tap `tap` turns from the plate end lies: which coil, how far into it.
struct TapPosition {
    std::size_t coil = 0;
    double turnsInCoil = 0;
};
TapPosition locateTap(const CoilChain& chain, double tap);

// The inductance from the plate end to the tap at `mhz`, in uH.
double tapInductanceUh(const CoilChain& chain, double tap, UnusedTurns unused, double mhz);

// The tap (continuous, in turns from the plate end) where the inductance is `uh`;
// NaN when the whole chain has less.
double tapForInductance(const CoilChain& chain, double uh, UnusedTurns unused, double mhz);

// The inductance the tap shows at `mhz` with each coil's self-capacitance across its
// turns in use (see taps.cpp), and the tap where that is `uh`; NaN when the chain has less.
double tapApparentUh(const CoilChain& chain, double tap, UnusedTurns unused, double mhz);
double tapForApparentInductance(const CoilChain& chain, double uh, UnusedTurns unused, double mhz);

// The coil in use at a tap, carrying `rmsAmps` at `mhz`.
struct TapLoad {
    double resistanceOhm = 0;      // series resistance at the tap, the shorted turns' share included
    double lossW = 0;              // dissipated in the whole coil
    double unloadedQ = 0;          // of the inductance at the tap with that resistance
    double surfaceLoadWPerCm2 = 0; // the highest of the conductors that carry current
    double unusedResonanceMHz = 0; // where the turns past the tap resonate; 0 when there are none
};
TapLoad tapLoad(const CoilChain& chain, double tap, UnusedTurns unused, double mhz, double rmsAmps);

} // namespace anodyne::tank
