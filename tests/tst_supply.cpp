// The high-voltage supply and the cooling air, each figure by a second route: the
// ripple by a time-step simulation of the rectifier, capacitor and load; the
// bleeder by the discharge exponential; the cooling air by the heat balance of
// air and the standard atmosphere's tabulated pressures.
#include "supply/supply.h"

#include <QtTest>

#include <cmath>
#include <numbers>

using namespace anodyne::supply;

namespace {

struct Simulated {
    double vpp = 0;
    double rms = 0; // of the ripple about its mean
};

// An ideal rectifier from a sine of `peak` volts at `hz`, charging `farads` while
// the rectified sine is above the capacitor, a constant load of `amps` drawing it
// down; the last ten mains cycles of a settled run, in 1 us steps.
Simulated simulateRectifier(double peak, double hz, double farads, double amps, Rectifier rectifier)
{
    const double dt = 1e-6;
    double v = peak;
    const double period = 1 / hz;
    const int settle = static_cast<int>(20 * period / dt);
    const int measure = static_cast<int>(10 * period / dt);
    double lo = peak, hi = 0, sum = 0, sumSq = 0;
    for (int k = 0; k < settle + measure; ++k) {
        const double s = std::sin(2 * std::numbers::pi * hz * k * dt);
        const double source = rectifier == Rectifier::FullWave ? std::fabs(s) * peak : std::max(0.0, s) * peak;
        v -= amps / farads * dt;
        if (source > v)
            v = source; // the diode conducts: an ideal source charges the capacitor at once
        if (k >= settle) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            sum += v;
            sumSq += v * v;
        }
    }
    const double mean = sum / measure;
    return {hi - lo, std::sqrt(std::max(0.0, sumSq / measure - mean * mean))};
}

SupplyLoad load(double ua, double amps, double dissipation, int tubes)
{
    return {ua, amps, dissipation, tubes};
}

} // namespace

class SupplyTest : public QObject {
    Q_OBJECT
private slots:
    void rippleAgainstSimulation_data();
    void rippleAgainstSimulation();
    void proposedFilterMeetsTarget();
    void capacitorString_data();
    void capacitorString();
    void bleederDischarge();
    void stepStartAndGlitch();
    void coolingAgainstHeatBalance();
    void densityAgainstStandardAtmosphere_data();
    void densityAgainstStandardAtmosphere();
    void warnings_data();
    void warnings();
    void faults();
};

void SupplyTest::rippleAgainstSimulation_data()
{
    QTest::addColumn<int>("rectifier");
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("uf");
    QTest::addColumn<double>("amps");
    QTest::addColumn<double>("volts");
    QTest::newRow("full wave, 50 Hz, 2 x 3-500Z") << 0 << 50.0 << 58.75 << 0.8 << 3000.0;
    QTest::newRow("full wave, 60 Hz, light") << 0 << 60.0 << 40.0 << 0.3 << 2000.0;
    QTest::newRow("half wave, 50 Hz") << 1 << 50.0 << 100.0 << 0.25 << 1500.0;
    QTest::newRow("full wave, 3 % ripple") << 0 << 50.0 << 20.0 << 0.6 << 2500.0;
}

void SupplyTest::rippleAgainstSimulation()
{
    QFETCH(int, rectifier);
    QFETCH(double, hz);
    QFETCH(double, uf);
    QFETCH(double, amps);
    QFETCH(double, volts);
    const Rectifier r = rectifier == 0 ? Rectifier::FullWave : Rectifier::HalfWave;
    const Ripple model = ripple(amps, hz, uf * 1e-6, volts, r);
    const Simulated sim = simulateRectifier(volts, hz, uf * 1e-6, amps, r);
    QVERIFY2(std::fabs(model.vpp / sim.vpp - 1) < 0.05,
             qPrintable(QStringLiteral("%1 V against %2 V").arg(model.vpp).arg(sim.vpp)));
    QVERIFY2(std::fabs(model.rms / sim.rms - 1) < 0.05,
             qPrintable(QStringLiteral("RMS %1 V against %2 V").arg(model.rms).arg(sim.rms)));
    // The handbook's I / (2 f C) lets the capacitor discharge the whole period: more than the simulation.
    QCOMPARE_GT(handbookRippleVpp(amps, hz, uf * 1e-6, r), sim.vpp);

    // The whole calculation with a filter of exactly one string of that capacitance.
    SupplyEntries e;
    e.mainsHz = hz;
    e.rectifier = r;
    e.filterUf = uf;
    e.capacitorUf = uf;
    e.capacitorVolts = 2 * volts;
    const SupplyFigures f = supplyFigures(e, load(volts, amps, 0, 1));
    QVERIFY(f.ok());
    QCOMPARE(f.bankUf, uf);
    QCOMPARE_LT(std::fabs(f.rippleVpp / sim.vpp - 1), 0.05);
    QCOMPARE_LT(std::fabs(f.rippleRmsPercent / (100 * sim.rms / volts) - 1), 0.05);
    QCOMPARE_LT(std::fabs(f.rippleDb - 20 * std::log10(sim.rms / volts)), 0.45); // 5 %
    QCOMPARE_LT(std::fabs(f.handbookVpp - amps / ((r == Rectifier::FullWave ? 2 : 1) * hz * uf * 1e-6)), 1e-9);
}

void SupplyTest::proposedFilterMeetsTarget()
{
    // 1 % RMS of 3000 V at 0.8 A, 50 Hz full wave: the handbook's C = I / (2 f 2 sqrt3 0.01 Ua)
    // = 76.98 uF is more than the simulation needs.
    SupplyEntries e;
    const SupplyFigures f = supplyFigures(e, load(3000, 0.8, 0, 2));
    QVERIFY(f.ok());
    QVERIFY(f.filterProposed);
    QCOMPARE_LT(f.filterUf, 76.98);
    QCOMPARE_GT(f.filterUf, 60.0);
    // With the filter alone the simulated ripple is the target, within 5 %.
    const Simulated sim = simulateRectifier(3000, 50, f.filterUf * 1e-6, 0.8, Rectifier::FullWave);
    QCOMPARE_LT(std::fabs(100 * sim.rms / 3000 - 1.0), 0.05);
    // The bank as built (two strings of eight 470 uF) holds at least that, so its ripple is below the target.
    QCOMPARE(f.inSeries, 8);
    QCOMPARE(f.strings, 2);
    QCOMPARE_GE(f.bankUf, f.filterUf);
    QCOMPARE_LE(f.rippleRmsPercent, 1.0);
}

void SupplyTest::capacitorString_data()
{
    QTest::addColumn<double>("ua");
    QTest::addColumn<double>("rise");
    QTest::addColumn<double>("rating");
    QTest::addColumn<int>("inSeries");
    QTest::newRow("3300 V on 450 V parts") << 3000.0 << 10.0 << 450.0 << 8;
    QTest::newRow("exactly at the rating") << 3600.0 << 0.0 << 450.0 << 8;
    QTest::newRow("a volt over") << 3601.0 << 0.0 << 450.0 << 9;
    QTest::newRow("one part holds it") << 300.0 << 10.0 << 450.0 << 1;
}

void SupplyTest::capacitorString()
{
    QFETCH(double, ua);
    QFETCH(double, rise);
    QFETCH(double, rating);
    QFETCH(int, inSeries);
    SupplyEntries e;
    e.noLoadRisePercent = rise;
    e.capacitorVolts = rating;
    const SupplyFigures f = supplyFigures(e, load(ua, 0.5, 0, 1));
    QVERIFY(f.ok());
    QCOMPARE(f.inSeries, inSeries);
    QCOMPARE_LE(f.voltsPerCapacitor, rating * (1 + 1e-12));
    QCOMPARE_GT(f.noLoadVolts / (inSeries - 1 > 0 ? inSeries - 1 : 1), inSeries > 1 ? rating : 0.0);
    QCOMPARE(f.stringUf, e.capacitorUf / inSeries);
    // The equalising resistors in series, string beside string, are the bleeder.
    QCOMPARE_LT(std::fabs(f.equalisingOhms * f.inSeries / f.strings / f.bleederOhms - 1), 1e-12);
    QCOMPARE_LT(std::fabs(f.equalisingWatts - f.voltsPerCapacitor * f.voltsPerCapacitor / f.equalisingOhms), 1e-9);
}

void SupplyTest::bleederDischarge()
{
    SupplyEntries e;
    const SupplyFigures f = supplyFigures(e, load(3000, 0.8, 0, 2));
    QVERIFY(f.ok());
    const double c = f.bankUf * 1e-6;
    // The bank left to itself: V(t) = Unl exp(-t / RC). At the target through the
    // resistance asked for it is 50 V; through the E12 value next below, sooner.
    const auto volts = [&](double ohms, double t) { return f.noLoadVolts * std::exp(-t / (ohms * c)); };
    QCOMPARE_LT(std::fabs(volts(f.bleederNeedOhms, 30) - 50), 1e-9);
    QCOMPARE_LT(std::fabs(volts(f.bleederOhms, f.dischargeSeconds) - 50), 1e-9);
    QCOMPARE_LE(f.dischargeSeconds, 30.0);
    QCOMPARE_LE(f.equalisingOhms, f.equalisingNeedOhms);
    QCOMPARE_GT(f.equalisingOhms, f.equalisingNeedOhms / 1.23); // the E12 steps are at most 22 %
    // Stored energy: 1/2 C U^2 at 3300 V; the bleeder's power at Ua.
    QCOMPARE_LT(std::fabs(f.storedJoules - 0.5 * c * 3300 * 3300), 1e-9);
    QCOMPARE_LT(std::fabs(f.bleederWatts - 3000.0 * 3000.0 / f.bleederOhms), 1e-9);

    // A resistor of the builder's own.
    e.equalisingOhms = 220e3;
    const SupplyFigures own = supplyFigures(e, load(3000, 0.8, 0, 2));
    QCOMPARE(own.equalisingOhms, 220e3);
    QCOMPARE_LT(std::fabs(volts(own.bleederOhms, own.dischargeSeconds) - 50), 1e-9);
}

void SupplyTest::stepStartAndGlitch()
{
    SupplyEntries e;
    const SupplyFigures f = supplyFigures(e, load(3000, 0.8, 0, 2));
    QVERIFY(f.ok());
    // An RC charge written out in time steps: the resistor's share of the energy.
    const double c = f.bankUf * 1e-6, r = e.stepStartOhms, u = f.noLoadVolts;
    double v = 0, heat = 0;
    const double dt = r * c / 2000;
    for (int k = 0; k < 40000; ++k) { // 20 time constants
        const double i = (u - v) / r;
        heat += i * i * r * dt;
        v += i / c * dt;
    }
    QCOMPARE_LT(std::fabs(f.stepJoules / heat - 1), 1e-3);
    QCOMPARE(f.inrushAmps, u / 50);
    // A short across the tube: the bank's no-load voltage over the glitch resistor alone.
    QCOMPARE(f.glitchOhms, u / 40);
    QCOMPARE_LT(std::fabs(f.glitchWatts - 0.8 * 0.8 * 82.5), 1e-9);
    QCOMPARE(f.glitchJoules, f.storedJoules);
}

void SupplyTest::coolingAgainstHeatBalance()
{
    // Eimac's 3160 is 3413 BTU/h per kW over 1.08 BTU/(h F cfm), air of 0.075 lb/ft^3
    // and 0.24 BTU/(lb F). The heat balance of air at 25 C and 101.325 kPa
    // (1.184 kg/m^3, cp 1006 J/(kg K)) gives the same within 2 %.
    const double watts = 500, rise = 15;
    const double cubicMetresPerSecond = watts / (1.184 * 1006 * rise);
    const double cfm = seaLevelCfm(watts, rise);
    QCOMPARE_LT(std::fabs(cfm / (cubicMetresPerSecond * 3600 / kCubicMetresPerHourPerCfm) - 1), 0.02);
    QCOMPARE_LT(std::fabs(cfm - 3160 * 0.5 / 27), 1e-9); // 15 C is 27 F

    SupplyEntries e;
    e.ratedDissipationWatts = 500;
    e.backPressureInH2O = 0.2;
    e.altitudeMetres = 3000;
    e.inletCelsius = 40;
    const SupplyFigures f = supplyFigures(e, load(3000, 0.8, 900, 2));
    QVERIFY(f.ok());
    // Same mass of air: the volume at the inlet's density from the gas law, 70.121 kPa at 3000 m.
    const double density = 70121.0 / 101325.0 * 298.15 / 313.15;
    QCOMPARE_LT(std::fabs(f.cfm / (cfm / density) - 1), 1e-3);
    QCOMPARE_LT(std::fabs(f.cubicMetresPerHour - f.cfm * 1.699), 0.01);
    QCOMPARE_LT(std::fabs(f.backPressureInH2O - 0.2 / density), 1e-3);
    QCOMPARE_LT(std::fabs(f.backPressurePa - f.backPressureInH2O * 249.09), 0.01);
    QCOMPARE(f.totalCfm, 2 * f.cfm);
    // Without a rating the design's own dissipation, per tube.
    e.ratedDissipationWatts.reset();
    QCOMPARE(supplyFigures(e, load(3000, 0.8, 900, 2)).dissipationWatts, 450.0);
}

void SupplyTest::densityAgainstStandardAtmosphere_data()
{
    // U.S. Standard Atmosphere 1976, pressure at altitude.
    QTest::addColumn<double>("metres");
    QTest::addColumn<double>("kilopascal");
    QTest::newRow("sea level") << 0.0 << 101.325;
    QTest::newRow("1000 m") << 1000.0 << 89.876;
    QTest::newRow("2000 m") << 2000.0 << 79.501;
    QTest::newRow("3000 m") << 3000.0 << 70.121;
    QTest::newRow("5000 m") << 5000.0 << 54.048;
}

void SupplyTest::densityAgainstStandardAtmosphere()
{
    QFETCH(double, metres);
    QFETCH(double, kilopascal);
    QCOMPARE_LT(std::fabs(airDensityRatio(metres, 25) / (kilopascal / 101.325) - 1), 1e-3);
    // At 25 C + 25 K the same pressure holds 298.15 / 323.15 of the air.
    QCOMPARE_LT(std::fabs(airDensityRatio(metres, 50) / airDensityRatio(metres, 25) - 298.15 / 323.15), 1e-12);
}

void SupplyTest::warnings_data()
{
    QTest::addColumn<int>("kind"); // -1: none
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("limit");
    // Each row changes one entry of the defaults, for 2 x 3-500Z at 3000 V, 0.8 A, 900 W.
    QTest::newRow("defaults: none") << -1 << 0.0 << 0.0;
    QTest::newRow("bleeder of 1 MOhm each") << int(SupplyWarningKind::BleederSlow) << 0.0 << 30.0;
    QTest::newRow("six capacitors") << int(SupplyWarningKind::CapacitorOverRating) << 550.0 << 450.0;
    QTest::newRow("glitch rated 10 W") << int(SupplyWarningKind::GlitchOverRating) << 0.8 * 0.8 * 82.5 << 10.0;
    QTest::newRow("rated 400 W") << int(SupplyWarningKind::DissipationOverRating) << 450.0 << 400.0;
}

void SupplyTest::warnings()
{
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(double, limit);
    SupplyEntries e;
    e.ratedDissipationWatts = 500;
    e.glitchRatingWatts = 100; // 82.5 Ohm carries 53 W at 0.8 A: more than the 25 W default
    const QByteArray row = QTest::currentDataTag();
    if (row.startsWith("bleeder"))
        e.equalisingOhms = 1e6;
    else if (row.startsWith("six"))
        e.capacitorsInSeries = 6;
    else if (row.startsWith("glitch"))
        e.glitchRatingWatts = 10;
    else if (row.startsWith("rated"))
        e.ratedDissipationWatts = 400;
    const SupplyFigures f = supplyFigures(e, load(3000, 0.8, 900, 2));
    QVERIFY(f.ok());
    if (kind < 0) {
        QVERIFY(f.warnings.empty());
        return;
    }
    QCOMPARE(f.warnings.size(), std::size_t(1));
    QCOMPARE(int(f.warnings[0].kind), kind);
    QCOMPARE(f.warnings[0].limit, limit);
    if (kind == int(SupplyWarningKind::BleederSlow))
        QCOMPARE_LT(std::fabs(f.warnings[0].value - f.dischargeSeconds), 1e-9); // written out above
    else
        QCOMPARE_LT(std::fabs(f.warnings[0].value - value), 1e-9);
}

void SupplyTest::faults()
{
    SupplyEntries e;
    QCOMPARE(supplyFigures(e, load(0, 0.8, 0, 1)).fault, SupplyFault::NoLoad);
    QCOMPARE(supplyFigures(e, load(3000, 0, 0, 1)).fault, SupplyFault::NoLoad);
    QCOMPARE(supplyFigures(e, load(3000, 0.8, std::nan(""), 1)).fault, SupplyFault::NoLoad);
    e.mainsHz = 0;
    QCOMPARE(supplyFigures(e, load(3000, 0.8, 0, 1)).fault, SupplyFault::BadEntry);
    e = {};
    e.safeVolts = 4000;
    QCOMPARE(supplyFigures(e, load(3000, 0.8, 0, 1)).fault, SupplyFault::SafeNotBelowNoLoad);
    e = {};
    e.equalisingOhms = HUGE_VAL;
    QCOMPARE(supplyFigures(e, load(3000, 0.8, 0, 1)).fault, SupplyFault::BadEntry);
    e = {};
    e.altitudeMetres = 12000; // above the troposphere the barometric formula is for
    QCOMPARE(supplyFigures(e, load(3000, 0.8, 0, 1)).fault, SupplyFault::BadEntry);
}

QTEST_GUILESS_MAIN(SupplyTest)
#include "tst_supply.moc"
