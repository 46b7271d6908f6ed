// The output Pi's two Q figures against a second route: the operating Q XL / Rv from
// the network's node impedances (complex arithmetic on the parts as designed), and the
// handbook identity XL / Rv = Q1 + Q2 with Q2 from the load side, for the start-up
// design on every HF band and each design method.
#include "analysis/bandrunner.h"
#include "analysis/operatingq.h"

#include <QtTest>

#include <cmath>
#include <complex>
#include <numbers>

using namespace anodyne;
using Complex = std::complex<double>;

Q_DECLARE_METATYPE(anodyne::NetworkMethod)

class TestOperatingQ : public QObject {
    Q_OBJECT
private slots:
    void againstNodeImpedances_data();
    void againstNodeImpedances();
    void unusableDesign();
};

void TestOperatingQ::againstNodeImpedances_data()
{
    QTest::addColumn<NetworkMethod>("method");
    QTest::newRow("standard") << NetworkMethod::Standard;
    QTest::newRow("W5FD") << NetworkMethod::W5FD;
    QTest::newRow("UA3DA") << NetworkMethod::UA3DA;
}

void TestOperatingQ::againstNodeImpedances()
{
    QFETCH(NetworkMethod, method);
    DesignEntries entries;
    entries.outputMethod = method;
    int designed = 0;
    for (const analysis::BandRow& row : analysis::runBands(entries, DesignState{}, analysis::defaultBandChoices())) {
        if (row.outcome != analysis::BandOutcome::Designed)
            continue;
        ++designed;
        const DesignState& s = row.result.state;
        const analysis::PiQFigures q = analysis::piQFigures(s);
        QVERIFY(q.valid);
        const double w = 2.0 * std::numbers::pi * double(s.Fr) * 1e6;
        const Complex zc1(0, -1.0 / (w * (double(s.Co1) + double(s.Ct)) * 1e-12));
        const Complex zc2(0, -1.0 / (w * double(s.Co2) * 1e-12));
        const double xl = w * double(s.Lo) * 1e-6;
        // The plate node: Re in parallel with C1, as a series impedance; its real part is Rv.
        const Complex plate = double(s.Re) * zc1 / (double(s.Re) + zc1);
        const double rv = plate.real();
        QVERIFY2(std::fabs(double(q.virtualOhm) - rv) <= 1e-6 * rv, QByteArray::fromStdString(row.band));
        QVERIFY(std::fabs(double(q.operatingQ) - xl / rv) <= 1e-6 * xl / rv);
        QVERIFY(std::fabs(double(q.loadedQ) - double(s.Re) / -zc1.imag()) <= 1e-6 * double(q.loadedQ));
        // The load node: Ra in parallel with C2 brings the load to the same Rv when the
        // network matches, and XL / Rv is then Q1 + Q2.
        const Complex load = double(s.Ra) * zc2 / (double(s.Ra) + zc2);
        const double q2 = double(s.Ra) / -zc2.imag();
        if (std::fabs(double(s.OutSwr) - 1.0) < 1e-3) {
            QVERIFY2(std::fabs(load.real() - rv) <= 2e-3 * rv, QByteArray::fromStdString(row.band));
            QVERIFY(std::fabs(double(q.operatingQ) - (double(q.loadedQ) + q2)) <= 2e-3 * double(q.operatingQ));
        }
        // Handbook networks run XL / Rv well above Re / XC1.
        QVERIFY(q.operatingQ > q.loadedQ);
    }
    QVERIFY(designed > 0);
}

void TestOperatingQ::unusableDesign()
{
    DesignState s;
    QVERIFY(!analysis::piQFigures(s).valid);
    s.Fr = 14;
    s.Re = 1000;
    s.Co1 = 100;
    s.Lo = std::nanf("");
    QVERIFY(!analysis::piQFigures(s).valid);
}

QTEST_APPLESS_MAIN(TestOperatingQ)
#include "tst_operatingq.moc"
