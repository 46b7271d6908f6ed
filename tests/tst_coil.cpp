// The single-layer coil: its inductance against an exact Nagaoka coefficient, Rosa's
// own table and turn-by-turn sum, Wheeler's formula and a reference coil; the skin
// effect against the exact Bessel solution; taps with the unused turns open and
// shorted against the mutual-inductance formula worked out here.
#include "tank/coil.h"
#include "tank/coillosses.h"
#include "tank/taps.h"

#include "coilreference.h"

#include <QtTest>

#include <cmath>
#include <vector>

using namespace anodyne::tank;

Q_DECLARE_METATYPE(anodyne::tank::Winding)
Q_DECLARE_METATYPE(anodyne::tank::Conductor)
Q_DECLARE_METATYPE(anodyne::tank::UnusedTurns)

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

bool near(double a, double b, double relative) { return std::fabs(a - b) <= relative * std::fabs(b); }

QByteArray figures(double got, double want) { return QByteArray::number(got, 'g', 10) + " vs " + QByteArray::number(want, 'g', 10); }

// The tap's inductance by the formulas written out: open, the first n turns; shorted,
// L(n) - M^2 / L(N - n) with M = [L(N) - L(n) - L(N - n)] / 2.
double tapByFormulaUh(const Winding& w, double total, double n, bool shorted, double mhz)
{
    auto l = [&](double turns) {
        return coilref::inductanceUh(meanDiameterMm(w), w.conductor.diameterMm, w.pitchMm, turns, mhz);
    };
    if (!shorted || total - n < 1e-9)
        return l(n);
    const double m = (l(total) - l(n) - l(total - n)) / 2.0;
    return l(n) - m * m / l(total - n);
}

} // namespace

class TestCoil : public QObject {
    Q_OBJECT
private slots:
    void nagaokaCoefficient_data();
    void nagaokaCoefficient();
    void rosaMutualCorrection_data();
    void rosaMutualCorrection();
    void rosaFitFollowsTheSum();
    void inductanceBySecondRoute_data();
    void inductanceBySecondRoute();
    void wheeler_data();
    void wheeler();
    void referenceCoil();
    void skinEffect_data();
    void skinEffect();
    void hotCopper();
    void proximityInterpolation_data();
    void proximityInterpolation();
    void medhurstSelfCapacitance_data();
    void medhurstSelfCapacitance();
    void medhurstBeyondTheTable();
    void apparentInductance_data();
    void apparentInductance();
    void apparentInductanceOfATap_data();
    void apparentInductanceOfATap();
    void leadInductance_data();
    void leadInductance();
    void formDiameterIsTheInside_data();
    void formDiameterIsTheInside();
    void taps_data();
    void taps();
    void chainOfTwoCoils();
    void shortedTurnsAddTheirLoss();
};

void TestCoil::nagaokaCoefficient_data()
{
    QTest::addColumn<double>("diameterOverLength");
    QTest::addColumn<double>("published"); // Nagaoka's table, 4 digits; NaN where none is quoted
    QTest::newRow("D/l 0.5") << 0.5 << 0.8181;
    QTest::newRow("D/l 1") << 1.0 << 0.6884;
    QTest::newRow("D/l 2") << 2.0 << 0.5255;
    QTest::newRow("D/l 4") << 4.0 << 0.3654;
    QTest::newRow("long coil, D/l 0.05") << 0.05 << kNan;
    QTest::newRow("D/l 0.3") << 0.3 << kNan;
    QTest::newRow("D/l 0.99") << 0.99 << kNan;
    QTest::newRow("D/l 1.01") << 1.01 << kNan;
    QTest::newRow("D/l 10") << 10.0 << kNan;
    QTest::newRow("flat, D/l 200") << 200.0 << kNan;
}

void TestCoil::nagaokaCoefficient()
{
    QFETCH(double, diameterOverLength);
    QFETCH(double, published);
    const double k = anodyne::tank::nagaokaCoefficient(diameterOverLength);
    if (!std::isnan(published))
        QVERIFY2(std::fabs(k - published) <= 0.5e-4, figures(k, published));
    // Lundin's claim: within 3 ppm of the exact coefficient.
    const double exact = coilref::nagaoka(diameterOverLength);
    QVERIFY2(near(k, exact, 3e-6), figures(k, exact));
}

void TestCoil::rosaMutualCorrection_data()
{
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("published"); // Rosa's table of B (Bull. Bureau of Standards 1906)
    const std::pair<int, double> table[] = {{2, 0.1137}, {3, 0.1663}, {4, 0.1973}, {5, 0.2180}, {6, 0.2329},
                                            {7, 0.2443}, {8, 0.2532}, {9, 0.2604}, {10, 0.2664}, {15, 0.2857},
                                            {20, 0.2964}};
    for (const auto& [n, b] : table)
        QTest::addRow("%d turns", n) << double(n) << b;
    QTest::newRow("one turn: no neighbours") << 1.0 << 0.0;
}

void TestCoil::rosaMutualCorrection()
{
    QFETCH(double, turns);
    QFETCH(double, published);
    const double km = anodyne::tank::rosaMutualCorrection(turns);
    QVERIFY2(std::fabs(km - published) <= 1e-4, figures(km, published));
    const double sum = coilref::rosaB(static_cast<int>(turns));
    QVERIFY2(std::fabs(sum - published) <= 0.6e-4, figures(sum, published));
}

void TestCoil::rosaFitFollowsTheSum()
{
    for (int n = 2; n <= 300; ++n) {
        const double km = anodyne::tank::rosaMutualCorrection(n);
        const double sum = coilref::rosaB(n);
        QVERIFY2(std::fabs(km - sum) <= 1e-4, QByteArray::number(n) + " turns: " + figures(km, sum));
        // The test's own continuous B, used between whole turns, is the sum at whole turns.
        QVERIFY2(std::fabs(coilref::rosaBSeries(n) - sum) <= 2e-8, QByteArray::number(n) + " turns");
    }
}

void TestCoil::inductanceBySecondRoute_data()
{
    QTest::addColumn<Winding>("winding");
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("mhz");
    const Winding tubing{63.5, tubingMm(6.35), 12.7};
    const Winding wire{63.5, roundWireAwg(8), 6.5};
    const Winding close{25.4, roundWireAwg(18), 1.1};
    QTest::newRow("tubing, 6 turns, 14 MHz") << tubing << 6.0 << 14.0;
    QTest::newRow("tubing, 3 turns, 28 MHz") << tubing << 3.0 << 28.5;
    QTest::newRow("tubing, 20 turns, static") << tubing << 20.0 << 0.0;
    QTest::newRow("8 AWG, 18 turns, 1.83 MHz") << wire << 18.0 << 1.83;
    QTest::newRow("8 AWG, 2 turns, 10 MHz") << wire << 2.0 << 10.1;
    QTest::newRow("18 AWG close wound, 40 turns, 3.6 MHz") << close << 40.0 << 3.6;
    QTest::newRow("18 AWG close wound, 40 turns, static") << close << 40.0 << 0.0;
}

void TestCoil::inductanceBySecondRoute()
{
    QFETCH(Winding, winding);
    QFETCH(double, turns);
    QFETCH(double, mhz);
    const double uh = inductanceUh(winding, turns, mhz);
    const double ref = coilref::inductanceUh(meanDiameterMm(winding), winding.conductor.diameterMm, winding.pitchMm,
                                             turns, mhz);
    QVERIFY2(near(uh, ref, 5e-5), figures(uh, ref));
    const double back = turnsForInductance(winding, uh, mhz);
    QVERIFY2(near(back, turns, 1e-9), figures(back, turns));
}

void TestCoil::wheeler_data()
{
    QTest::addColumn<Winding>("winding");
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("roundWireTolerance"); // NaN: the round-wire correction is too large to compare
    // Wheeler's formula is a current sheet's: it matches the sheet to about 1 %, and the
    // round-wire coil only where Rosa's correction is small (a fine pitch against the
    // diameter, or ks + km near zero at a pitch about 3 x the wire).
    QTest::newRow("63.5 mm tubing at 12.7 mm, 7.42 turns") << Winding{63.5, tubingMm(6.35), 12.7} << 7.42 << kNan;
    QTest::newRow("63.5 mm, 8 AWG at 6.5 mm, 18 turns") << Winding{63.5, roundWireAwg(8), 6.5} << 18.0 << kNan;
    QTest::newRow("63.5 mm, l = 0.82 r") << Winding{63.5 - awgDiameterMm(10), roundWireAwg(10), 5.2} << 5.0 << kNan;
    QTest::newRow("100 mm, 0.5 mm wire at 0.55 mm, 100 turns")
        << Winding{100, roundWireMm(0.5), 0.55} << 100.0 << 0.02;
    QTest::newRow("63.5 mm, 12 AWG at 6.2 mm, 15 turns") << Winding{63.5, roundWireAwg(12), 6.2} << 15.0 << 0.02;
    QTest::newRow("10 mm, long, 50 turns") << Winding{10, roundWireMm(0.3), 1.0} << 50.0 << 0.02;
}

void TestCoil::wheeler()
{
    QFETCH(Winding, winding);
    QFETCH(double, turns);
    QFETCH(double, roundWireTolerance);
    const double length = windingLengthMm(winding, turns);
    QVERIFY(length > 0.8 * meanDiameterMm(winding) / 2.0);
    const double wheeler = coilref::wheelerUh(meanDiameterMm(winding), turns, length);
    const double sheet = sheetInductanceUh(winding, turns);
    QVERIFY2(near(sheet, wheeler, 0.01), figures(sheet, wheeler));
    if (!std::isnan(roundWireTolerance)) {
        const double uh = inductanceUh(winding, turns, 7.0);
        QVERIFY2(near(uh, wheeler, roundWireTolerance), figures(uh, wheeler));
    }
}

void TestCoil::referenceCoil()
{
    // 1.751 uH of 6.35 mm tubing at a 12.7 mm pitch, 63.5 mm to the tubing's centre (a
    // 57.15 mm form): 7.42 turns, 94.2 mm, by Rosa's formulas as published (current
    // spread evenly over the conductor).
    const Winding w{57.15, tubingMm(6.35), 12.7};
    const double stat = turnsForInductance(w, 1.751, kUniformCurrent);
    QCOMPARE(std::round(stat * 100.0) / 100.0, 7.42);
    QCOMPARE(std::round(windingLengthMm(w, stat) * 10.0) / 10.0, 94.2);
    // At radio frequency the tube's internal inductance is gone: the same turns give
    // less by mu0 (D/2) N (1 - 2 delta / r) / 4, so it takes more turns.
    const double mhz = 14.0;
    const double share = 2.0 * coilref::skinDepthM(mhz) / (6.35e-3 / 2.0);
    const double lost = coilref::kMu0 * 63.5e-3 / 2.0 * stat * (1.0 - share) / 4.0 * 1e6;
    const double rf = inductanceUh(w, stat, mhz);
    QVERIFY2(near(1.751 - rf, lost, 1e-6), figures(1.751 - rf, lost));
    const double turns = turnsForInductance(w, 1.751, mhz);
    QCOMPARE(std::round(turns * 100.0) / 100.0, 7.68);
    const double ref = coilref::inductanceUh(63.5, 6.35, 12.7, turns, mhz);
    QVERIFY2(near(ref, 1.751, 1e-4), figures(ref, 1.751));
}

void TestCoil::skinEffect_data()
{
    QTest::addColumn<double>("radiusOverDepth");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("r = 3 delta") << 3.0 << 0.01;
    QTest::newRow("r = 5 delta") << 5.0 << 0.001;
    QTest::newRow("r = 10 delta") << 10.0 << 0.001;
    QTest::newRow("r = 30 delta") << 30.0 << 0.001;
}

void TestCoil::skinEffect()
{
    QFETCH(double, radiusOverDepth);
    QFETCH(double, tolerance);
    const double mhz = 7.0;
    QVERIFY2(near(skinDepthUm(1.0), 66.1, 1e-3), figures(skinDepthUm(1.0), 66.1));
    const double depth = coilref::skinDepthM(mhz);
    QVERIFY2(near(skinDepthUm(mhz) * 1e-6, depth, 1e-9), figures(skinDepthUm(mhz), depth * 1e6));
    const double r = radiusOverDepth * depth;
    const Conductor wire = roundWireMm(2.0 * r * 1e3);
    const double direct = 1.0 / (coilref::kCopperConductivity * std::numbers::pi * r * r); // 1 m
    const auto exact = coilref::internalImpedanceOverRdc(radiusOverDepth);
    const double ratio = straightResistanceOhm(wire, 1.0, mhz) / direct;
    QVERIFY2(near(ratio, static_cast<double>(exact.real()), tolerance), figures(ratio, double(exact.real())));
    if (radiusOverDepth < 5.0)
        return;
    // The internal inductance the coil loses at that frequency against its static value.
    const Winding w{63.5 - wire.diameterMm, wire, 4.0 * r * 1e3};
    const double turns = 10.0;
    const double staticUh = inductanceUh(w, turns, kUniformCurrent);
    const double share = 1.0 - (staticUh - inductanceUh(w, turns, mhz)) /
                                   (coilref::kMu0 * 63.5e-3 / 2.0 * turns / 4.0 * 1e6);
    const double exactShare = static_cast<double>(exact.imag()) / (radiusOverDepth * radiusOverDepth / 4.0);
    QVERIFY2(near(share, exactShare, 0.01), figures(share, exactShare));
}

void TestCoil::hotCopper()
{
    // Copper at 75 degC (25 degC air and the 50 K the surface rule allows): its
    // conductivity falls by 1 + 0.00393 x 55; the RF resistance against the exact Bessel
    // solution with the hot conductivity, for a thin and a thick conductor at 7 MHz.
    const double celsius = 75.0;
    const double hot = coilref::kCopperConductivity / (1.0 + 0.00393 * (celsius - 20.0));
    const double mhz = 7.0;
    const double depth = 1.0 / std::sqrt(std::numbers::pi * mhz * 1e6 * coilref::kMu0 * hot);
    for (const double diameterMm : {0.2, 0.5, 1.628}) { // r from 4 to 31 skin depths
        Conductor c = roundWireMm(diameterMm);
        c.temperatureC = celsius;
        const double r = diameterMm / 2.0 * 1e-3;
        const double direct = 1.0 / (hot * std::numbers::pi * r * r);
        const double exact = static_cast<double>(coilref::internalImpedanceOverRdc(r / depth).real()) * direct;
        const double got = straightResistanceOhm(c, 1.0, mhz);
        QVERIFY2(near(got, exact, 0.01), QByteArray::number(diameterMm) + " mm: " + figures(got, exact));
        QVERIFY(got > straightResistanceOhm(roundWireMm(diameterMm), 1.0, mhz) * 1.09);
    }
}

void TestCoil::proximityInterpolation_data()
{
    QTest::addColumn<double>("lengthOverDiameter");
    QTest::addColumn<double>("diameterOverPitch");
    QTest::addColumn<double>("expected");
    // Medhurst's table at its grid, and between its entries.
    QTest::newRow("l/D 1, d/p 0.5") << 1.0 << 0.5 << 1.67;
    QTest::newRow("l/D 4, d/p 0.8") << 4.0 << 0.8 << 2.60;
    QTest::newRow("l/D 1.5, d/p 0.55: mean of four") << 1.5 << 0.55 << (1.67 + 1.74 + 1.94 + 1.98) / 4.0;
    QTest::newRow("l/D 20, d/p 0.5: half way in D/l to the endless coil") << 20.0 << 0.5 << (1.83 + 1.93) / 2.0;
    QTest::newRow("bare wire far apart: d/p 0") << 3.0 << 0.0 << 1.0;
}

void TestCoil::proximityInterpolation()
{
    QFETCH(double, lengthOverDiameter);
    QFETCH(double, diameterOverPitch);
    QFETCH(double, expected);
    const double phi = proximityFactor(lengthOverDiameter, diameterOverPitch);
    QVERIFY2(near(phi, expected, 1e-12), figures(phi, expected));
}

void TestCoil::medhurstSelfCapacitance_data()
{
    QTest::addColumn<double>("lengthOverDiameter");
    QTest::addColumn<double>("pfPerCm");
    // R. G. Medhurst, "H.F. Resistance and Self-Capacitance of Single-Layer Solenoids",
    // Wireless Engineer 24 (1947) 35-43 and 80-92: C / D in pF per cm of diameter, one
    // end of the coil at ground, as reproduced by M. Rzeszotarski (Tesla list, 1997).
    const std::pair<double, double> table[] = {
        {0.10, 0.96}, {0.15, 0.79}, {0.20, 0.70}, {0.25, 0.64}, {0.30, 0.60}, {0.35, 0.57}, {0.40, 0.54},
        {0.45, 0.52}, {0.50, 0.50}, {0.60, 0.48}, {0.70, 0.47}, {0.80, 0.46}, {0.90, 0.46}, {1.0, 0.46},
        {1.5, 0.47},  {2.0, 0.50},  {2.5, 0.56},  {3.0, 0.61},  {3.5, 0.67},  {4.0, 0.72},  {4.5, 0.77},
        {5.0, 0.81},  {6.0, 0.92},  {7.0, 1.01},  {8.0, 1.12},  {9.0, 1.22},  {10, 1.32},   {15, 1.86},
        {20, 2.36},   {25, 2.9},    {30, 3.4},    {40, 4.6},    {50, 5.8}};
    for (const auto& [ld, h] : table)
        QTest::addRow("l/D %g", ld) << ld << h;
    // Between two entries: on the straight line joining them.
    QTest::newRow("l/D 2.75, between 0.56 and 0.61") << 2.75 << 0.585;
    QTest::newRow("l/D 12.5, between 1.32 and 1.86") << 12.5 << 1.59;
}

void TestCoil::medhurstSelfCapacitance()
{
    QFETCH(double, lengthOverDiameter);
    QFETCH(double, pfPerCm);
    // 100 mm to the wire's centre, so C in pF / 10 is C / D in pF/cm.
    const Winding w{100.0 - awgDiameterMm(14), roundWireAwg(14), 5.0};
    const double turns = lengthOverDiameter * 100.0 / w.pitchMm;
    const double c = selfCapacitancePf(w, turns);
    QVERIFY2(near(c / 10.0, pfPerCm, 1e-9), figures(c / 10.0, pfPerCm));
    // The self-resonance is the coil's inductance with that capacitance.
    const double f = selfResonanceMHz(w, turns);
    const double lc = inductanceUh(w, turns, f) * 1e-6 * c * 1e-12;
    QVERIFY2(near(f, 1.0 / (2.0 * std::numbers::pi * std::sqrt(lc)) / 1e6, 1e-6), figures(f, 0));
}

void TestCoil::medhurstBeyondTheTable()
{
    // Outside the table, Medhurst's own fit C/D = 0.1126 l/D + 0.08 + 0.27 sqrt(D/l),
    // written out here: the library follows its shape within 2 % and joins the table's
    // ends without a step.
    auto fit = [](double ld) { return 0.1126 * ld + 0.08 + 0.27 / std::sqrt(ld); };
    for (const double ld : {0.02, 0.05, 0.08, 60.0, 100.0, 300.0})
        QVERIFY2(near(medhurstPfPerCm(ld), fit(ld), 0.02), QByteArray::number(ld) + ": " + figures(medhurstPfPerCm(ld), fit(ld)));
    for (const double edge : {0.1, 50.0}) {
        QVERIFY(near(medhurstPfPerCm(edge * (1.0 - 1e-9)), medhurstPfPerCm(edge), 1e-6));
        QVERIFY(near(medhurstPfPerCm(edge * (1.0 + 1e-9)), medhurstPfPerCm(edge), 1e-6));
    }
    QVERIFY(std::isnan(medhurstPfPerCm(0.0)));
    QVERIFY(std::isnan(medhurstPfPerCm(kNan)));
}

void TestCoil::apparentInductance_data()
{
    QTest::addColumn<Winding>("winding");
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("mhz");
    const Winding tubing{63.5, tubingMm(6.35), 12.7};
    const Winding wire{63.5, roundWireAwg(8), 6.5};
    QTest::newRow("tubing 3.6 turns, 28.5 MHz") << tubing << 3.6 << 28.5;
    QTest::newRow("tubing 6 turns, 14.2 MHz") << tubing << 6.0 << 14.2;
    QTest::newRow("8 AWG 22 turns, 1.83 MHz") << wire << 22.0 << 1.83;
    QTest::newRow("8 AWG 22 turns, 10.1 MHz") << wire << 22.0 << 10.1;
    QTest::newRow("close wound 18 AWG 60 turns, 7 MHz") << Winding{25.4, roundWireAwg(18), 1.024} << 60.0 << 7.0;
}

void TestCoil::apparentInductance()
{
    // The coil with its self-capacitance across it, solved as a network: its terminals
    // show what the library's L / (1 - w^2 L C) says, and the turns found for that
    // apparent inductance give it back.
    QFETCH(Winding, winding);
    QFETCH(double, turns);
    QFETCH(double, mhz);
    const double uh = coilref::inductanceUh(meanDiameterMm(winding), winding.conductor.diameterMm, winding.pitchMm, turns, mhz);
    const double nodal = coilref::nodalSeenUh({{uh, selfCapacitancePf(winding, turns)}}, 0.0, mhz);
    const double apparent = apparentInductanceUh(winding, turns, mhz);
    QVERIFY2(near(apparent, nodal, 1e-4), figures(apparent, nodal));
    QVERIFY(apparent > uh);
    QVERIFY2(near(turnsForApparentInductance(winding, apparent, mhz), turns, 1e-9), figures(apparent, uh));
    // At and past the self-resonance the coil is no inductor.
    QVERIFY(std::isinf(apparentInductanceUh(winding, turns, selfResonanceMHz(winding, turns) * 1.01)));
}

void TestCoil::apparentInductanceOfATap_data()
{
    QTest::addColumn<UnusedTurns>("unused");
    QTest::addColumn<double>("tap");
    QTest::addColumn<double>("mhz");
    QTest::newRow("open, on the tubing coil, 28.5 MHz") << UnusedTurns::Open << 3.6 << 28.5;
    QTest::newRow("shorted, on the tubing coil, 21.2 MHz") << UnusedTurns::Shorted << 4.1 << 21.2;
    QTest::newRow("open, 10 turns into the wire coil, 3.6 MHz") << UnusedTurns::Open << 16.0 << 3.6;
    QTest::newRow("shorted, 4 turns into the wire coil, 7.1 MHz") << UnusedTurns::Shorted << 10.0 << 7.1;
}

void TestCoil::apparentInductanceOfATap()
{
    // A tubing coil and a wire coil in series, each part in use with its own
    // self-capacitance across it: against the nodal solution of that network, and the
    // tap found for the figure is the tap.
    QFETCH(UnusedTurns, unused);
    QFETCH(double, tap);
    QFETCH(double, mhz);
    const Winding tubing{57.15, tubingMm(6.35), 12.7};
    const Winding wire{63.5, roundWireAwg(8), 6.5};
    const CoilChain chain{{tubing, 6.0}, {wire, 18.0}};
    const bool shorted = unused == UnusedTurns::Shorted;
    std::vector<coilref::CoilPart> parts;
    if (tap <= 6.0) {
        parts.push_back({tapByFormulaUh(tubing, 6.0, tap, shorted, mhz), selfCapacitancePf(tubing, tap)});
    } else {
        parts.push_back({tapByFormulaUh(tubing, 6.0, 6.0, false, mhz), selfCapacitancePf(tubing, 6.0)});
        parts.push_back({tapByFormulaUh(wire, 18.0, tap - 6.0, shorted, mhz), selfCapacitancePf(wire, tap - 6.0)});
    }
    const double nodal = coilref::nodalSeenUh(parts, 0.0, mhz);
    const double got = tapApparentUh(chain, tap, unused, mhz);
    QVERIFY2(near(got, nodal, 1e-4), figures(got, nodal));
    QVERIFY(got > tapInductanceUh(chain, tap, unused, mhz));
    const double back = tapForApparentInductance(chain, got, unused, mhz);
    QVERIFY2(std::fabs(back - tap) < 1e-8, figures(back, tap));
}

void TestCoil::leadInductance_data()
{
    QTest::addColumn<Conductor>("conductor");
    QTest::addColumn<double>("lengthMm");
    QTest::addColumn<double>("mhz");
    QTest::newRow("50 mm of 8 AWG, direct current") << roundWireAwg(8) << 50.0 << 0.0;
    QTest::newRow("50 mm of 8 AWG, 14 MHz") << roundWireAwg(8) << 50.0 << 14.0;
    QTest::newRow("75 mm of 2 mm wire, 28.5 MHz") << roundWireMm(2.0) << 75.0 << 28.5;
    QTest::newRow("50 mm of 6.35 mm tubing, 1.83 MHz") << tubingMm(6.35) << 50.0 << 1.83;
    QTest::newRow("200 mm of 0.5 mm wire, 0.1 MHz") << roundWireMm(0.5) << 200.0 << 0.1;
}

void TestCoil::leadInductance()
{
    QFETCH(Conductor, conductor);
    QFETCH(double, lengthMm);
    QFETCH(double, mhz);
    const double nh = straightInductanceNh(conductor, lengthMm, mhz);
    // The internal inductance left: all of it at direct current, a skin depth's worth at RF.
    const double r = conductor.diameterMm / 2.0;
    const double share = mhz > 0.0 ? std::fmin(1.0, 2.0 * coilref::skinDepthM(mhz) * 1e3 / r) : 1.0;
    const double formula = coilref::straightWireNh(lengthMm, conductor.diameterMm, share);
    QVERIFY2(near(nh, formula, 1e-9), figures(nh, formula));
    if (mhz == 0.0) // Grover's low-frequency form, 0.2 l (ln(2l/r) - 0.75)
        QVERIFY(near(nh, 0.2 * lengthMm * (std::log(2.0 * lengthMm / r) - 0.75), 1e-12));
    // Rosa's exact cylinder differs by terms of order r / l.
    const double exact = coilref::straightCylinderNh(lengthMm, conductor.diameterMm, share);
    QVERIFY2(std::fabs(nh - exact) <= 0.2 * r * 1.05, figures(nh, exact));
    QCOMPARE(straightInductanceNh(conductor, 0.0, mhz), 0.0);
}

void TestCoil::formDiameterIsTheInside_data()
{
    QTest::addColumn<Conductor>("conductor");
    QTest::addColumn<double>("pitchMm");
    QTest::addColumn<double>("uh");
    QTest::addColumn<double>("mhz");
    QTest::addColumn<double>("turnsSaved");   // to a twentieth of a turn
    QTest::addColumn<double>("excessPercent"); // of the old turns wound on the form, to 0.2 %
    // About 1.5 turns on 160 m and 9-10 % for 8 AWG, 18 % for 6.35 mm tubing on a 63.5 mm form.
    QTest::newRow("8 AWG, 160 m") << roundWireAwg(8) << 6.5 << 9.92 << 1.83 << 1.5 << 9.7;
    QTest::newRow("8 AWG, 80 m") << roundWireAwg(8) << 6.5 << 4.98 << 3.65 << 0.75 << 9.1;
    QTest::newRow("6.35 mm tubing, 20 m") << tubingMm(6.35) << 12.7 << 1.29 << 14.1 << 0.7 << 18.2;
}

void TestCoil::formDiameterIsTheInside()
{
    // Wound on a 63.5 mm form, the conductor's centre runs on 63.5 mm + d. The turns the
    // library gives are the turns the reference formulas give on that diameter, found
    // here by bisection; the turns for 63.5 mm to the centre (what the form's diameter
    // meant before) wound on the form give more inductance than asked.
    QFETCH(Conductor, conductor);
    QFETCH(double, pitchMm);
    QFETCH(double, uh);
    QFETCH(double, mhz);
    QFETCH(double, turnsSaved);
    QFETCH(double, excessPercent);
    const Winding w{63.5, conductor, pitchMm};
    auto turnsOn = [&](double centreMm) {
        double lo = 0.5;
        double hi = 200.0;
        for (int i = 0; i < 200; ++i) {
            const double mid = (lo + hi) / 2.0;
            (coilref::inductanceUh(centreMm, conductor.diameterMm, pitchMm, mid, mhz) < uh ? lo : hi) = mid;
        }
        return (lo + hi) / 2.0;
    };
    const double turns = turnsForInductance(w, uh, mhz);
    const double onCentre = turnsOn(63.5 + conductor.diameterMm);
    QVERIFY2(near(turns, onCentre, 1e-5), figures(turns, onCentre));
    const double before = turnsOn(63.5);
    const double excess = coilref::inductanceUh(63.5 + conductor.diameterMm, conductor.diameterMm, pitchMm, before, mhz) / uh - 1.0;
    QVERIFY2(std::fabs(before - turns - turnsSaved) <= 0.05, figures(before - turns, turnsSaved));
    QVERIFY2(std::fabs(excess * 100.0 - excessPercent) <= 0.2, figures(excess * 100.0, excessPercent));
    QVERIFY(near(inductanceUh(w, before, mhz) / uh - 1.0, excess, 1e-3));
}

void TestCoil::taps_data()
{
    QTest::addColumn<Winding>("winding");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("wantedUh");
    QTest::addColumn<double>("mhz");
    const Winding tubing{63.5, tubingMm(6.35), 12.7};
    const Winding wire{63.5, roundWireAwg(8), 6.5};
    QTest::newRow("tubing 20 turns, 1.29 uH at 14 MHz") << tubing << 20.0 << 1.29 << 14.08;
    QTest::newRow("tubing 20 turns, 0.64 uH at 28.5 MHz") << tubing << 20.0 << 0.637 << 28.5;
    QTest::newRow("tubing 8 turns, 1.29 uH: short remainder") << tubing << 8.0 << 1.29 << 14.08;
    QTest::newRow("8 AWG 24 turns, 4.98 uH at 3.65 MHz") << wire << 24.0 << 4.976 << 3.65;
    QTest::newRow("8 AWG 24 turns, 2.57 uH at 7.06 MHz") << wire << 24.0 << 2.573 << 7.06;
}

void TestCoil::taps()
{
    QFETCH(Winding, winding);
    QFETCH(double, total);
    QFETCH(double, wantedUh);
    QFETCH(double, mhz);
    const CoilChain chain{{winding, total}};
    double openTap = 0;
    for (const UnusedTurns unused : {UnusedTurns::Open, UnusedTurns::Shorted}) {
        const bool shorted = unused == UnusedTurns::Shorted;
        const double tap = tapForInductance(chain, wantedUh, unused, mhz);
        QVERIFY(tap > 1.0 && tap < total);
        const double byFormula = tapByFormulaUh(winding, total, tap, shorted, mhz);
        QVERIFY2(near(byFormula, wantedUh, 5e-5), figures(byFormula, wantedUh));
        // At the tenth-turn tap the library and the formula still agree.
        const double tenth = std::round(tap * 10.0) / 10.0;
        const double atTenth = tapInductanceUh(chain, tenth, unused, mhz);
        const double formulaTenth = tapByFormulaUh(winding, total, tenth, shorted, mhz);
        QVERIFY2(near(atTenth, formulaTenth, 5e-5), figures(atTenth, formulaTenth));
        if (shorted) // the shorted turns take inductance away: the tap lies further on
            QVERIFY2(tap > openTap, figures(tap, openTap));
        openTap = tap;
    }
    QVERIFY(std::isnan(tapForInductance(chain, inductanceUh(winding, total, mhz) * 1.01, UnusedTurns::Open, mhz)));
}

void TestCoil::chainOfTwoCoils()
{
    // A tubing coil for the high bands before a wire coil: uncoupled, in series; 63.5 mm
    // to the tubing's centre.
    const Winding tubing{63.5 - 6.35, tubingMm(6.35), 12.7};
    const Winding wire{63.5, roundWireAwg(8), 6.5};
    const CoilChain chain{{tubing, 6.0}, {wire, 18.1}};
    const double mhz = 7.06;
    const double wanted = 2.573;
    for (const UnusedTurns unused : {UnusedTurns::Open, UnusedTurns::Shorted}) {
        const double tap = tapForInductance(chain, wanted, unused, mhz);
        const TapPosition p = locateTap(chain, tap);
        QCOMPARE(p.coil, std::size_t(1));
        QVERIFY(near(p.turnsInCoil, tap - 6.0, 1e-12));
        const double ref = coilref::inductanceUh(63.5, 6.35, 12.7, 6.0, mhz) +
                           tapByFormulaUh(wire, 18.1, p.turnsInCoil, unused == UnusedTurns::Shorted, mhz);
        QVERIFY2(near(ref, wanted, 5e-5), figures(ref, wanted));
    }
    // A high-band tap: the wire coil, shorted or open, takes nothing from it.
    const double tap = tapForInductance(chain, 0.8616, UnusedTurns::Shorted, 21.08);
    QCOMPARE(locateTap(chain, tap).coil, std::size_t(0));
    const double ref = tapByFormulaUh(tubing, 6.0, tap, true, 21.08);
    QVERIFY2(near(ref, 0.8616, 5e-5), figures(ref, 0.8616));
}

void TestCoil::shortedTurnsAddTheirLoss()
{
    // Shorted turns carry M / L(N - n) of the tap's current: their loss adds, reflected.
    const Winding w{63.5 - 6.35, tubingMm(6.35), 12.7}; // 63.5 mm to the tubing's centre
    const CoilChain chain{{w, 12.0}};
    const double mhz = 21.08;
    const double n = 4.4;
    const double amps = 6.8;
    auto l = [&](double turns) { return coilref::inductanceUh(63.5, 6.35, 12.7, turns, mhz); };
    const double m = (l(12.0) - l(n) - l(12.0 - n)) / 2.0;
    const double ratio = m / l(12.0 - n);
    const double expected = coilResistanceOhm(w, n, mhz) + ratio * ratio * coilResistanceOhm(w, 12.0 - n, mhz);
    const TapLoad shorted = tapLoad(chain, n, UnusedTurns::Shorted, mhz, amps);
    QVERIFY2(near(shorted.resistanceOhm, expected, 1e-3), figures(shorted.resistanceOhm, expected));
    QVERIFY(near(shorted.lossW, expected * amps * amps, 1e-3));
    const TapLoad open = tapLoad(chain, n, UnusedTurns::Open, mhz, amps);
    QVERIFY(near(open.resistanceOhm, coilResistanceOhm(w, n, mhz), 1e-12));
    // Open, the unused turns are a quarter-wave helix grounded at the tap; shorted, a half-wave one.
    QVERIFY(near(open.unusedResonanceMHz, selfResonanceMHz(w, 12.0 - n), 1e-12));
    QVERIFY(near(shorted.unusedResonanceMHz, 2.0 * open.unusedResonanceMHz, 1e-12));
}

QTEST_APPLESS_MAIN(TestCoil)
#include "tst_coil.moc"
