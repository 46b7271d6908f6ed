// The plate circuit around the tank: the blocking capacitor's current against the
// network's own input current, the suppressor against a nodal solution of the anode
// and network nodes, the padder choice against every E12 value and pair, and the
// warnings of the choke and the suppressor.
#include "tank/padders.h"
#include "tank/partsplan.h"
#include "tank/platecircuit.h"
#include "tank/tankband.h"

#include "analysis/bandrunner.h"
#include "analysis/stresses.h"

#include <QtTest>

#include <array>
#include <cmath>
#include <complex>

using namespace anodyne;
using namespace anodyne::tank;
using Complex = std::complex<double>;

Q_DECLARE_METATYPE(anodyne::tank::CapacitorRange)
Q_DECLARE_METATYPE(anodyne::tank::PadderFit)
Q_DECLARE_METATYPE(anodyne::tank::PartsWarningKind)
Q_DECLARE_METATYPE(anodyne::tank::TankOptions)

namespace {

double omega(double mhz) { return 2.0 * std::numbers::pi * mhz * 1e6; }
bool near(double a, double b, double relative) { return std::fabs(a - b) <= relative * std::fabs(b); }
QByteArray figures(double got, double want)
{
    return QByteArray::number(got, 'g', 10) + " vs " + QByteArray::number(want, 'g', 10);
}

// The start-up design on the nine HF bands.
struct Hf {
    std::vector<DesignState> states;
    std::vector<TankBand> bands;
};

const Hf& hf()
{
    static const Hf h = [] {
        Hf r;
        for (const analysis::BandRow& row :
             analysis::runBands(DesignEntries{}, DesignState{}, analysis::defaultBandChoices())) {
            const analysis::DesignAnalysis a = analysis::analyseDesign(row.result.state);
            r.states.push_back(row.result.state);
            r.bands.push_back(piTankBand(row.result.state, row.band, double(a.out.lo.rmsCurrent),
                                         double(a.out.lo.peakVoltage)));
        }
        return r;
    }();
    return h;
}

int bandIndex(const char* name)
{
    for (std::size_t i = 0; i < hf().bands.size(); ++i)
        if (hf().bands[i].name == name)
            return int(i);
    qFatal("no such band");
}

// Solves Y v = i by Gaussian elimination with partial pivoting.
template <std::size_t N>
std::array<Complex, N> solve(std::array<std::array<Complex, N>, N> y, std::array<Complex, N> i)
{
    for (std::size_t c = 0; c < N; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < N; ++r)
            if (std::abs(y[r][c]) > std::abs(y[pivot][c]))
                pivot = r;
        std::swap(y[c], y[pivot]);
        std::swap(i[c], i[pivot]);
        for (std::size_t r = c + 1; r < N; ++r) {
            const Complex f = y[r][c] / y[c][c];
            for (std::size_t k = c; k < N; ++k)
                y[r][k] -= f * y[c][k];
            i[r] -= f * i[c];
        }
    }
    std::array<Complex, N> v{};
    for (std::size_t c = N; c-- > 0;) {
        Complex sum = i[c];
        for (std::size_t k = c + 1; k < N; ++k)
            sum -= y[c][k] * v[k];
        v[c] = sum / y[c][c];
    }
    return v;
}

} // namespace

class TestPlateCircuit : public QObject {
    Q_OBJECT
private slots:
    void padderChoice_data();
    void padderChoice();
    void blockingAgainstNetworkCurrent_data();
    void blockingAgainstNetworkCurrent();
    void suppressorByNodalSolution_data();
    void suppressorByNodalSolution();
    void warnings_data();
    void warnings();
};

void TestPlateCircuit::padderChoice_data()
{
    QTest::addColumn<CapacitorRange>("need");
    QTest::addColumn<PadderFit>("fit");
    QTest::addColumn<int>("parts");
    // A 10-250 pF variable throughout.
    QTest::newRow("inside the variable") << CapacitorRange{20, 200} << PadderFit::NotNeeded << 0;
    QTest::newRow("one E12 value") << CapacitorRange{170, 390} << PadderFit::Padded << 1;
    // The window is 331.5..333.5 pF: no single E12 value, 330 + 2.7 or 150 + 180 ...
    QTest::newRow("two in parallel") << CapacitorRange{343.5, 581.5} << PadderFit::Padded << 2;
    QTest::newRow("below the minimum") << CapacitorRange{8, 100} << PadderFit::BelowMinimum << 0;
    QTest::newRow("wider than the swing") << CapacitorRange{400, 700} << PadderFit::SwingTooSmall << 0;
    QTest::newRow("no match") << CapacitorRange{std::nan(""), std::nan("")} << PadderFit::NoRange << 0;
}

void TestPlateCircuit::padderChoice()
{
    QFETCH(CapacitorRange, need);
    QFETCH(PadderFit, fit);
    QFETCH(int, parts);
    const VariableCapacitor v{10, 250, 3};
    const PadderChoice c = choosePadder(need, v);
    QCOMPARE(c.fit, fit);
    QCOMPARE(int(c.valuesPf.size()), parts);
    // Every E12 value, and every pair, tried: which of them cover the band.
    const std::vector<double>& e12 = e12ValuesPf();
    auto covers = [&](double p) { return v.minPf + p <= need.minPf && v.maxPf + p >= need.maxPf; };
    bool single = false;
    bool pair = false;
    for (std::size_t i = 0; i < e12.size(); ++i) {
        single = single || covers(e12[i]);
        for (std::size_t j = i; j < e12.size(); ++j)
            pair = pair || covers(e12[i] + e12[j]);
    }
    switch (fit) {
    case PadderFit::NotNeeded:
        QVERIFY(covers(0.0));
        break;
    case PadderFit::Padded:
        QVERIFY(covers(c.totalPf));
        QCOMPARE(parts == 1, single);
        QVERIFY(pair);
        for (const double p : c.valuesPf)
            QVERIFY(std::count(e12.begin(), e12.end(), p) == 1);
        break;
    default:
        QVERIFY(!single && !pair && !covers(0.0));
    }
}

void TestPlateCircuit::blockingAgainstNetworkCurrent_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<double>("chokeUh");
    QTest::newRow("1.8 MHz, no choke") << "1.8" << 0.0;
    QTest::newRow("1.8 MHz, 100 uH") << "1.8" << 100.0;
    QTest::newRow("14 MHz, 100 uH") << "14" << 100.0;
    QTest::newRow("28 MHz, 60 uH") << "28" << 60.0;
}

void TestPlateCircuit::blockingAgainstNetworkCurrent()
{
    // The network behind the blocking capacitor, from the design's own parts: the tuning
    // capacitor Co1, raised by what the choke takes, then Lo into Co2 across Ra. Its
    // input current at the plate's RF voltage is what the blocking capacitor carries.
    QFETCH(QString, band);
    QFETCH(double, chokeUh);
    const int i = bandIndex(band.toLatin1().constData());
    const DesignState& s = hf().states[std::size_t(i)];
    const TankBand& b = hf().bands[std::size_t(i)];
    TankOptions o;
    o.parts.choke.uh = chokeUh;
    const PartsPlan p = planParts(hf().bands, buildTank(hf().bands, o), o);
    QVERIFY(p.ok);
    const BandParts& bp = p.bands[std::size_t(i)];

    const double w = omega(s.Fr);
    const double takes = chokeUh > 0.0 ? 1.0 / (w * w * chokeUh * 1e-6) : 0.0; // F, lossless choke
    const Complex zLoad = 1.0 / Complex(1.0 / double(s.Ra), w * double(s.Co2) * 1e-12);
    const Complex yNetwork = Complex(0.0, w * (double(s.Co1) * 1e-12 + takes)) + 1.0 / (Complex(0.0, w * double(s.Lo) * 1e-6) + zLoad);
    const double vRms = std::sqrt(double(s.Prf) * double(s.Re));
    QVERIFY2(near(bp.blockingRmsAmps, vRms * std::abs(yNetwork), 2e-3), figures(bp.blockingRmsAmps, vRms * std::abs(yNetwork)));
    // The choke: V/wL within its Q, its share 1/(w^2 L).
    if (chokeUh > 0.0) {
        QVERIFY(near(bp.choke.rmsAmps, vRms / (w * chokeUh * 1e-6), 1e-4));
        QVERIFY(near(bp.choke.takesPf, takes * 1e12, 1e-4));
        QVERIFY(near(bp.choke.lossW, bp.choke.rmsAmps * bp.choke.rmsAmps * w * chokeUh * 1e-6 / kDefaultChokeQ, 1e-4));
    }
    // The least capacitance: 5 % of Re at the lowest band's low edge; the band carrying the most.
    QVERIFY(near(p.blockingMinPf, 1e12 / (omega(hf().bands.front().lowMHz) * 0.05 * b.reOhm), 1e-9));
    double most = 0;
    for (const BandParts& x : p.bands)
        most = std::fmax(most, x.blockingRmsAmps);
    QCOMPARE(p.blockingMostAmps, most);
    QCOMPARE(p.blockingVolts, 1.5 * b.uaVolts);
}

void TestPlateCircuit::suppressorByNodalSolution_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<double>("nh");
    QTest::addColumn<double>("ohm");
    QTest::newRow("14 MHz, 100 nH / 50 Ohm") << "14" << 100.0 << 50.0;
    QTest::newRow("28 MHz, 100 nH / 50 Ohm") << "28" << 100.0 << 50.0;
    QTest::newRow("28 MHz, 250 nH / 100 Ohm") << "28" << 250.0 << 100.0;
    QTest::newRow("1.8 MHz, 250 nH / 100 Ohm") << "1.8" << 250.0 << 100.0;
}

void TestPlateCircuit::suppressorByNodalSolution()
{
    // Nodes: anode A (Cout), network input P (the rest of Ct and the tuning capacitor
    // Co1), load node M (Co2 across Ra); the suppressor from A to P, Lo from P to M. A
    // current source drives A; the solution is scaled to the design's plate voltage.
    QFETCH(QString, band);
    QFETCH(double, nh);
    QFETCH(double, ohm);
    const int i = bandIndex(band.toLatin1().constData());
    const DesignState& s = hf().states[std::size_t(i)];
    TankOptions o;
    o.parts.suppressor = {nh, ohm, 10};
    const PartsPlan p = planParts(hf().bands, buildTank(hf().bands, o), o);
    const SuppressorAt& got = p.bands[std::size_t(i)].suppressor;

    const double w = omega(s.Fr);
    const double cout = double(s.Tq) * double(s.Cot) * 1e-12;
    const Complex ySup = 1.0 / Complex(ohm) + 1.0 / Complex(0.0, w * nh * 1e-9);
    const Complex yLo = 1.0 / Complex(0.0, w * double(s.Lo) * 1e-6);
    const Complex yA(0.0, w * cout);
    const Complex yP(0.0, w * (double(s.Ct) * 1e-12 - cout + double(s.Co1) * 1e-12));
    const Complex yM(1.0 / double(s.Ra), w * double(s.Co2) * 1e-12);
    const std::array<std::array<Complex, 3>, 3> y{{{yA + ySup, -ySup, 0.0},
                                                   {-ySup, yP + ySup + yLo, -yLo},
                                                   {0.0, -yLo, yM + yLo}}};
    const std::array<Complex, 3> v = solve<3>(y, {1.0, 0.0, 0.0});
    const double scale = std::sqrt(double(s.Prf) * double(s.Re)) / std::abs(v[0]);
    const double vSup = std::abs(v[0] - v[1]) * scale;
    const double amps = vSup * std::abs(ySup);
    QVERIFY2(near(got.rmsAmps, amps, 2e-3), figures(got.rmsAmps, amps));
    QVERIFY2(near(got.rmsVolts, vSup, 2e-3), figures(got.rmsVolts, vSup));
    QVERIFY2(near(got.lossW, vSup * vSup / ohm, 4e-3), figures(got.lossW, vSup * vSup / ohm));

    // VHF: Cout with the 50 nH lead has no reactance left at the resonance, and the
    // suppressor's parallel R, L there as a series resistance.
    const AnodeResonance vhf = p.anode;
    const double wv = omega(vhf.mhz);
    QVERIFY(std::fabs(wv * 50e-9 - 1.0 / (wv * cout)) < 1e-9 * wv * 50e-9);
    const Complex zSup = 1.0 / (1.0 / Complex(ohm) + 1.0 / Complex(0.0, wv * nh * 1e-9));
    QVERIFY(near(vhf.seriesOhm, zSup.real(), 1e-9));
}

void TestPlateCircuit::warnings_data()
{
    QTest::addColumn<TankOptions>("options");
    QTest::addColumn<PartsWarningKind>("kind");
    QTest::addColumn<QString>("band"); // empty: the warning concerns no band
    QTest::addColumn<bool>("raised");
    TankOptions choke;
    choke.parts.choke.uh = 100;
    // Re 1260 Ohm: X = 1150 Ohm at 1.83 MHz carries 1.1 times the plate's RF current,
    // 11.4 kOhm at 18.1 MHz 0.11 times, 13.3 kOhm at 21.2 MHz 0.095 times.
    QTest::newRow("100 uH on 160 m") << choke << PartsWarningKind::ChokeCurrent << "1.8" << true;
    QTest::newRow("100 uH on 17 m") << choke << PartsWarningKind::ChokeCurrent << "18" << true;
    QTest::newRow("100 uH on 15 m") << choke << PartsWarningKind::ChokeCurrent << "21" << false;
    TankOptions measured = choke;
    measured.parts.choke.seriesResonancesMHz = {12.5, 40.0};
    // 12.5 MHz lies within 25 % above 10.15 MHz (12.69) and below 14.0 (11.2); 40 MHz is clear of 28-29.7 (37.1).
    QTest::newRow("series resonance at 12.5 MHz, 30 m") << measured << PartsWarningKind::ChokeSeriesResonance << "10" << true;
    QTest::newRow("series resonance at 12.5 MHz, 20 m") << measured << PartsWarningKind::ChokeSeriesResonance << "14" << true;
    QTest::newRow("series resonance at 40 MHz, 10 m") << measured << PartsWarningKind::ChokeSeriesResonance << "28" << false;
    TankOptions wound;
    wound.parts.choke.wound = true;
    wound.parts.choke.winding = {25.0, roundWireAwg(26), 0.45};
    wound.parts.choke.turns = 120;
    QTest::newRow("wound choke's own resonance") << wound << PartsWarningKind::ChokeSelfResonance << "" << true;
    TankOptions suppressor;
    suppressor.parts.suppressor = {100, 50, 10};
    QTest::newRow("suppressor on 10 m") << suppressor << PartsWarningKind::SuppressorOverRating << "28" << false;
    suppressor.parts.suppressor.ratingW = 0.5;
    QTest::newRow("suppressor of 0.5 W on 10 m") << suppressor << PartsWarningKind::SuppressorOverRating << "28" << true;
    TankOptions low;
    low.parts.tuning.kv = 0.5;
    QTest::newRow("tuning variable under 927 V") << low << PartsWarningKind::VariableVoltage << "" << true;
    QTest::newRow("tuning variable of 3 kV") << TankOptions{} << PartsWarningKind::VariableVoltage << "" << false;
}

void TestPlateCircuit::warnings()
{
    QFETCH(TankOptions, options);
    QFETCH(PartsWarningKind, kind);
    QFETCH(QString, band);
    QFETCH(bool, raised);
    const PartsPlan p = planParts(hf().bands, buildTank(hf().bands, options), options);
    QVERIFY(p.ok);
    const int index = band.isEmpty() ? -2 : bandIndex(band.toLatin1().constData());
    bool found = false;
    for (const PartsWarning& w : p.warnings) {
        if (w.kind != kind || (index != -2 && w.band != index))
            continue;
        found = true;
        switch (kind) {
        case PartsWarningKind::ChokeCurrent:
            QVERIFY(w.value > 0.1 * w.limit);
            QCOMPARE(w.limit, p.bands[std::size_t(w.band)].plateRmsAmps);
            break;
        case PartsWarningKind::SuppressorOverRating:
        case PartsWarningKind::VariableVoltage:
            QVERIFY(w.value > w.limit);
            break;
        case PartsWarningKind::ChokeSelfResonance: {
            // Medhurst's self-capacitance with the winding's inductance, and the band's edges.
            const TankBand& b = hf().bands[std::size_t(w.band)];
            QVERIFY(w.value >= b.lowMHz / 1.25 && w.value <= b.highMHz * 1.25);
            QCOMPARE(w.value, p.chokeSelfResonanceMHz);
            break;
        }
        default:
            break;
        }
    }
    QCOMPARE(found, raised);
}

QTEST_GUILESS_MAIN(TestPlateCircuit)
#include "tst_platecircuit.moc"
