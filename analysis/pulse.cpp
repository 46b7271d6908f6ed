#include "pulse.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace anodyne::analysis {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool inRange(double degrees)
{
    return std::isfinite(degrees) && degrees >= kLeastConductionDegrees && degrees <= kMostConductionDegrees;
}

} // namespace

double pulseHarmonicRatio(double conductionDegrees, int n)
{
    if (!inRange(conductionDegrees) || n < 1)
        return kNaN;
    if (n == 1)
        return 1.0;
    const long double phi = static_cast<long double>(conductionDegrees) / 2.0L * std::numbers::pi_v<long double> / 180.0L;
    const long double c = std::cos(phi);
    const long double s = std::sin(phi);
    const long double k = n;
    // The common factor 1 / (pi (1 - cos phi)) cancels in the ratio; 1 - cos phi > 0 for phi >= 45 degrees.
    const long double a1 = phi - s * c;
    const long double an = 2.0L * (std::sin(k * phi) * c - k * std::cos(k * phi) * s) / (k * (k * k - 1.0L));
    return static_cast<double>(an / a1);
}

bool pulseHolds(double conductionDegrees, int n)
{
    const double r = pulseHarmonicRatio(conductionDegrees, n);
    return std::isfinite(r) && std::fabs(r) >= kAbsentHarmonicRatio;
}

double pulseHarmonicDb(double conductionDegrees, int n)
{
    if (!pulseHolds(conductionDegrees, n))
        return kNaN;
    return 20.0 * std::log10(std::fabs(pulseHarmonicRatio(conductionDegrees, n)));
}

double emittedDb(double tankDb, double conductionDegrees, int n)
{
    return tankDb + pulseHarmonicDb(conductionDegrees, n);
}

} // namespace anodyne::analysis
