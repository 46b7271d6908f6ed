// The inductance of a single-layer air coil, its turns for a given inductance, its
// length and its conductor's length. The model is written down at the top of coil.cpp.
#pragma once

#include "winding.h"

#include <cmath>
#include <limits>

namespace anodyne::tank {

// The `mhz` argument of the inductance functions: the current spread evenly over the
// conductor's section, as in Rosa's static formulas (no skin effect).
inline constexpr double kUniformCurrent = 0.0;

// Nagaoka's coefficient of a current sheet, by Lundin's approximation (3 ppm).
double nagaokaCoefficient(double diameterOverLength);

// Rosa's corrections from a current sheet to round conductors: ks for each turn's own
// inductance (at `mhz`, see coil.cpp), km for the mutual inductance between turns.
double rosaSelfCorrection(const Winding& w, double mhz);
double rosaMutualCorrection(double turns);

// The current sheet of `turns` turns over turns x pitch, in uH.
double sheetInductanceUh(const Winding& w, double turns);

// The coil of `turns` turns (continuous) at `mhz`, in uH.
double inductanceUh(const Winding& w, double turns, double mhz);

// The turns (continuous) that give `uh` at `mhz`; NaN when no coil up to a million
// turns does, or the winding or the inductance is not usable.
double turnsForInductance(const Winding& w, double uh, double mhz);

// The turns (continuous) at which `inductanceAt(turns)` of winding `w` reaches `uh`,
// by bisection: the inductance must cross each positive value once as the turns grow
// from zero. NaN when no coil up to a million turns does, or `w` or `uh` is not usable.
template <typename InductanceAt> double turnsReaching(const Winding& w, double uh, InductanceAt inductanceAt)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    if (!windable(w) || !(uh > 0.0) || !std::isfinite(uh))
        return nan;
    double lo = 0.0;
    double hi = 1.0;
    while (inductanceAt(hi) < uh) {
        lo = hi;
        hi *= 2.0;
        if (hi > 1e6)
            return nan;
    }
    for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
        const double mid = (lo + hi) / 2.0;
        (inductanceAt(mid) < uh ? lo : hi) = mid;
    }
    return (lo + hi) / 2.0;
}

// Winding length turns x pitch, and the conductor along the helix (leads not included).
double windingLengthMm(const Winding& w, double turns);
double conductorLengthM(const Winding& w, double turns);

} // namespace anodyne::tank
