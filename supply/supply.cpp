#include "supply.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace anodyne::supply {
namespace {

constexpr double kMicro = 1e-6;
constexpr double kSqrt3 = std::numbers::sqrt3;

bool positive(double v) { return std::isfinite(v) && v > 0; }

bool entriesSound(const SupplyEntries& e)
{
    for (const double v : {e.mainsHz, e.rippleTargetPercent, e.capacitorUf, e.capacitorVolts, e.bleederSeconds,
                           e.safeVolts, e.stepStartOhms, e.faultAmps, e.glitchRatingWatts, e.airRiseCelsius})
        if (!positive(v))
            return false;
    if (!std::isfinite(e.noLoadRisePercent) || e.noLoadRisePercent < 0)
        return false;
    // Below absolute zero, or above the troposphere the barometric formula holds for.
    if (!std::isfinite(e.inletCelsius) || e.inletCelsius <= -273.15 || !std::isfinite(e.altitudeMetres) ||
        e.altitudeMetres < -500 || e.altitudeMetres > 11000)
        return false;
    if ((e.filterUf && !positive(*e.filterUf)) || (e.capacitorsInSeries && *e.capacitorsInSeries < 1) ||
        (e.equalisingOhms && !positive(*e.equalisingOhms)) ||
        (e.ratedDissipationWatts && !positive(*e.ratedDissipationWatts)) ||
        (e.backPressureInH2O && !(std::isfinite(*e.backPressureInH2O) && *e.backPressureInH2O >= 0)))
        return false;
    return true;
}

// The least whole count at or above x, with x's rounding noise (8.0000000001) taken as x.
int ceilCount(double x) { return static_cast<int>(std::ceil(x * (1 - 1e-12))); }

} // namespace

double handbookRippleVpp(double amps, double mainsHz, double farads, Rectifier rectifier)
{
    const double charges = rectifier == Rectifier::FullWave ? 2.0 : 1.0; // charging peaks per mains cycle
    return amps / (charges * mainsHz * farads);
}

Ripple ripple(double amps, double mainsHz, double farads, double peakVolts, Rectifier rectifier)
{
    // One charging period from a peak of the rectified sine (t = 0) to the next (t = period).
    const bool full = rectifier == Rectifier::FullWave;
    const double w = 2 * std::numbers::pi * mainsHz;
    const double period = (full ? 0.5 : 1.0) / mainsHz;
    const double slope = amps / farads; // V/s the load takes from the capacitor
    const auto source = [&](double t) {
        const double c = std::cos(w * t);
        return peakVolts * (full ? std::fabs(c) : std::max(0.0, c));
    };
    // The diode stays on past the peak while the sine falls slower than the load discharges.
    const double x = slope / (peakVolts * w);
    if (!(x < 1))
        return {peakVolts, peakVolts / 2}; // the capacitor cannot hold up at all
    const double tOff = std::asin(x) / w;
    const double vOff = source(tOff);
    const auto capacitor = [&](double t) { return vOff - slope * (t - tOff); };
    // The capacitor meets the rising sine again between its zero and the next peak.
    double lo = std::max(tOff, full ? period / 2 : 0.75 * period);
    double hi = period;
    if (capacitor(lo) <= 0)
        return {peakVolts, peakVolts / 2};
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        (capacitor(mid) > source(mid) ? lo : hi) = mid;
    }
    const double tOn = (lo + hi) / 2;
    const auto wave = [&](double t) { return t < tOff || t > tOn ? source(t) : capacitor(t); };
    // Mean and RMS over the period by the midpoint rule.
    constexpr int kSamples = 4000;
    double sum = 0;
    double sumSq = 0;
    for (int k = 0; k < kSamples; ++k) {
        const double v = wave((k + 0.5) * period / kSamples);
        sum += v;
        sumSq += v * v;
    }
    const double mean = sum / kSamples;
    return {peakVolts - capacitor(tOn), std::sqrt(std::max(0.0, sumSq / kSamples - mean * mean))};
}

double airDensityRatio(double altitudeMetres, double inletCelsius)
{
    // Standard atmosphere, troposphere: p = p0 (1 - L h / T0)^(g M / (R L)), L 6.5 K/km, T0 288.15 K.
    const double pressureRatio = std::pow(1.0 - 2.25577e-5 * altitudeMetres, 5.25588);
    return pressureRatio * (273.15 + 25.0) / (273.15 + inletCelsius);
}

double seaLevelCfm(double watts, double riseCelsius)
{
    const double riseFahrenheit = riseCelsius * 9.0 / 5.0;
    return 3160.0 * (watts / 1000.0) / riseFahrenheit;
}

double e12AtOrBelow(double ohms)
{
    static constexpr std::array<double, 12> kE12{1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
    if (!positive(ohms))
        return 0;
    const double decade = std::pow(10.0, std::floor(std::log10(ohms)));
    double best = 0;
    for (const double m : kE12)
        if (m * decade <= ohms * (1 + 1e-9))
            best = m * decade;
    return best;
}

SupplyFigures supplyFigures(const SupplyEntries& e, const SupplyLoad& load)
{
    SupplyFigures f;
    if (!positive(load.plateVolts) || !positive(load.plateAmps) || load.tubes < 1 ||
        !std::isfinite(load.plateDissipation)) {
        f.fault = SupplyFault::NoLoad;
        return f;
    }
    if (!entriesSound(e)) {
        f.fault = SupplyFault::BadEntry;
        return f;
    }
    f.fault = SupplyFault::None;
    const double ua = load.plateVolts;
    const double amps = load.plateAmps;
    f.plateVolts = ua;
    f.loadAmps = amps;
    f.noLoadVolts = ua * (1 + e.noLoadRisePercent / 100.0);
    if (!(f.noLoadVolts > e.safeVolts)) {
        f.fault = SupplyFault::SafeNotBelowNoLoad;
        return f;
    }

    // Filter: the capacitance that gives the ripple target. The handbook's C for it
    // is an upper bound; the model's ripple falls with C, so halve the interval.
    f.filterProposed = !e.filterUf;
    if (e.filterUf) {
        f.filterUf = *e.filterUf;
    } else {
        const double target = e.rippleTargetPercent / 100.0 * ua;
        double hi = handbookRippleVpp(amps, e.mainsHz, 1.0, e.rectifier) / (2 * kSqrt3 * target);
        double lo = hi / 4;
        for (int i = 0; i < 60; ++i) {
            const double mid = std::sqrt(lo * hi);
            (ripple(amps, e.mainsHz, mid, ua, e.rectifier).rms > target ? lo : hi) = mid;
        }
        f.filterUf = hi / kMicro;
    }

    // The string: in series for the no-load voltage, in parallel for the filter capacitance.
    f.inSeriesProposed = !e.capacitorsInSeries;
    f.inSeries = e.capacitorsInSeries ? *e.capacitorsInSeries : ceilCount(f.noLoadVolts / e.capacitorVolts);
    f.voltsPerCapacitor = f.noLoadVolts / f.inSeries;
    f.stringUf = e.capacitorUf / f.inSeries;
    f.strings = std::max(1, ceilCount(f.filterUf / f.stringUf));
    f.bankUf = f.strings * f.stringUf;
    const double bankFarads = f.bankUf * kMicro;

    const Ripple r = ripple(amps, e.mainsHz, bankFarads, ua, e.rectifier);
    f.rippleVpp = r.vpp;
    f.handbookVpp = handbookRippleVpp(amps, e.mainsHz, bankFarads, e.rectifier);
    const double rippleShare = r.rms / ua;
    f.rippleRmsPercent = 100 * rippleShare;
    f.rippleDb = 20 * std::log10(rippleShare);

    // Stored energy and the bleeder: t = R C ln(Unl / Usafe).
    f.storedJoules = 0.5 * bankFarads * f.noLoadVolts * f.noLoadVolts;
    const double decay = std::log(f.noLoadVolts / e.safeVolts);
    f.bleederNeedOhms = e.bleederSeconds / (bankFarads * decay);
    // n resistors in each of m strings: the bleeder is n R / m.
    f.equalisingNeedOhms = f.bleederNeedOhms * f.strings / f.inSeries;
    f.equalisingProposed = !e.equalisingOhms;
    f.equalisingOhms = e.equalisingOhms ? *e.equalisingOhms : e12AtOrBelow(f.equalisingNeedOhms);
    f.bleederOhms = f.equalisingOhms * f.inSeries / f.strings;
    f.equalisingWatts = f.voltsPerCapacitor * f.voltsPerCapacitor / f.equalisingOhms;
    f.bleederWatts = ua * ua / f.bleederOhms;
    f.dischargeSeconds = f.bleederOhms * bankFarads * decay;

    // Step-start: an RC charge from zero leaves 1/2 C U^2 in the resistor.
    f.stepJoules = f.storedJoules;
    f.inrushAmps = f.noLoadVolts / e.stepStartOhms;

    // Glitch resistor.
    f.glitchOhms = f.noLoadVolts / e.faultAmps;
    f.glitchWatts = amps * amps * f.glitchOhms;
    f.glitchJoules = f.storedJoules;

    // Cooling air for one tube.
    f.designDissipationWatts = load.plateDissipation / load.tubes;
    f.dissipationRated = e.ratedDissipationWatts.has_value();
    f.dissipationWatts = e.ratedDissipationWatts ? *e.ratedDissipationWatts : f.designDissipationWatts;
    f.densityRatio = airDensityRatio(e.altitudeMetres, e.inletCelsius);
    f.seaLevelCfm = seaLevelCfm(std::max(0.0, f.dissipationWatts), e.airRiseCelsius);
    f.cfm = f.seaLevelCfm / f.densityRatio;
    f.cubicMetresPerHour = f.cfm * kCubicMetresPerHourPerCfm;
    f.totalCfm = f.cfm * load.tubes;
    f.backPressureGiven = e.backPressureInH2O.has_value();
    if (e.backPressureInH2O) {
        f.backPressureInH2O = *e.backPressureInH2O / f.densityRatio;
        f.backPressurePa = f.backPressureInH2O * kPascalPerInH2O;
    }

    // What a builder must act on.
    if (f.dischargeSeconds > e.bleederSeconds * (1 + 1e-9))
        f.warnings.push_back({SupplyWarningKind::BleederSlow, f.dischargeSeconds, e.bleederSeconds});
    if (f.voltsPerCapacitor > e.capacitorVolts * (1 + 1e-9))
        f.warnings.push_back({SupplyWarningKind::CapacitorOverRating, f.voltsPerCapacitor, e.capacitorVolts});
    if (f.glitchWatts > e.glitchRatingWatts)
        f.warnings.push_back({SupplyWarningKind::GlitchOverRating, f.glitchWatts, e.glitchRatingWatts});
    if (e.ratedDissipationWatts && f.designDissipationWatts > *e.ratedDissipationWatts)
        f.warnings.push_back(
            {SupplyWarningKind::DissipationOverRating, f.designDissipationWatts, *e.ratedDissipationWatts});

    // Entries far beyond a real supply (a resistor of 1e300 Ohm) leave no figure standing.
    bool finite = f.equalisingOhms > 0;
    for (const double v : {f.filterUf, f.rippleVpp, f.rippleDb, f.bankUf, f.storedJoules, f.bleederOhms,
                           f.dischargeSeconds, f.equalisingWatts, f.cfm, f.backPressurePa})
        finite = finite && std::isfinite(v);
    if (!finite) {
        f = SupplyFigures{};
        f.fault = SupplyFault::BadEntry;
    }
    return f;
}

} // namespace anodyne::supply
