// The model of a coil's losses and self-resonance.
//
// The straight conductor's RF resistance and the skin depth: conductor.cpp.
// In the coil, the neighbouring turns crowd the current: R_coil = Phi x R_straight,
// with Medhurst's proximity factor Phi, measured in the skin-effect limit
// (R. G. Medhurst, "H.F. resistance and self-capacitance of single-layer solenoids",
// Wireless Engineer 24 (1947) 35-43 and 80-92; his table of Phi against l/D and d/p,
// interpolated linearly, and in D/l between l/D = 10 and the infinitely long coil).
// Self-capacitance, one end of the coil at ground: Medhurst's table of C/D in pF per cm
// of diameter against l/D from 0.1 to 50 (the same paper, Table A; measured within
// some 5 %), interpolated linearly within it. Outside the table his fitted formula
// C/D = 0.1126 l/D + 0.08 + 0.27 sqrt(D/l), scaled to meet the table's end value so
// that the two join without a step. The fit alone falls 5-8 % below the table for
// l/D 2.5 to 5. D is the diameter to the conductor's centre. The self-resonance is
// f = 1 / (2 pi sqrt(L C)).
// Apparent inductance: below the self-resonance the coil behaves as L with Cself
// across it, so at f its terminals show L' = L / (1 - (2 pi f)^2 L Cself), the figure
// a bridge measures and the network sees; at and past the self-resonance the coil is
// no inductor (taken as infinite, beyond any tap wanted).
// The unloaded Q = 2 pi f L / R is that of a coil in free space with clean copper at
// the conductor's temperature (free-air Q): a coil in a cabinet, near the band switch,
// the capacitors and the walls, reaches less.
#include "coillosses.h"

#include "coil.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace anodyne::tank {
namespace {

constexpr double kPi = std::numbers::pi;

// Medhurst's table: a row per conductor diameter / pitch 0, 0.1 .. 1.0, a column per
// winding length / diameter below.
constexpr double kEndless = std::numeric_limits<double>::infinity();
constexpr std::array<double, 12> kLengthOverDiameter{0, 0.2, 0.4, 0.6, 0.8, 1, 2, 4, 6, 8, 10, kEndless};
constexpr std::array<std::array<double, 12>, 11> kPhi{{
    {1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.000, 1.00, 1.000},
    {1.02, 1.02, 1.03, 1.03, 1.03, 1.03, 1.04, 1.04, 1.04, 1.040, 1.04, 1.050},
    {1.07, 1.08, 1.08, 1.10, 1.10, 1.10, 1.13, 1.15, 1.16, 1.165, 1.17, 1.190},
    {1.16, 1.19, 1.21, 1.22, 1.23, 1.24, 1.28, 1.32, 1.34, 1.340, 1.35, 1.395},
    {1.20, 1.29, 1.33, 1.38, 1.42, 1.45, 1.50, 1.54, 1.56, 1.570, 1.58, 1.650},
    {1.44, 1.48, 1.54, 1.60, 1.64, 1.67, 1.74, 1.78, 1.80, 1.810, 1.83, 1.930},
    {1.74, 1.77, 1.83, 1.89, 1.92, 1.94, 1.98, 2.01, 2.03, 2.080, 2.10, 2.220},
    {2.12, 2.20, 2.28, 2.38, 2.44, 2.47, 2.32, 2.27, 2.29, 2.340, 2.27, 2.510},
    {2.74, 2.83, 2.97, 3.10, 3.20, 3.17, 2.74, 2.60, 2.60, 2.620, 2.65, 2.815},
    {3.73, 3.84, 3.99, 4.11, 4.17, 4.10, 3.36, 3.05, 2.92, 2.900, 2.93, 3.110},
    {5.31, 5.45, 5.65, 5.80, 5.80, 5.55, 4.10, 3.54, 3.31, 3.200, 3.23, 3.410},
}};

// One row of the table at `lengthOverDiameter`.
double alongRow(const std::array<double, 12>& row, double lengthOverDiameter)
{
    const double x = std::fmax(0.0, lengthOverDiameter);
    constexpr std::size_t last = kLengthOverDiameter.size() - 1;
    if (x >= kLengthOverDiameter[last - 1]) {
        // Between l/D = 10 and the endless coil, linear in D/l.
        const double t = 1.0 - kLengthOverDiameter[last - 1] / x;
        return row[last - 1] + t * (row[last] - row[last - 1]);
    }
    std::size_t i = 0;
    while (x > kLengthOverDiameter[i + 1])
        ++i;
    const double t = (x - kLengthOverDiameter[i]) / (kLengthOverDiameter[i + 1] - kLengthOverDiameter[i]);
    return row[i] + t * (row[i + 1] - row[i]);
}

// Medhurst's Table A: l/D and C/D in pF/cm.
constexpr std::array<double, 33> kCapLengthOverDiameter{0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6, 0.7,
                                                         0.8, 0.9,  1.0, 1.5,  2.0, 2.5,  3.0, 3.5,  4.0, 4.5, 5.0,
                                                         6.0, 7.0,  8.0, 9.0,  10,  15,   20,  25,   30,  40,  50};
constexpr std::array<double, 33> kCapPfPerCm{0.96, 0.79, 0.70, 0.64, 0.60, 0.57, 0.54, 0.52, 0.50, 0.48, 0.47,
                                             0.46, 0.46, 0.46, 0.47, 0.50, 0.56, 0.61, 0.67, 0.72, 0.77, 0.81,
                                             0.92, 1.01, 1.12, 1.22, 1.32, 1.86, 2.36, 2.9,  3.4,  4.6,  5.8};

double medhurstFitPfPerCm(double ld)
{
    return 0.1126 * ld + 0.08 + 0.27 / std::sqrt(ld);
}

} // namespace

double medhurstPfPerCm(double lengthOverDiameter)
{
    const double x = lengthOverDiameter;
    if (!(x > 0.0) || !std::isfinite(x))
        return std::numeric_limits<double>::quiet_NaN();
    if (x <= kCapLengthOverDiameter.front())
        return kCapPfPerCm.front() * medhurstFitPfPerCm(x) / medhurstFitPfPerCm(kCapLengthOverDiameter.front());
    if (x >= kCapLengthOverDiameter.back())
        return kCapPfPerCm.back() * medhurstFitPfPerCm(x) / medhurstFitPfPerCm(kCapLengthOverDiameter.back());
    std::size_t i = 0;
    while (x > kCapLengthOverDiameter[i + 1])
        ++i;
    const double t = (x - kCapLengthOverDiameter[i]) / (kCapLengthOverDiameter[i + 1] - kCapLengthOverDiameter[i]);
    return kCapPfPerCm[i] + t * (kCapPfPerCm[i + 1] - kCapPfPerCm[i]);
}

double proximityFactor(double lengthOverDiameter, double diameterOverPitch)
{
    const double y = std::fmin(1.0, std::fmax(0.0, diameterOverPitch)) * 10.0;
    const auto i = static_cast<std::size_t>(std::fmin(9.0, std::floor(y)));
    const double lower = alongRow(kPhi[i], lengthOverDiameter);
    const double upper = alongRow(kPhi[i + 1], lengthOverDiameter);
    return lower + (y - static_cast<double>(i)) * (upper - lower);
}

double coilResistanceOhm(const Winding& w, double turns, double mhz)
{
    if (!(turns > 0.0))
        return 0.0;
    const double phi = proximityFactor(windingLengthMm(w, turns) / meanDiameterMm(w), w.conductor.diameterMm / w.pitchMm);
    return phi * straightResistanceOhm(w.conductor, conductorLengthM(w, turns), mhz);
}

double unloadedQ(const Winding& w, double turns, double mhz)
{
    return 2.0 * kPi * mhz * inductanceUh(w, turns, mhz) / coilResistanceOhm(w, turns, mhz);
}

double selfCapacitancePf(const Winding& w, double turns)
{
    if (!(turns > 0.0))
        return 0.0;
    const double dMm = meanDiameterMm(w);
    return dMm / 10.0 * medhurstPfPerCm(windingLengthMm(w, turns) / dMm);
}

double selfResonanceMHz(const Winding& w, double turns)
{
    const double c = selfCapacitancePf(w, turns) * 1e-12;
    // The inductance itself moves a little with frequency (the skin effect): start at
    // 10 MHz and settle it at the resonance.
    double mhz = 10.0;
    for (int i = 0; i < 4; ++i)
        mhz = 1.0 / (2.0 * kPi * std::sqrt(inductanceUh(w, turns, mhz) * 1e-6 * c)) / 1e6;
    return mhz;
}

double apparentInductanceUh(double uh, double selfPf, double mhz)
{
    const double w = 2.0 * kPi * mhz * 1e6;
    const double lc = w * w * uh * 1e-6 * selfPf * 1e-12;
    if (!(lc < 1.0))
        return std::numeric_limits<double>::infinity();
    return uh / (1.0 - lc);
}

double apparentInductanceUh(const Winding& w, double turns, double mhz)
{
    if (!(turns > 0.0))
        return 0.0;
    return apparentInductanceUh(inductanceUh(w, turns, mhz), selfCapacitancePf(w, turns), mhz);
}

double turnsForApparentInductance(const Winding& w, double uh, double mhz)
{
    // The apparent inductance rises with the turns (to infinity at the self-resonance):
    // one crossing of any positive value.
    return turnsReaching(w, uh, [&](double turns) { return apparentInductanceUh(w, turns, mhz); });
}

} // namespace anodyne::tank
