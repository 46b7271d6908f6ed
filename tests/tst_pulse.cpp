// The tube's plate-current pulse: its harmonics against its fundamental, checked
// against a numerical Fourier transform of the pulse itself and the known series
// of the half-wave rectified sine (class B): a1 = 1/2, a2 = 2/(3 pi), a4 = 2/(15 pi),
// no odd harmonics above the first.
#include "analysis/pulse.h"

#include <QtTest>

#include <cmath>
#include <numbers>

using namespace anodyne::analysis;

namespace {

// The n-th Fourier cosine coefficient of the cosine pulse of `degrees` conduction,
// by the trapezoidal rule over one period, from the pulse's samples alone.
double fourier(double degrees, int n)
{
    const double phi = degrees / 2 * std::numbers::pi / 180;
    constexpr int kSteps = 200000;
    const double h = 2 * std::numbers::pi / kSteps;
    double sum = 0;
    for (int k = 0; k < kSteps; ++k) {
        const double t = -std::numbers::pi + k * h;
        const double i = std::fabs(t) < phi ? (std::cos(t) - std::cos(phi)) / (1 - std::cos(phi)) : 0.0;
        sum += i * std::cos(n * t);
    }
    return sum * h / std::numbers::pi;
}

} // namespace

class PulseTest : public QObject {
    Q_OBJECT
private slots:
    void ratiosMatchFourierTransform_data();
    void ratiosMatchFourierTransform();
    void classBSeries();
    void missingHarmonics_data();
    void missingHarmonics();
    void outsideTheRange();
    void emittedIsTankPlusTube();
};

void PulseTest::ratiosMatchFourierTransform_data()
{
    QTest::addColumn<double>("degrees");
    for (const double d : {90.0, 120.0, 150.0, 180.0, 200.0, 240.0, 300.0, 350.0})
        QTest::newRow(qPrintable(QStringLiteral("%1 degrees").arg(d))) << d;
}

void PulseTest::ratiosMatchFourierTransform()
{
    QFETCH(double, degrees);
    const double a1 = fourier(degrees, 1);
    for (int n = 2; n <= 5; ++n) {
        const double expected = fourier(degrees, n) / a1;
        const double got = pulseHarmonicRatio(degrees, n);
        QVERIFY2(std::fabs(got - expected) < 1e-5,
                 qPrintable(QStringLiteral("n %1: %2 against %3").arg(n).arg(got).arg(expected)));
        if (std::fabs(expected) > 1e-4)
            QCOMPARE_LT(std::fabs(pulseHarmonicDb(degrees, n) - 20 * std::log10(std::fabs(expected))), 1e-3);
    }
}

void PulseTest::classBSeries()
{
    // Half-wave rectified sine: a2 / a1 = 4 / (3 pi) (-7.44 dB), a4 / a1 = 4 / (15 pi).
    QCOMPARE_LT(std::fabs(pulseHarmonicRatio(180, 2) - 4 / (3 * std::numbers::pi)), 1e-12);
    QCOMPARE_LT(std::fabs(pulseHarmonicRatio(180, 4) + 4 / (15 * std::numbers::pi)), 1e-12);
    QCOMPARE_LT(std::fabs(pulseHarmonicDb(180, 2) + 7.44), 0.01);
    // Class AB2 in grounded grid, 200 degrees: the second 9.6 dB down.
    QCOMPARE_LT(std::fabs(pulseHarmonicDb(200, 2) + 9.57), 0.01);
}

void PulseTest::missingHarmonics_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("holds");
    QTest::newRow("class B, 2f") << 180.0 << 2 << true;
    QTest::newRow("class B, 3f") << 180.0 << 3 << false;
    QTest::newRow("class B, 4f") << 180.0 << 4 << true;
    QTest::newRow("class B, 5f") << 180.0 << 5 << false;
    QTest::newRow("200 degrees, 3f") << 200.0 << 3 << true;
    QTest::newRow("class A, 2f") << 360.0 << 2 << false;
    QTest::newRow("class A, 5f") << 360.0 << 5 << false;
    QTest::newRow("just below class A, 2f") << 359.0 << 2 << true;
}

void PulseTest::missingHarmonics()
{
    QFETCH(double, degrees);
    QFETCH(int, n);
    QFETCH(bool, holds);
    QCOMPARE(pulseHolds(degrees, n), holds);
    QCOMPARE(std::isnan(pulseHarmonicDb(degrees, n)), !holds);
    QCOMPARE(std::isnan(emittedDb(-40, degrees, n)), !holds);
    if (!holds)
        QCOMPARE_LT(std::fabs(fourier(degrees, n)), 1e-6); // the transform finds none either
}

void PulseTest::outsideTheRange()
{
    for (const double d : {89.9, 360.1, 0.0, -180.0, std::nan(""), HUGE_VAL})
        QVERIFY(std::isnan(pulseHarmonicRatio(d, 2)));
    QVERIFY(std::isnan(pulseHarmonicRatio(200, 0)));
    QVERIFY(std::isfinite(pulseHarmonicRatio(90, 2)) && std::isfinite(pulseHarmonicRatio(360, 1)));
}

void PulseTest::emittedIsTankPlusTube()
{
    // The tank's 38.7 dB at 2f with a 200-degree pulse: 48.3 dB down emitted.
    QCOMPARE_LT(std::fabs(emittedDb(-38.7, 200, 2) + 48.27), 0.01);
}

QTEST_GUILESS_MAIN(PulseTest)
#include "tst_pulse.moc"
