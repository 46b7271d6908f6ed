// The model of a tapped coil.
//
// The chain: coils in series from the plate end, mounted apart or at right angles
// so that they do not couple (their mutual inductance is taken as zero). A tap n
// turns into coil k puts the coils before k whole, and the first n turns of coil k,
// between the plate and the load side.
// Turns past the tap left open carry no current: the tap's inductance is that of
// the first n turns alone, L(n). Shorted (from the tap to the chain's far end, as a
// shorting band switch does), the rest of coil k is a shorted secondary coupled to
// the turns in use: L = L(n) - M^2 / L(N - n), M = [L(N) - L(n) - L(N - n)] / 2, all
// inductances of coils of that winding at the band's frequency; the shorted turns
// carry M / L(N - n) times the tap's current. The later coils, shorted too, do not
// couple. Below one shorted turn the coil formulas no longer hold: the reduction is
// that of one shorted turn scaled by the turns shorted, so that it falls to zero with
// no turns left.
// Apparent inductance at a tap: each coil's part in use is its inductance (as above)
// with the self-capacitance of the turns in use across it (Medhurst, coillosses.cpp),
// L / (1 - w^2 L C) each, the parts in series.
// Losses: each conductor's RF resistance (coillosses.h) at its current; the surface
// load is the dissipation over the conductor's surface, for each current-carrying part.
// Unused turns: grounded at the tap through the loading capacitor (hundreds of pF)
// and open at the far end, they are a quarter-wave helix, which resonates near the
// self-resonance Medhurst measured with one end grounded; several coils in series add
// their transit times, 1/f = sum 1/f_i. Shorted, the turns are grounded at both ends:
// a half-wave helix, at about twice that frequency. Estimates within some 20 %.
#include "taps.h"

#include "coil.h"
#include "coillosses.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace anodyne::tank {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct Shorting {
    double reductionUh = 0;   // M^2 / L(N - n)
    double currentRatio = 0;  // shorted turns' current over the tap's
};

// The rest of one coil shorted, with n of its turns in use.
Shorting shorted(const Winding& w, double whole, double n, double mhz)
{
    const double rest = whole - n;
    if (!(rest > 0.0) || !(n > 0.0))
        return {};
    const double span = std::fmax(rest, 1.0);
    const double ln = inductanceUh(w, n, mhz);
    const double lr = inductanceUh(w, span, mhz);
    const double m = (inductanceUh(w, n + span, mhz) - ln - lr) / 2.0;
    const double scale = rest / span;
    return {scale * m * m / lr, m / lr};
}

double coilInductance(const Winding& w, double whole, double n, UnusedTurns unused, double mhz)
{
    const double open = inductanceUh(w, n, mhz);
    if (unused == UnusedTurns::Open)
        return open;
    return open - shorted(w, whole, n, mhz).reductionUh;
}

// The part of coil `c` in use, `n` turns, as its terminals show it at `mhz`.
double apparentPart(const ChainCoil& c, double n, UnusedTurns unused, double mhz)
{
    if (!(n > 0.0))
        return 0.0;
    return apparentInductanceUh(coilInductance(c.winding, c.turns, n, unused, mhz), selfCapacitancePf(c.winding, n), mhz);
}

} // namespace

double chainTurns(const CoilChain& chain)
{
    double total = 0;
    for (const ChainCoil& c : chain)
        total += c.turns;
    return total;
}

TapPosition locateTap(const CoilChain& chain, double tap)
{
    TapPosition p;
    double before = 0;
    for (std::size_t k = 0; k < chain.size(); ++k) {
        p = {k, tap - before};
        if (tap <= before + chain[k].turns)
            break;
        before += chain[k].turns;
    }
    return p;
}

double tapInductanceUh(const CoilChain& chain, double tap, UnusedTurns unused, double mhz)
{
    if (chain.empty())
        return kNan;
    const TapPosition p = locateTap(chain, tap);
    double uh = 0;
    for (std::size_t k = 0; k < p.coil; ++k)
        uh += inductanceUh(chain[k].winding, chain[k].turns, mhz);
    const ChainCoil& c = chain[p.coil];
    return uh + coilInductance(c.winding, c.turns, p.turnsInCoil, unused, mhz);
}

double tapForInductance(const CoilChain& chain, double uh, UnusedTurns unused, double mhz)
{
    if (!(uh > 0.0))
        return kNan;
    double before = 0;  // turns
    double reached = 0; // uH of the whole coils before
    for (const ChainCoil& c : chain) {
        const double whole = inductanceUh(c.winding, c.turns, mhz);
        if (uh <= reached + whole) {
            // From no turns the coil's inductance dips a little below zero, then rises
            // for good: one crossing of the positive value wanted.
            const double want = uh - reached;
            double lo = 0.0;
            double hi = c.turns;
            for (int i = 0; i < 200 && hi - lo > 1e-12 * c.turns; ++i) {
                const double mid = (lo + hi) / 2.0;
                (coilInductance(c.winding, c.turns, mid, unused, mhz) < want ? lo : hi) = mid;
            }
            return before + (lo + hi) / 2.0;
        }
        before += c.turns;
        reached += whole;
    }
    return kNan;
}

double tapApparentUh(const CoilChain& chain, double tap, UnusedTurns unused, double mhz)
{
    if (chain.empty())
        return kNan;
    const TapPosition p = locateTap(chain, tap);
    double uh = 0;
    for (std::size_t k = 0; k < p.coil; ++k)
        uh += apparentPart(chain[k], chain[k].turns, unused, mhz);
    return uh + apparentPart(chain[p.coil], p.turnsInCoil, unused, mhz);
}

double tapForApparentInductance(const CoilChain& chain, double uh, UnusedTurns unused, double mhz)
{
    if (!(uh > 0.0))
        return kNan;
    double before = 0;  // turns
    double reached = 0; // uH of the whole coils before
    for (const ChainCoil& c : chain) {
        const double whole = apparentPart(c, c.turns, unused, mhz);
        if (uh <= reached + whole) {
            // Rises with the turns in use, to infinity at the part's self-resonance.
            const double want = uh - reached;
            double lo = 0.0;
            double hi = c.turns;
            for (int i = 0; i < 200 && hi - lo > 1e-12 * c.turns; ++i) {
                const double mid = (lo + hi) / 2.0;
                (apparentPart(c, mid, unused, mhz) < want ? lo : hi) = mid;
            }
            return before + (lo + hi) / 2.0;
        }
        before += c.turns;
        reached += whole;
    }
    return kNan;
}

TapLoad tapLoad(const CoilChain& chain, double tap, UnusedTurns unused, double mhz, double rmsAmps)
{
    TapLoad load;
    if (chain.empty())
        return load;
    const TapPosition p = locateTap(chain, tap);
    const double i2 = rmsAmps * rmsAmps;
    double resistance = 0;
    auto carry = [&](const Winding& w, double turns, double currentRatio) {
        if (!(turns > 0.0))
            return;
        const double r = coilResistanceOhm(w, turns, mhz) * currentRatio * currentRatio;
        resistance += r;
        const double surfaceCm2 = std::numbers::pi * w.conductor.diameterMm * 0.1 * conductorLengthM(w, turns) * 100.0;
        load.surfaceLoadWPerCm2 = std::fmax(load.surfaceLoadWPerCm2, r * i2 / surfaceCm2);
    };
    for (std::size_t k = 0; k < p.coil; ++k)
        carry(chain[k].winding, chain[k].turns, 1.0);
    const ChainCoil& c = chain[p.coil];
    carry(c.winding, p.turnsInCoil, 1.0);
    // A tap at the coil's end leaves nothing shorted, whatever the rounding of the sums.
    const double rest = c.turns - p.turnsInCoil > 1e-9 ? c.turns - p.turnsInCoil : 0.0;
    if (unused == UnusedTurns::Shorted)
        carry(c.winding, rest, shorted(c.winding, c.turns, p.turnsInCoil, mhz).currentRatio);

    load.resistanceOhm = resistance;
    load.lossW = resistance * i2;
    load.unloadedQ = 2.0 * std::numbers::pi * mhz * tapInductanceUh(chain, tap, unused, mhz) / resistance;

    // The unused turns: the rest of this coil and every later one.
    double transit = 0; // sum of 1 / f_i, in 1/MHz
    if (rest > 0.0)
        transit += 1.0 / selfResonanceMHz(c.winding, rest);
    for (std::size_t k = p.coil + 1; k < chain.size(); ++k)
        if (chain[k].turns > 0.0)
            transit += 1.0 / selfResonanceMHz(chain[k].winding, chain[k].turns);
    if (transit > 0.0)
        load.unusedResonanceMHz = (unused == UnusedTurns::Shorted ? 2.0 : 1.0) / transit;
    return load;
}

} // namespace anodyne::tank
