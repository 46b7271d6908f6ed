// Skin depth of copper: delta = sqrt(rho / (pi f mu0)), 66.1 um at 1 MHz.
// A straight round conductor of radius r at radio frequency, x = r / delta: the
// asymptotic series of the exact (Bessel) solution, R / Rdc = x/2 + 1/4 + 3/(32 x),
// never below the direct-current resistance of a solid wire. Tubing is taken as its
// outside surface: its wall is many skin depths thick (49 um at 1.8 MHz).
#include "conductor.h"

#include <cmath>
#include <numbers>

namespace anodyne::tank {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMu0 = 4e-7 * kPi; // H/m

} // namespace

double awgDiameterMm(int gauge)
{
    return 0.127 * std::pow(92.0, (36.0 - gauge) / 39.0);
}

Conductor roundWireAwg(int gauge)
{
    return {ConductorKind::RoundWire, awgDiameterMm(gauge)};
}

Conductor roundWireMm(double diameterMm)
{
    return {ConductorKind::RoundWire, diameterMm};
}

Conductor tubingMm(double outsideDiameterMm)
{
    return {ConductorKind::Tubing, outsideDiameterMm};
}

double skinDepthUm(double mhz)
{
    return std::sqrt(kCopperResistivity / (kPi * mhz * 1e6 * kMu0)) * 1e6;
}

double straightResistanceOhm(const Conductor& c, double lengthM, double mhz)
{
    const double r = c.diameterMm * 1e-3 / 2.0;
    const double direct = kCopperResistivity * lengthM / (kPi * r * r);
    const double x = r / (skinDepthUm(mhz) * 1e-6);
    const double rf = direct * (x / 2.0 + 0.25 + 3.0 / (32.0 * x));
    return c.kind == ConductorKind::RoundWire ? std::fmax(direct, rf) : rf;
}

} // namespace anodyne::tank
