// Second routes to a single-layer coil's inductance for the tank tests, written apart
// from the library: Nagaoka's coefficient exact from complete elliptic integrals,
// Rosa's mutual-inductance term summed turn by turn from its definition (and a series
// for it between whole turns), and the
// current-sheet formula of Wheeler (1928) as a rough third opinion; a coil's parts with
// their self-capacitances and a lead solved as a network by nodal analysis; a straight
// lead's inductance written out by Grover's formula.
#pragma once

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace coilref {

inline constexpr double kMu0 = 4e-7 * std::numbers::pi;
inline constexpr double kCopperConductivity = 1.0 / 1.7241e-8; // S/m

// Nagaoka's coefficient of a current sheet of diameter D and length l, x = D/l.
inline double nagaoka(double x)
{
    const double k2 = x * x / (1.0 + x * x);
    const double k = std::sqrt(k2);
    const double kp = std::sqrt(1.0 - k2);
    const double bigK = std::comp_ellint_1(k);
    const double bigE = std::comp_ellint_2(k);
    return 4.0 / (3.0 * std::numbers::pi * kp) * (kp * kp / k2 * (bigK - bigE) + bigE - k);
}

// Rosa's B for N whole turns: the sheet's N strips of width p replaced by N filaments,
// pair by pair, through the geometric mean distances of collinear strips.
inline double rosaB(int turns)
{
    auto t = [](double u) { return u > 0.0 ? u * u * std::log(u) : 0.0; };
    double sum = 0.0;
    for (int k = 1; k < turns; ++k) {
        const double lnGOverP = 0.5 * (t(k + 1.0) + t(k - 1.0) - 2.0 * t(k)) - 1.5; // ln(GMD / p)
        sum += (turns - k) * (lnGOverP - std::log(static_cast<double>(k)));
    }
    return -2.0 / turns * sum;
}

// B for any N: Grover's asymptotic series in 1/N, extended by Knight (2010) so that it
// is zero at one turn; within 2e-8 of the sum at whole turns.
inline double rosaBSeries(double turns)
{
    if (turns <= 1.0)
        return 0.0;
    const double n = turns;
    const double ln2pi = std::log(2.0 * std::numbers::pi);
    const double c9 = -ln2pi + 1.5 + 0.33084236 + 1.0 / 120.0 - 1.0 / 504.0 + 0.0011925;
    return ln2pi - 1.5 - std::log(n) / (6.0 * n) - 0.33084236 / n - 1.0 / (120.0 * std::pow(n, 3)) +
           1.0 / (504.0 * std::pow(n, 5)) - 0.0011925 / std::pow(n, 7) + c9 / std::pow(n, 9);
}

inline double skinDepthM(double mhz)
{
    return 1.0 / std::sqrt(std::numbers::pi * mhz * 1e6 * kMu0 * kCopperConductivity);
}

// The round-wire coil: D to the conductor's centre, conductor d, pitch p (mm), at
// `mhz` (0: current spread evenly, Rosa's static model), in uH.
inline double inductanceUh(double dMm, double wireMm, double pitchMm, double turns, double mhz)
{
    const double dia = dMm * 1e-3;
    const double len = turns * pitchMm * 1e-3;
    const double sheet = kMu0 * std::numbers::pi * dia * dia * turns * turns * nagaoka(dia / len) / (4.0 * len);
    // The wire's internal inductance: all of mu0/(8 pi) per metre at direct current,
    // a skin depth's worth at radio frequency.
    const double internalShare = mhz > 0.0 ? std::fmin(1.0, 2.0 * skinDepthM(mhz) / (wireMm * 1e-3 / 2.0)) : 1.0;
    const double ks = 1.5 - internalShare / 4.0 - std::log(2.0 * pitchMm / wireMm);
    return (sheet - kMu0 * dia / 2.0 * turns * (ks + rosaBSeries(turns))) * 1e6;
}

// Wheeler: L = r^2 N^2 / (9 r + 10 l) uH with r and l in inches; about 1 % for l > 0.8 r.
inline double wheelerUh(double dMm, double turns, double lengthMm)
{
    const double r = dMm / 2.0 / 25.4;
    const double l = lengthMm / 25.4;
    return r * r * turns * turns / (9.0 * r + 10.0 * l);
}

// A straight round wire's resistance over its direct-current resistance at x = r /
// delta, exact: the internal impedance (k a / 2) J0(k a) / J1(k a), k = (1 - j) / delta,
// from the Bessel series.
inline std::complex<long double> internalImpedanceOverRdc(long double x)
{
    using C = std::complex<long double>;
    auto bessel = [](int nu, C z) {
        C term = nu == 0 ? C(1) : z / 2.0L;
        C sum = term;
        const C q = -z * z / 4.0L;
        for (int m = 1; m < 500; ++m) {
            term *= q / static_cast<long double>(m * (m + nu));
            sum += term;
            if (std::abs(term) < 1e-24L * std::abs(sum))
                break;
        }
        return sum;
    };
    const C z = C(1, -1) * x;
    return z * bessel(0, z) / (2.0L * bessel(1, z));
}

// A part of a coil in series: its inductance with its self-capacitance across it.
struct CoilPart {
    double uh = 0;
    double selfPf = 0;
};

// The inductance seen from the plate end of parts in series, the last one's far end
// to ground through a lead of `leadNh`: the admittance matrix of the nodes between
// them solved by Gaussian elimination for 1 A into the plate end; Im(Z) / w in uH.
inline double nodalSeenUh(const std::vector<CoilPart>& parts, double leadNh, double mhz)
{
    using C = std::complex<double>;
    const double w = 2.0 * std::numbers::pi * mhz * 1e6;
    const std::size_t n = parts.size() + 1; // node k is before part k; node n-1 before the lead
    std::vector<std::vector<C>> y(n, std::vector<C>(n + 1, C(0)));
    auto branch = [&](std::size_t a, std::size_t b, C admittance) {
        y[a][a] += admittance;
        y[b][b] += admittance;
        y[a][b] -= admittance;
        y[b][a] -= admittance;
    };
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const C yl = 1.0 / C(0, w * parts[k].uh * 1e-6);
        const C yc = C(0, w * parts[k].selfPf * 1e-12);
        branch(k, k + 1, yl + yc);
    }
    y[n - 1][n - 1] += leadNh > 0.0 ? 1.0 / C(0, w * leadNh * 1e-9) : C(1e12); // to ground
    y[0][n] = 1.0; // the current injected
    for (std::size_t c = 0; c < n; ++c)
        for (std::size_t r = c + 1; r < n; ++r) {
            const C f = y[r][c] / y[c][c];
            for (std::size_t k = c; k <= n; ++k)
                y[r][k] -= f * y[c][k];
        }
    std::vector<C> v(n);
    for (std::size_t r = n; r-- > 0;) {
        C sum = y[r][n];
        for (std::size_t k = r + 1; k < n; ++k)
            sum -= y[r][k] * v[k];
        v[r] = sum / y[r][r];
    }
    return v[0].imag() / w * 1e6;
}

// A straight round conductor l long of radius r far from others (Grover, "Inductance
// Calculations", 1946, eq. for a straight wire): L = 0.2 l (ln(2l/r) - 1 + s/4) nH with l
// and r in mm, s the share of the internal inductance left (1 at direct current).
inline double straightWireNh(double lengthMm, double diameterMm, double internalShare)
{
    const double r = diameterMm / 2.0;
    return 0.2 * lengthMm * (std::log(2.0 * lengthMm / r) - 1.0 + internalShare / 4.0);
}

// Rosa's exact form for a finite cylinder, (mu0 l / 2 pi) [ln(l/r + sqrt(1 + (l/r)^2)) -
// sqrt(1 + (r/l)^2) + r/l + s/4], in nH.
inline double straightCylinderNh(double lengthMm, double diameterMm, double internalShare)
{
    const double l = lengthMm;
    const double r = diameterMm / 2.0;
    return 0.2 * l *
           (std::log(l / r + std::sqrt(1.0 + l * l / (r * r))) - std::sqrt(1.0 + r * r / (l * l)) + r / l +
            internalShare / 4.0);
}

} // namespace coilref
