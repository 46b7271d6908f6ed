// A coil's RF resistance, unloaded Q, self-capacitance and self-resonance, from the
// conductor (conductor.h) and Medhurst's measurements. The model is at the top of coillosses.cpp.
#pragma once

#include "winding.h"

namespace anodyne::tank {

// Medhurst's proximity factor: the coil's RF resistance over that of its conductor
// stretched straight, from his table against winding length / diameter and
// conductor diameter / pitch.
double proximityFactor(double lengthOverDiameter, double diameterOverPitch);

// The coil of `turns` turns at `mhz`: RF series resistance and unloaded Q (an upper
// bound: the lossless surroundings of an open bench).
double coilResistanceOhm(const Winding& w, double turns, double mhz);
double unloadedQ(const Winding& w, double turns, double mhz);

// Medhurst's self-capacitance per cm of the coil's diameter, in pF/cm, against
// winding length / diameter: his table within 0.1 .. 50, his fitted formula beyond.
double medhurstPfPerCm(double lengthOverDiameter);

// Medhurst's self-capacitance of the coil (one end at ground), in pF, and the
// self-resonant frequency it gives with the coil's inductance, in MHz.
double selfCapacitancePf(const Winding& w, double turns);
double selfResonanceMHz(const Winding& w, double turns);

// The inductance `uh` with `selfPf` across it as its terminals show it at `mhz`,
// L / (1 - w^2 L C); infinite at and past the resonance.
double apparentInductanceUh(double uh, double selfPf, double mhz);
// The same for the coil of `turns` turns with its own self-capacitance.
double apparentInductanceUh(const Winding& w, double turns, double mhz);

// The turns (continuous) whose apparent inductance at `mhz` is `uh`; NaN when the
// winding or the inductance is not usable.
double turnsForApparentInductance(const Winding& w, double uh, double mhz);

} // namespace anodyne::tank
