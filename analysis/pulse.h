// The harmonics of the tube's own plate current. Below class A the plate current
// is a train of cosine pulses: i(t) = Ipk (cos wt - cos phi) / (1 - cos phi) while
// |wt| < phi, zero the rest of the cycle, with phi half the conduction angle.
// Its n-th harmonic against its fundamental is alpha_n / alpha_1 (Terman):
//   alpha_1 = (phi - sin phi cos phi) / (pi (1 - cos phi))
//   alpha_n = 2 (sin n phi cos phi - n cos n phi sin phi) / (pi n (n^2 - 1) (1 - cos phi)),  n >= 2
// At 360 degrees the pulse is a whole raised cosine: no harmonics at all; at 180
// degrees the odd harmonics from the third on vanish.
#pragma once

#include <array>

namespace anodyne::analysis {

inline constexpr double kLeastConductionDegrees = 90.0;
inline constexpr double kMostConductionDegrees = 360.0;
inline constexpr double kDefaultConductionDegrees = 200.0;

// A ratio smaller than this (-160 dB) is taken as a harmonic the pulse does not hold:
// what the formula leaves there is rounding, not current.
inline constexpr double kAbsentHarmonicRatio = 1e-8;

// alpha_n / alpha_1 for the conduction angle in degrees (90 .. 360), signed: a
// negative ratio is a harmonic in antiphase with the pulse's peak. NaN outside
// the range or for n < 1.
double pulseHarmonicRatio(double conductionDegrees, int n);

// The tube's n-th harmonic current against its fundamental, in dB (negative: below
// it); NaN when the pulse holds no n-th harmonic (see pulseHolds).
double pulseHarmonicDb(double conductionDegrees, int n);

// Whether the pulse holds an n-th harmonic at all.
bool pulseHolds(double conductionDegrees, int n);

// The emitted level of a harmonic: the tank's transfer (dB against Fr, same plate
// current) plus the tube's current ratio. NaN when the pulse holds none.
double emittedDb(double tankDb, double conductionDegrees, int n);

} // namespace anodyne::analysis
