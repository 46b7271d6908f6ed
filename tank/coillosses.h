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

// Medhurst's self-capacitance of the coil (one end at ground), in pF, and the
// self-resonant frequency it gives with the coil's inductance, in MHz.
double selfCapacitancePf(const Winding& w, double turns);
double selfResonanceMHz(const Winding& w, double turns);

} // namespace anodyne::tank
