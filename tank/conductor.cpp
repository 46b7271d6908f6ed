// Skin depth of copper: delta = sqrt(rho / (pi f mu0)), 66.1 um at 1 MHz.
// A straight round conductor of radius r at radio frequency, x = r / delta: the
// asymptotic series of the exact (Bessel) solution, R / Rdc = x/2 + 1/4 + 3/(32 x),
// never below the direct-current resistance of a solid wire. Tubing is taken as its
// outside surface: its wall is many skin depths thick (49 um at 1.8 MHz).
// Copper's resistivity rises 0.393 % per kelvin above 20 degC: a conductor at 75 degC
// has 22 % more, its RF resistance (as the square root) 10 % more.
// A straight round conductor's inductance (Rosa; Grover, "Inductance Calculations",
// 1946, ch. 6): L = (mu0 l / 2 pi) [ln(2l/r) - 1 + s/4] for l >> r, s the share of the
// internal inductance left (internalInductanceShare): s = 1 gives the low-frequency
// -0.75, the skin effect takes s to nearly 0 at radio frequencies (-1). In handy units
// L = 0.2 l (ln(2l/r) - 1 + s/4) nH with l and r in mm. Rosa's exact form for a
// finite cylinder differs by terms of order r/l, under 1 % for a lead 20 radii long.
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

int awgOfDiameter(double mm)
{
    for (int gauge = -3; gauge <= 40; ++gauge)
        if (std::fabs(awgDiameterMm(gauge) - mm) < 1e-6)
            return gauge;
    return kNoGauge;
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

double copperResistivity(double celsius)
{
    return kCopperResistivity * (1.0 + kCopperTemperatureCoefficient * (celsius - kCopperReferenceC));
}

double skinDepthUm(double mhz, double celsius)
{
    return std::sqrt(copperResistivity(celsius) / (kPi * mhz * 1e6 * kMu0)) * 1e6;
}

double internalInductanceShare(const Conductor& c, double mhz)
{
    if (!(mhz > 0.0))
        return 1.0;
    return std::fmin(1.0, 2.0 * skinDepthUm(mhz, c.temperatureC) * 1e-3 / (c.diameterMm / 2.0));
}

double straightInductanceNh(const Conductor& c, double lengthMm, double mhz)
{
    if (!(lengthMm > 0.0))
        return 0.0;
    const double r = c.diameterMm / 2.0;
    return 0.2 * lengthMm * (std::log(2.0 * lengthMm / r) - 1.0 + internalInductanceShare(c, mhz) / 4.0);
}

double straightResistanceOhm(const Conductor& c, double lengthM, double mhz)
{
    const double r = c.diameterMm * 1e-3 / 2.0;
    const double direct = copperResistivity(c.temperatureC) * lengthM / (kPi * r * r);
    const double x = r / (skinDepthUm(mhz, c.temperatureC) * 1e-6);
    const double rf = direct * (x / 2.0 + 0.25 + 3.0 / (32.0 * x));
    return c.kind == ConductorKind::RoundWire ? std::fmax(direct, rf) : rf;
}

} // namespace anodyne::tank
