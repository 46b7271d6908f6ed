// The model of the tuned output network.
//
// Lossless parts. A Pi: plate node (tuning capacitor plus Ct, together C), the coil L
// in series, the load-side node (loading capacitor C2) and the load Y = G + jB. A Pi-L
// is the same Pi whose load is jX2 + Z_load, seen from its middle node.
// Tuning makes the plate see Re, purely resistive. With the load-side node's whole
// susceptance B' = B + w C2 and X = w L, the real part of the admittance into the
// coil must be 1/Re:
//   X^2 (G^2 + B'^2) - 2 X B' + 1 - Re G = 0,
// a quadratic in B' with the roots B' = (1 +- sqrt(G (Re - X^2 G))) / X. There is a
// match only for G <= Re / X^2. The + root is taken: it is the one the standard
// design lands on (at the nominal resistive load the - root needs an inductive
// load-side node whenever Re G - X^2 G^2 > 1), it gives the larger C2, so C2 >= 0
// wherever any root does, and its plate node is always capacitive (B' >= 1/X makes
// the series branch inductive). Then w C = (X (G^2 + B'^2) - B') / (Re G) and
// w C2 = B' - B. A part across the plate (a plate choke, inductive below its own
// resonance) is tuned out by the tuning capacitor: its share is added to C at each
// frequency (plateShuntPf); the choke's small loss is left out of the match.
// Over a band: at each frequency asked (both band edges and the design frequency).
// Over the loads: the disk of every load up to the SWR (every phase, every smaller
// SWR), an admittance disk. C depends on G alone: its extremes over the disk are
// those over the disk's G span. C2 = (B'(G) - B) / w falls steadily with B, so its
// extremes lie on the disk's rim: C in closed form at the ends of the G span that
// tunes, C2 over the rim's arc that tunes (loadingOnArc). Loads the coil cannot tune
// (G > Re / X^2), or that would need C2 at or below zero, narrow the SWR the ranges
// are given for (usableSwr).
// Voltages, the same Prf delivered into every load: the plate swings sqrt(2 Prf Re)
// peak whatever the load once tuned, plus the plate's DC voltage Ua on the tuning
// capacitor; the loading capacitor sees sqrt(2 Prf / G'), G' the conductance at its
// node, worst (least) over the disk.
#include "match.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace anodyne::tank {
namespace {

using Complex = std::complex<double>;
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kPico = 1e-12;

double omega(double mhz) { return 2.0 * std::numbers::pi * mhz * 1e6; }

// The + root's whole load-side susceptance; NaN beyond the match.
double loadSideSusceptance(double re, double x, double g)
{
    const double under = g * (re - x * x * g);
    return under < 0.0 ? kNan : (1.0 + std::sqrt(under)) / x;
}

double plateSusceptance(double re, double x, double g)
{
    const double b = loadSideSusceptance(re, x, g);
    return (x * (g * g + b * b) - b) / (re * g);
}

// The + root's tuned plate susceptance in closed form: with s = sqrt(G (Re - X^2 G)),
// X (G^2 + B'^2) - B' = (s + Re G) / X, so
//   w C = (1 + sqrt(Re/G - X^2) / Re) / X,
// which falls steadily with G: over any span of G its extremes are the span's ends.
double plateSusceptanceAt(double re, double x, double g)
{
    const double under = re / g - x * x;
    return under < 0.0 ? kNan : (1.0 + std::sqrt(under) / re) / x;
}

// Golden-section search for the least of f on [a, b].
double goldenMin(const std::function<double(double)>& f, double a, double b)
{
    const double k = (std::sqrt(5.0) - 1.0) / 2.0;
    double c = b - k * (b - a);
    double d = a + k * (b - a);
    double fc = f(c);
    double fd = f(d);
    for (int i = 0; i < 60 && b - a > 1e-12 * (std::fabs(a) + std::fabs(b) + 1e-30); ++i) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - k * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + k * (b - a);
            fd = f(d);
        }
    }
    return std::fmin(f((a + b) / 2.0), std::fmin(fc, fd));
}

struct Extremes {
    double least = std::numeric_limits<double>::infinity();
    double most = -std::numeric_limits<double>::infinity();
    bool any() const { return least <= most; }
    void take(double v)
    {
        least = std::fmin(least, v);
        most = std::fmax(most, v);
    }
};

// The loads of one frequency: their admittance disk, the coil's reactance and the
// largest conductance a match reaches.
struct LoadsAt {
    double w = 0;
    double x = 0;
    double gc = 0;
    double bc = 0;
    double radius = 0;
    double gLimit = 0;
    double gMin() const { return gc - radius; }
    double gMax() const { return gc + radius; }
    double gTuned() const { return std::fmin(gMax(), gLimit); } // the largest G that tunes
    bool anyTuned() const { return gMin() > 0.0 && gMin() <= gLimit; }
};

LoadsAt loadsAt(const MatchRequest& q, double mhz, double swr)
{
    LoadsAt a;
    a.w = omega(mhz);
    a.x = a.w * q.l1Uh * 1e-6;
    const AdmittanceDisk disk = loadDisk(q.raOhm, swr, a.w * q.l2Uh * 1e-6);
    a.gc = disk.centre.real();
    a.bc = disk.centre.imag();
    a.radius = disk.radius;
    a.gLimit = q.reOhm / (a.x * a.x);
    return a;
}

// The loading capacitor's whole susceptance at the load-side node, w C2 = B'(G) - B,
// over every load that tunes. For a given G it is extreme at the least and the
// greatest B, so its extremes lie on the disk's rim, on the arc with G up to the
// largest that tunes. That arc is sampled in angle over its own length (however thin
// it is), every sample that is a local extreme is refined by a golden-section search
// between its neighbours, and the arc's ends are candidates of their own.
Extremes loadingOnArc(double re, const LoadsAt& a)
{
    Extremes e;
    const double gTuned = a.gTuned();
    const auto at = [&](double theta) {
        const double g = std::fmin(a.gc + a.radius * std::cos(theta), gTuned);
        return loadSideSusceptance(re, a.x, g) - (a.bc + a.radius * std::sin(theta));
    };
    if (!(a.radius > 0.0)) {
        e.take(at(0.0));
        return e;
    }
    const double cosEnd = std::clamp((gTuned - a.gc) / a.radius, -1.0, 1.0);
    const double from = std::acos(cosEnd);
    const double to = 2.0 * std::numbers::pi - from;
    constexpr int kSamples = 512;
    const double step = (to - from) / kSamples;
    std::array<double, kSamples + 1> y{};
    for (int i = 0; i <= kSamples; ++i) {
        y[static_cast<std::size_t>(i)] = at(from + i * step);
        e.take(y[static_cast<std::size_t>(i)]);
    }
    if (!(step > 0.0))
        return e;
    for (int i = 1; i < kSamples; ++i) {
        const double here = y[static_cast<std::size_t>(i)];
        const double before = y[static_cast<std::size_t>(i - 1)];
        const double after = y[static_cast<std::size_t>(i + 1)];
        const double lo = from + (i - 1) * step;
        const double hi = from + (i + 1) * step;
        if (here <= before && here <= after)
            e.take(goldenMin(at, lo, hi));
        if (here >= before && here >= after)
            e.take(-goldenMin([&](double t) { return -at(t); }, lo, hi));
    }
    return e;
}

// Whether every load up to `swr` tunes at every frequency with the coil, and with a
// loading capacitance above zero.
MatchRanges::SwrLimit tuningLimit(const MatchRequest& q, double swr)
{
    for (const double mhz : q.mhz) {
        const LoadsAt a = loadsAt(q, mhz, swr);
        if (!(a.gMin() > 0.0) || !(a.gMax() <= a.gLimit))
            return MatchRanges::SwrLimit::NoMatch;
    }
    for (const double mhz : q.mhz)
        if (!(loadingOnArc(q.reOhm, loadsAt(q, mhz, swr)).least > 0.0))
            return MatchRanges::SwrLimit::LoadingNotPositive;
    return MatchRanges::SwrLimit::None;
}

bool everyLoadTunes(const MatchRequest& q, double swr) { return tuningLimit(q, swr) == MatchRanges::SwrLimit::None; }

// The highest SWR, a tenth at a time from 1 up to the request's, at which every load
// tunes with positive capacitances; 0 when not even the nominal load does. The loads of
// a lower SWR lie inside the disk of a higher one, so the answer is found by bisection.
double usableSwr(const MatchRequest& q)
{
    if (everyLoadTunes(q, q.swr))
        return q.swr;
    if (!everyLoadTunes(q, 1.0))
        return 0.0;
    long good = 0;
    long bad = static_cast<long>(std::ceil((q.swr - 1.0) * 10.0 - 1e-9));
    while (bad - good > 1) {
        const long mid = (good + bad) / 2;
        (everyLoadTunes(q, 1.0 + static_cast<double>(mid) / 10.0) ? good : bad) = mid;
    }
    return 1.0 + static_cast<double>(good) / 10.0;
}

} // namespace

PiSolution solvePi(double reOhm, double coilUh, Complex loadAdmittance, double mhz)
{
    const double w = omega(mhz);
    const double x = w * coilUh * 1e-6;
    const double g = loadAdmittance.real();
    const double b = loadSideSusceptance(reOhm, x, g);
    if (!(g > 0.0) || std::isnan(b))
        return {};
    return {true, plateSusceptance(reOhm, x, g) / w / kPico, (b - loadAdmittance.imag()) / w / kPico};
}

AdmittanceDisk loadDisk(double raOhm, double swr, double seriesOhm)
{
    const double rho = (swr - 1.0) / (swr + 1.0);
    const Complex zc(raOhm * (1.0 + rho * rho) / (1.0 - rho * rho), seriesOhm);
    const double rz = 2.0 * rho * raOhm / (1.0 - rho * rho);
    // Inversion maps the impedance circle (the origin outside it) onto a circle.
    const double k = std::norm(zc) - rz * rz;
    return {std::conj(zc) / k, rz / k};
}

TuningRange tuningRange(const MatchRequest& q)
{
    TuningRange t;
    Extremes plate;
    for (std::size_t k = 0; k < q.mhz.size(); ++k) {
        const LoadsAt a = loadsAt(q, q.mhz[k], q.swr);
        t.matchedEverywhere = t.matchedEverywhere && a.gMin() > 0.0 && a.gMax() <= a.gLimit;
        if (!a.anyTuned())
            continue;
        const double shunt = k < q.plateShuntPf.size() ? q.plateShuntPf[k] : 0.0;
        plate.take(plateSusceptanceAt(q.reOhm, a.x, a.gMin()) / a.w / kPico + shunt);
        plate.take(plateSusceptanceAt(q.reOhm, a.x, a.gTuned()) / a.w / kPico + shunt);
    }
    t.tuningPf = plate.any() ? CapacitorRange{plate.least - q.ctPf, plate.most - q.ctPf} : CapacitorRange{kNan, kNan};
    return t;
}

MatchRanges matchRanges(const MatchRequest& q)
{
    MatchRanges m;
    m.tuningPeakVolts = std::sqrt(2.0 * q.prfWatts * q.reOhm) + q.uaVolts;
    for (const double mhz : q.mhz) {
        const LoadsAt a = loadsAt(q, mhz, q.swr);
        m.matchedEverywhere = m.matchedEverywhere && a.gMin() > 0.0 && a.gMax() <= a.gLimit;
        if (a.anyTuned() && !(loadingOnArc(q.reOhm, a).least > 0.0))
            m.loadingPositive = false;
    }
    m.usableSwr = m.matchedEverywhere && m.loadingPositive ? q.swr : usableSwr(q);
    if (m.usableSwr < q.swr)
        m.swrLimit = tuningLimit(q, std::fmin(q.swr, m.usableSwr + 0.1));
    if (!(m.usableSwr >= 1.0)) {
        m.tuningPf = {kNan, kNan};
        m.loadingPf = {kNan, kNan};
        m.loadingPeakVolts = kNan;
        return m;
    }
    MatchRequest usable = q;
    usable.swr = m.usableSwr;
    m.tuningPf = tuningRange(usable).tuningPf;
    Extremes loading;
    for (const double mhz : q.mhz) {
        const LoadsAt a = loadsAt(usable, mhz, usable.swr);
        const Extremes l = loadingOnArc(q.reOhm, a);
        loading.take(l.least / a.w / kPico);
        loading.take(l.most / a.w / kPico);
        m.loadingPeakVolts = std::fmax(m.loadingPeakVolts, std::sqrt(2.0 * q.prfWatts / a.gMin()));
    }
    m.loadingPf = {loading.least, loading.most};
    return m;
}

double piCoilUh(double reOhm, double r2Ohm, double q, double mhz)
{
    const double ratio = reOhm / r2Ohm;
    const double room = q * q + 1.0 - ratio;
    if (!(room > 0.0))
        return kNan;
    const double xc2 = r2Ohm * std::sqrt(ratio / room);
    const double xl = (q * reOhm + reOhm * r2Ohm / xc2) / (q * q + 1.0);
    return xl / omega(mhz) * 1e6;
}

double neededLoadedQ(MatchRequest request, const std::function<double(double)>& coilAtQ, double fromQ,
                     double minimumPf)
{
    // A higher Q wants less coil; the tap, to a tenth of a turn, gives no more
    // inductance for a higher Q than for a lower one, and less inductance raises both
    // the least tuning capacitance (w C = (1 + sqrt(Re/G - X^2) / Re) / X falls with X)
    // and the largest conductance that tunes (Re / X^2). So whether a Q works only
    // changes once, from no to yes, along the Q: a bisection over the tenths finds the
    // least that works.
    const auto works = [&](long tenths) {
        request.l1Uh = coilAtQ(static_cast<double>(tenths) / 10.0);
        if (std::isnan(request.l1Uh))
            return false;
        const TuningRange t = tuningRange(request);
        return t.matchedEverywhere && t.tuningPf.minPf >= minimumPf;
    };
    long lo = static_cast<long>(std::round(fromQ * 10.0));
    long hi = static_cast<long>(kMaxNeededQ * 10.0);
    if (lo > hi || !works(hi))
        return 0.0;
    if (works(lo))
        return static_cast<double>(lo) / 10.0;
    while (hi - lo > 1) {
        const long mid = lo + (hi - lo) / 2;
        (works(mid) ? hi : lo) = mid;
    }
    return static_cast<double>(hi) / 10.0;
}

} // namespace anodyne::tank
