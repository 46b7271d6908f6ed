// The tank builder: each coil sized for the band that needs the most of it, a tap per
// band, the capacitors' ranges over each band and load, and the warnings. The physics
// is in coil.cpp, coillosses.cpp, taps.cpp and match.cpp.
#include "tank.h"

#include "coil.h"
#include "coillosses.h"
#include "partsplan.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace anodyne::tank {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

double tenth(double turns) { return std::round(turns * 10.0) / 10.0; }
bool positive(double v) { return std::isfinite(v) && v > 0.0; }
bool nonNegative(double v) { return std::isfinite(v) && v >= 0.0; }

bool usable(const TankBand& b)
{
    return positive(b.mhz) && positive(b.lowMHz) && positive(b.highMHz) && b.lowMHz <= b.highMHz &&
           positive(b.loadedQ) && positive(b.reOhm) && positive(b.raOhm) && nonNegative(b.ctPf) &&
           positive(b.l1Uh) && nonNegative(b.l2Uh) && nonNegative(b.rmOhm) && nonNegative(b.coilRmsAmps) &&
           nonNegative(b.coilPeakVolts) && nonNegative(b.uaVolts) && nonNegative(b.prfWatts);
}

bool variableUsable(const VariableCapacitor& v)
{
    return nonNegative(v.minPf) && positive(v.maxPf) && v.minPf < v.maxPf && positive(v.kv);
}

bool partsUsable(const PartsOptions& p)
{
    const PlateChoke& c = p.choke;
    const bool chokeOk = c.wound ? nonNegative(c.turns) && windable(c.winding) : nonNegative(c.uh) && positive(c.q);
    const bool resonancesOk = std::all_of(c.seriesResonancesMHz.begin(), c.seriesResonancesMHz.end(), positive);
    const Suppressor& s = p.suppressor;
    return variableUsable(p.tuning) && variableUsable(p.loading) && chokeOk && resonancesOk && nonNegative(s.nh) &&
           nonNegative(s.ohm) && positive(s.ratingW) && nonNegative(p.anodeLeadNh);
}

// A chain of coils, each sized so that its far end is the tap of one band.
struct SizedChain {
    CoilChain chain;
    std::vector<CoilRole> roles;
    std::vector<int> sizingBand;     // per coil
    std::vector<double> sizingExact; // per coil: that band's exact tap, from the chain's start
};

using Wanted = std::function<double(const TankBand&)>;

// Adds a coil of `w` after the chain so far for the band of `members` wanting the
// most inductance; nothing when the chain already has it.
void addCoil(SizedChain& sc, CoilRole role, const Winding& w, const std::vector<TankBand>& bands,
             const std::vector<int>& members, const Wanted& wanted)
{
    int pick = -1;
    for (const int i : members) {
        const TankBand& b = bands[static_cast<std::size_t>(i)];
        if (pick < 0 || wanted(b) > wanted(bands[static_cast<std::size_t>(pick)]))
            pick = i;
    }
    if (pick < 0)
        return;
    const TankBand& b = bands[static_cast<std::size_t>(pick)];
    double before = 0;
    for (const ChainCoil& c : sc.chain)
        before += inductanceUh(c.winding, c.turns, b.mhz);
    const double exact = turnsForInductance(w, wanted(b) - before, b.mhz);
    if (!(tenth(exact) > 0.0))
        return;
    sc.sizingExact.push_back(chainTurns(sc.chain) + exact);
    sc.chain.push_back({w, tenth(exact)});
    sc.roles.push_back(role);
    sc.sizingBand.push_back(pick);
}

struct Tap {
    double exact = 0;
    double turns = 0;
    double uhAtTap = 0;
    bool reached = true;
    TapPosition position;
};

Tap placeTap(const SizedChain& sc, int band, double uh, double mhz, UnusedTurns unused)
{
    Tap t;
    const double total = chainTurns(sc.chain);
    double end = 0;
    for (std::size_t k = 0; k < sc.chain.size(); ++k) {
        end += sc.chain[k].turns;
        if (sc.sizingBand[k] == band) {
            t.exact = sc.sizingExact[k];
            t.turns = end;
        }
    }
    if (t.turns == 0.0) {
        t.exact = tapForInductance(sc.chain, uh, unused, mhz);
        t.reached = !std::isnan(t.exact);
        if (!t.reached)
            t.exact = total;
        t.turns = std::min(total, tenth(t.exact));
    }
    t.uhAtTap = tapInductanceUh(sc.chain, t.turns, unused, mhz);
    t.position = locateTap(sc.chain, t.turns);
    return t;
}

CoilSummary summarise(const SizedChain& sc, std::size_t k, const std::vector<TankBand>& bands)
{
    const ChainCoil& c = sc.chain[k];
    CoilSummary s;
    s.role = sc.roles[k];
    s.winding = c.winding;
    s.turns = c.turns;
    s.lengthMm = windingLengthMm(c.winding, c.turns);
    s.conductorLengthM = conductorLengthM(c.winding, c.turns);
    s.sizedAtMHz = bands[static_cast<std::size_t>(sc.sizingBand[k])].mhz;
    s.inductanceUh = inductanceUh(c.winding, c.turns, s.sizedAtMHz);
    s.selfCapacitancePf = selfCapacitancePf(c.winding, c.turns);
    s.selfResonanceMHz = selfResonanceMHz(c.winding, c.turns);
    return s;
}

// The warnings of one tap on its chain.
void tapWarnings(TankPlan& plan, const SizedChain& sc, const Tap& t, int band, double wantedUh, double mhz,
                 UnusedTurns unused)
{
    const CoilRole role = sc.roles[t.position.coil];
    if (!t.reached)
        plan.warnings.push_back({TankWarningKind::TapBeyondCoil, band, -1, role,
                                 tapInductanceUh(sc.chain, chainTurns(sc.chain), unused, mhz), wantedUh});
    if (t.position.turnsInCoil < 1.0)
        plan.warnings.push_back({TankWarningKind::TapUnderOneTurn, band, -1, role, t.position.turnsInCoil, 1.0});
    const double rest = sc.chain[t.position.coil].turns - t.position.turnsInCoil;
    if (unused == UnusedTurns::Shorted && rest > 1e-9 && rest < 1.0)
        plan.warnings.push_back({TankWarningKind::ShortedRemainderUnderOneTurn, band, -1, role, rest, 1.0});
}

void closeTaps(TankPlan& plan, const std::vector<double>& taps, const SizedChain& sc)
{
    for (std::size_t i = 0; i < taps.size(); ++i)
        for (std::size_t j = i + 1; j < taps.size(); ++j) {
            const double apart = std::fabs(taps[i] - taps[j]);
            // Equal taps are one tap serving both bands.
            if (!std::isnan(taps[i]) && !std::isnan(taps[j]) && apart > 0.05 && apart < kTapSpacingTurns - 1e-9)
                plan.warnings.push_back({TankWarningKind::TapsClose, static_cast<int>(i), static_cast<int>(j),
                                         sc.roles[locateTap(sc.chain, taps[i]).coil], apart, kTapSpacingTurns});
        }
}

TankFault checkOptions(const std::vector<TankBand>& bands, const TankOptions& o, TankPlan& plan)
{
    if (bands.empty())
        return TankFault::NoBands;
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (!usable(bands[i])) {
            plan.faultBand = static_cast<int>(i);
            return TankFault::BadBand;
        }
    if (!(o.loadSwr >= 1.0) || !std::isfinite(o.loadSwr) || !nonNegative(o.tuningMinimumPf) ||
        !positive(o.surfaceLimitWPerCm2) || (o.highBandCoil && !positive(o.highBandFromMHz)) || !partsUsable(o.parts))
        return TankFault::BadOptions;
    const bool piL = std::any_of(bands.begin(), bands.end(), [](const TankBand& b) { return b.l2Uh > 0.0; });
    const std::pair<bool, std::pair<CoilRole, const Winding*>> inUse[] = {
        {true, {CoilRole::Main, &o.mainCoil}},
        {o.highBandCoil, {CoilRole::HighBand, &o.highBandWinding}},
        {piL, {CoilRole::Output, &o.outputCoil}},
    };
    for (const auto& [used, winding] : inUse)
        if (used && !windable(*winding.second)) {
            plan.faultRole = winding.first;
            return TankFault::BadWinding;
        }
    return TankFault::None;
}

} // namespace

TankPlan buildTank(const std::vector<TankBand>& bands, const TankOptions& o)
{
    TankPlan plan;
    plan.loadSwr = o.loadSwr;
    plan.tuningMinimumPf = o.tuningMinimumPf;
    plan.surfaceLimitWPerCm2 = o.surfaceLimitWPerCm2;
    plan.unusedTurns = o.unusedTurns;
    plan.feed = o.parts.feed;
    plan.fault = checkOptions(bands, o, plan);
    if (!plan.ok())
        return plan;

    // The plate-side chain: the high bands' coil first, then the main coil.
    std::vector<int> high;
    std::vector<int> rest;
    std::vector<int> piL;
    for (int i = 0; i < static_cast<int>(bands.size()); ++i) {
        const TankBand& b = bands[static_cast<std::size_t>(i)];
        (o.highBandCoil && b.mhz >= o.highBandFromMHz ? high : rest).push_back(i);
        if (b.l2Uh > 0.0)
            piL.push_back(i);
    }
    const Wanted l1 = [](const TankBand& b) { return b.l1Uh; };
    const Wanted l2 = [](const TankBand& b) { return b.l2Uh; };
    SizedChain plate;
    addCoil(plate, CoilRole::HighBand, o.highBandWinding, bands, high, l1);
    addCoil(plate, CoilRole::Main, o.mainCoil, bands, rest, l1);
    SizedChain output;
    addCoil(output, CoilRole::Output, o.outputCoil, bands, piL, l2);
    if (plate.chain.empty()) {
        plan.fault = TankFault::BadBand;
        return plan;
    }
    for (std::size_t k = 0; k < plate.chain.size(); ++k)
        plan.coils.push_back(summarise(plate, k, bands));
    for (std::size_t k = 0; k < output.chain.size(); ++k)
        plan.coils.push_back(summarise(output, k, bands));

    std::vector<double> plateTaps;
    std::vector<double> outputTaps;
    const double inf = std::numeric_limits<double>::infinity();
    plan.tuningPf = {inf, -inf};
    plan.loadingPf = {inf, -inf};
    for (int i = 0; i < static_cast<int>(bands.size()); ++i) {
        const TankBand& b = bands[static_cast<std::size_t>(i)];
        TankBandRow r;
        r.name = b.name;
        r.mhz = b.mhz;
        r.lowMHz = b.lowMHz;
        r.highMHz = b.highMHz;
        r.loadedQ = b.loadedQ;
        r.l1Uh = b.l1Uh;
        r.coilRmsAmps = b.coilRmsAmps;
        r.coilPeakVolts = b.coilPeakVolts;

        const Tap t = placeTap(plate, i, b.l1Uh, b.mhz, o.unusedTurns);
        r.tapTurns = t.turns;
        r.exactTapTurns = t.exact;
        r.tapCoil = plate.roles[t.position.coil];
        r.tapTurnsInCoil = t.position.turnsInCoil;
        r.l1AtTapUh = t.uhAtTap;
        r.tapReached = t.reached;
        tapWarnings(plan, plate, t, i, b.l1Uh, b.mhz, o.unusedTurns);
        plateTaps.push_back(t.turns);

        const TapLoad load = tapLoad(plate.chain, t.turns, o.unusedTurns, b.mhz, b.coilRmsAmps);
        r.voltsPerTurn = t.turns > 0.0 ? b.coilPeakVolts / t.turns : kNan;
        r.coilResistanceOhm = load.resistanceOhm;
        r.coilLossW = load.lossW;
        r.unloadedQ = load.unloadedQ;
        r.surfaceLoadWPerCm2 = load.surfaceLoadWPerCm2;
        r.unusedResonanceMHz = load.unusedResonanceMHz;
        if (load.surfaceLoadWPerCm2 > o.surfaceLimitWPerCm2)
            plan.warnings.push_back({TankWarningKind::CoilOverheats, i, -1, r.tapCoil, load.surfaceLoadWPerCm2,
                                     o.surfaceLimitWPerCm2});
        if (load.unusedResonanceMHz > 0.0 &&
            load.unusedResonanceMHz >= b.lowMHz / (1.0 + kUnusedResonanceMargin) &&
            load.unusedResonanceMHz <= b.highMHz * (1.0 + kUnusedResonanceMargin))
            plan.warnings.push_back({TankWarningKind::UnusedTurnsResonate, i, -1, r.tapCoil, load.unusedResonanceMHz,
                                     kUnusedResonanceMargin});

        if (b.l2Uh > 0.0 && !output.chain.empty()) {
            const Tap t2 = placeTap(output, i, b.l2Uh, b.mhz, o.unusedTurns);
            r.l2Uh = b.l2Uh;
            r.l2TapTurns = t2.turns;
            r.l2ExactTapTurns = t2.exact;
            r.l2AtTapUh = t2.uhAtTap;
            r.l2RmsAmps = std::sqrt(b.prfWatts / b.raOhm);
            const TapLoad l2load = tapLoad(output.chain, t2.turns, o.unusedTurns, b.mhz, r.l2RmsAmps);
            r.l2LossW = l2load.lossW;
            tapWarnings(plan, output, t2, i, b.l2Uh, b.mhz, o.unusedTurns);
            outputTaps.push_back(t2.turns);
            if (l2load.surfaceLoadWPerCm2 > o.surfaceLimitWPerCm2)
                plan.warnings.push_back({TankWarningKind::CoilOverheats, i, -1, CoilRole::Output,
                                         l2load.surfaceLoadWPerCm2, o.surfaceLimitWPerCm2});
            const double x2 = 2.0 * std::numbers::pi * b.mhz * b.l2Uh;
            r.rmOhm = b.rmOhm > 0.0 ? b.rmOhm : b.raOhm * (1.0 + x2 * x2 / (b.raOhm * b.raOhm));
        } else {
            outputTaps.push_back(kNan);
        }

        MatchRequest q;
        q.reOhm = b.reOhm;
        q.raOhm = b.raOhm;
        q.ctPf = b.ctPf;
        q.l1Uh = r.l1AtTapUh;
        q.l2Uh = r.l2AtTapUh;
        q.swr = o.loadSwr;
        q.prfWatts = b.prfWatts;
        q.uaVolts = b.uaVolts;
        q.mhz = {b.lowMHz, b.mhz, b.highMHz};
        const MatchRanges m = matchRanges(q);
        // The choke across the plate takes its share of the tuning capacitor, as Ct does.
        r.tuningPf = o.parts.choke.present() ? tuningRange(b, q.l1Uh, q.l2Uh, o.loadSwr, o.parts.choke) : m.tuningPf;
        r.loadingPf = m.loadingPf;
        // Behind the blocking capacitor (shunt feed) the tuning capacitor sees the RF alone.
        r.tuningPeakVolts = o.parts.feed == Feed::Series ? m.tuningPeakVolts : m.tuningPeakVolts - b.uaVolts;
        r.loadingPeakVolts = m.loadingPeakVolts;
        r.matchedEverywhere = m.matchedEverywhere;
        r.loadingPositive = m.loadingPositive;
        if (!m.matchedEverywhere)
            plan.warnings.push_back({TankWarningKind::NoMatchWithinSwr, i, -1, r.tapCoil, 0.0, o.loadSwr});
        if (!m.loadingPositive)
            plan.warnings.push_back({TankWarningKind::LoadingNegative, i, -1, r.tapCoil, m.loadingPf.minPf, 0.0});
        r.tuningBelowMinimum = r.tuningPf.minPf < o.tuningMinimumPf;
        if (r.tuningBelowMinimum) {
            r.neededQ = bandNeededQ(b, o.loadSwr, o.tuningMinimumPf, o.parts.choke, b.loadedQ);
            plan.warnings.push_back({TankWarningKind::TuningBelowMinimum, i, -1, r.tapCoil, r.tuningPf.minPf,
                                     o.tuningMinimumPf});
        }
        if (!std::isnan(r.tuningPf.minPf)) {
            plan.tuningPf.minPf = std::fmin(plan.tuningPf.minPf, r.tuningPf.minPf);
            plan.tuningPf.maxPf = std::fmax(plan.tuningPf.maxPf, r.tuningPf.maxPf);
            plan.loadingPf.minPf = std::fmin(plan.loadingPf.minPf, m.loadingPf.minPf);
            plan.loadingPf.maxPf = std::fmax(plan.loadingPf.maxPf, m.loadingPf.maxPf);
        }
        plan.tuningPeakVolts = std::fmax(plan.tuningPeakVolts, r.tuningPeakVolts);
        plan.loadingPeakVolts = std::fmax(plan.loadingPeakVolts, m.loadingPeakVolts);
        plan.bands.push_back(r);
    }
    closeTaps(plan, plateTaps, plate);
    if (!output.chain.empty())
        closeTaps(plan, outputTaps, output);
    if (plan.tuningPf.minPf > plan.tuningPf.maxPf) {
        plan.tuningPf = {kNan, kNan};
        plan.loadingPf = {kNan, kNan};
    }
    return plan;
}

} // namespace anodyne::tank
