// The model of a single-layer air coil.
//
// The current sheet: N turns over the length l = N x p (p the pitch) on the diameter D
// to the conductor's centre (the form's diameter, which the builder enters, plus the
// conductor's), L = mu0 pi D^2 N^2 K / (4 l), with Nagaoka's coefficient K
// by Lundin's handbook formula (Proc. IEEE 73 (1985) 1428, within 3 ppm):
//   D/l <= 1:  K = f1((D/l)^2) - 4 (D/l) / (3 pi)
//   D/l >  1:  y = l/D, K = (2y/pi) [(ln(4/y) - 1/2) f1(y^2) + f2(y^2)]
//   f1(t) = (1 + 0.383901 t + 0.017108 t^2) / (1 + 0.258952 t)
//   f2(t) = 0.093842 t + 0.002029 t^2 - 0.000801 t^3
// Round conductors: Rosa's correction (Bull. Bureau of Standards 2 (1906) 161),
//   L = L_sheet - mu0 (D/2) N (ks + km),
// km the mutual-inductance term by a fit to Rosa's table (within 1e-4 from N = 2 up),
//   km = 0.337883 (1 - 0.9754 / (N - 0.0246)) + ln N (-0.16725 / N + 0.0033 / N^2), 0 below one turn,
// and ks the self-inductance term, ks = 5/4 - ln(2p/d) as Rosa gives it. Rosa's 5/4
// holds for current spread evenly over the wire's section: it includes the wire's
// internal inductance mu0/(8 pi) per metre, which is 1/4 of the 5/4. At radio
// frequencies the current runs in a skin delta deep and the internal inductance
// falls to mu0 delta / (4 pi r) per metre (r the conductor's radius), a fraction
// 2 delta / r of the static one. So at `mhz` > 0
//   ks = 3/2 - (1/4) min(1, 2 delta / r) - ln(2p/d),
// the static 5/4 form at kUniformCurrent. On a 63.5 mm form, 6.35 mm tubing at a 12.7 mm
// pitch, the RF form gives about 4 % less inductance for the same turns than the static one.
// Tubing is taken as a solid conductor of its outside diameter (its wall is many skin
// depths thick at radio frequencies).
#include "coil.h"

#include "conductor.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace anodyne::tank {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMu0 = 4e-7 * kPi; // H/m
constexpr double kMm = 1e-3;

double f1(double t) { return (1.0 + 0.383901 * t + 0.017108 * t * t) / (1.0 + 0.258952 * t); }
double f2(double t) { return 0.093842 * t + 0.002029 * t * t - 0.000801 * t * t * t; }

} // namespace

double nagaokaCoefficient(double diameterOverLength)
{
    const double x = diameterOverLength;
    if (!(x > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    if (x <= 1.0)
        return f1(x * x) - 4.0 * x / (3.0 * kPi);
    const double y = 1.0 / x;
    return 2.0 * y / kPi * ((std::log(4.0 / y) - 0.5) * f1(y * y) + f2(y * y));
}

double rosaSelfCorrection(const Winding& w, double mhz)
{
    const double d = w.conductor.diameterMm;
    return 1.5 - internalInductanceShare(w.conductor, mhz) / 4.0 - std::log(2.0 * w.pitchMm / d);
}

double rosaMutualCorrection(double turns)
{
    const double n = turns;
    if (!(n > 1.0))
        return 0.0;
    return 0.337883 * (1.0 - 0.9754 / (n - 0.0246)) + std::log(n) * (-0.16725 / n + 0.0033 / (n * n));
}

double sheetInductanceUh(const Winding& w, double turns)
{
    if (!(turns > 0.0))
        return 0.0;
    const double dia = meanDiameterMm(w) * kMm;
    const double len = turns * w.pitchMm * kMm;
    return kMu0 * kPi * dia * dia * turns * turns * nagaokaCoefficient(dia / len) / (4.0 * len) * 1e6;
}

double inductanceUh(const Winding& w, double turns, double mhz)
{
    if (!(turns > 0.0))
        return 0.0;
    const double radius = meanDiameterMm(w) * kMm / 2.0;
    const double roundWire = kMu0 * radius * turns * (rosaSelfCorrection(w, mhz) + rosaMutualCorrection(turns)) * 1e6;
    return sheetInductanceUh(w, turns) - roundWire;
}

double turnsForInductance(const Winding& w, double uh, double mhz)
{
    // From zero turns the inductance dips a little below zero (a fraction of a turn
    // less its own correction) and then rises for good: one crossing of any positive value.
    return turnsReaching(w, uh, [&](double turns) { return inductanceUh(w, turns, mhz); });
}

double windingLengthMm(const Winding& w, double turns)
{
    return turns * w.pitchMm;
}

double conductorLengthM(const Winding& w, double turns)
{
    return turns * std::hypot(kPi * meanDiameterMm(w), w.pitchMm) * kMm;
}

} // namespace anodyne::tank
