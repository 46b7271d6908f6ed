// Reactance and component value, both ways, in the units of the whole program:
// capacitance in pF, inductance in uH, frequency in MHz, reactance in ohms.
//
// The design pass turns reactances into components through the folded constant
// 10^6 / (2 pi); the sweeps turn components back into reactances with the
// formulas as they read, 10^6 / (2 pi C f) and 2 pi f L with pi as a double.
// The two differ only far below float resolution, and each is kept as the
// reference results were produced.
#pragma once

#include "extended.h"

namespace anodyne {

inline constexpr double kReactanceConstant = 159154.94309189534; // 10^6 / (2 pi)
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kPi = 3.141592653589793;

// The capacitance in pF whose reactance at fr is x.
inline Ext capacitanceOf(float x, float fr) { return Ext(kReactanceConstant) / (Ext(x) * fr); }
// The inductance in uH whose reactance at fr is x.
inline Ext inductanceOf(float x, float fr) { return Ext(x) / (Ext(kTwoPi) * fr); }

// The reactance of c pF at f MHz.
inline Ext capacitiveReactance(Ext c, float f) { return Ext(1.0e6) / (Ext(2.0) * kPi * c * f); }
// The reactance of l uH at f MHz.
inline Ext inductiveReactance(float l, float f) { return Ext(l) * 2.0 * kPi * f; }

} // namespace anodyne
