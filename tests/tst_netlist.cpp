// The SPICE deck of a finished design, refereed by ngspice: its SWRs must agree
// with the program's own, the power into the load with Prf, and its harmonic
// attenuation with a nodal solution of the output network worked out here.
#include "analysis/netlist.h"
#include "analysis/stresses.h"
#include "design/pass.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <complex>

using namespace anodyne;
using anodyne::analysis::netlistDeck;

// Checks the SPICE deck that a finished design produces, first as text and then by running it
// through ngspice. Each case is designed in one pass and its deck is written. The text test
// requires that a decimal-comma setting leaves no comma between digits, and that the load, sweep
// and Co1 lines read as expected. The numeric test runs the deck in batch mode and collects the
// `name = value` lines that ngspice prints. It compares them within 0.1 % with the program's SWRs
// and Prf, with a two-node admittance solution of the output network, and with the analysis
// sheet's harmonic rows. Registering DesignEntries as a metatype lets data rows carry whole entry
// sets.
Q_DECLARE_METATYPE(anodyne::DesignEntries)

namespace {

// One pass that must run to its end.
DesignState designed(const DesignEntries& entries)
{
    // The second argument is empty. A case that does not complete stops the whole test run with
    // qFatal, printing the numeric end reason, instead of failing only one row.
    const DesignResult r = runDesign(entries, {});
    if (!r.complete())
        qFatal("the case must be designed in one pass (ended %d)", int(r.end));
    return r.state;
}

// Every other entry keeps its default. Both network methods default to Standard, so make(7.06L) is
// a plain design at 7.06 MHz.
DesignEntries make(long double mhz, NetworkMethod in = NetworkMethod::Standard,
                   NetworkMethod out = NetworkMethod::Standard)
{
    DesignEntries e;
    e.Fr = mhz;
    e.inputMethod = in;
    e.outputMethod = out;
    return e;
}

// The output network solved on its two nodes (plate, load) for 1 A into the
// plate: the load voltage at `mhz`. Independent of the deck and of ngspice.
long double loadVoltsPerAmp(const DesignState& s, long double mhz)
{
    using C = std::complex<long double>;
    // Angular frequency in rad/s, with mhz scaled by 1e6. For example, 14.05 gives w of about
    // 8.83e7.
    const long double w = 2 * 3.14159265358979323846264338327950288L * mhz * 1e6L;
    const C jw(0, w);
    // Co1, Ct and Co2 are taken in pF and Lo in µH, from the 1e-12 and 1e-6 factors. The plate
    // node carries Co1 and Ct to ground, Lo joins plate to load, and the load node carries Co2 in
    // parallel with the conductance 1/Ra.
    const C yPlate = jw * (static_cast<long double>(s.Co1) + static_cast<long double>(s.Ct)) * 1e-12L;
    const C yLo = 1.0L / (jw * static_cast<long double>(s.Lo) * 1e-6L);
    const C yLoad = jw * static_cast<long double>(s.Co2) * 1e-12L + 1.0L / static_cast<long double>(s.Ra);
    // [yPlate + yLo, -yLo; -yLo, yLoad + yLo] [vp; vl] = [1; 0]
    const C a11 = yPlate + yLo, a12 = -yLo, a21 = -yLo, a22 = yLoad + yLo;
    // By Cramer's rule with the right side [1; 0], vl = (a11·0 − a21·1)/det = −a21/det. Its
    // magnitude is the load voltage per ampere of plate current, a transfer impedance in ohms.
    const C det = a11 * a22 - a12 * a21;
    return std::abs(-a21 / det);
}

long double nodalAttenuation(const DesignState& s, int harmonic)
{
    const long double fr = s.Fr;
    // Both ends use the same plate current, so the ratio is the network's own. For example, a load
    // voltage 100 times larger at Fr than at the harmonic gives +40 dB.
    return 20 * std::log10(loadVoltsPerAmp(s, fr) / loadVoltsPerAmp(s, harmonic * fr));
}

QMap<QString, double> runNgspice(const QString& program, const std::string& deck)
{
    // The directory and the deck inside it are removed when dir goes out of scope at return, which
    // is after ngspice has finished with the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deck.cir"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the deck");
    file.write(QByteArray::fromStdString(deck));
    file.close();
    QProcess ng;
    // -b runs ngspice in batch mode on the deck file. If the process cannot start or does not
    // finish within 30000 ms, waitForFinished returns false and the run stops.
    ng.start(program, {QStringLiteral("-b"), path});
    if (!ng.waitForFinished(30000))
        qFatal("ngspice did not finish");
    QMap<QString, double> values;
    // Only trimmed lines made of exactly one word, " = " and one non-blank token are kept, so
    // "swr_in = 1.0234" maps swr_in to 1.0234. A token that is not a number is stored as 0. A
    // repeated name keeps the last value printed.
    static const QRegularExpression line(QStringLiteral("^(\\w+) = (\\S+)$"));
    for (const QString& l : QString::fromLocal8Bit(ng.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const auto m = line.match(l.trimmed());
        if (m.hasMatch())
            values[m.captured(1)] = m.captured(2).toDouble();
    }
    return values;
}

} // namespace

class TestNetlist : public QObject {
    Q_OBJECT
private slots:
    void deckIsLocaleFree();
    void ngspiceAgrees_data();
    void ngspiceAgrees();
};

void TestNetlist::deckIsLocaleFree()
{
    // The user's decimal comma must not reach the deck.
    DesignEntries e = make(7.06L);
    // The decimal separator chosen in the entries. The design is otherwise the plain 7.06 MHz
    // case.
    e.separator = ',';
    const DesignState s = designed(e);
    const QString deck = QString::fromStdString(netlistDeck(s));
    static const QRegularExpression comma(QStringLiteral("\\d,\\d"));
    QVERIFY2(!comma.match(deck).hasMatch(), qPrintable(deck));
    // The load is 50 Ω from node load to ground. The AC sweep has three linear points from Fr to
    // 3·Fr (7.06, 14.12 and 21.18 MHz), the fundamental and the two harmonics the deck measures.
    QVERIFY(deck.contains(QStringLiteral("Ra load 0 50\n")));
    QVERIFY(deck.contains(QStringLiteral("ac lin 3 7.06Meg 21.18Meg\n")));
    // A stored capacitance reads back to the very float the design stored.
    static const QRegularExpression co1(QStringLiteral("\nCo1 plate 0 ([0-9.]+)p\n"));
    const auto m = co1.match(deck);
    QVERIFY2(m.hasMatch(), qPrintable(deck));
    // An exact float comparison. It passes only if the deck prints enough digits for the float to
    // read back unchanged.
    QCOMPARE(m.captured(1).toFloat(), s.Co1);
}

void TestNetlist::ngspiceAgrees_data()
{
    QTest::addColumn<DesignEntries>("entries");
    using M = NetworkMethod;
    // Default entries. The row name describes them as the start-up design at 14.05 MHz.
    QTest::newRow("start-up, 14.05 MHz") << DesignEntries{};
    DesignEntries tetrode = make(1.83L);
    tetrode.tube = TubeKind::Tetrode;
    tetrode.Eff = 0.55L;
    QTest::newRow("160 m, tetrode") << tetrode;
    QTest::newRow("10 m, UA3DA both") << make(28.5L, M::UA3DA, M::UA3DA);
    DesignEntries w5fd = make(7.06L, M::W5FD, M::W5FD);
    w5fd.Qol = 15;
    QTest::newRow("40 m, W5FD both") << w5fd;
    DesignEntries zorvex = make(14.15L, M::Standard, M::Zorvex);
    zorvex.Tq = 4;
    zorvex.ra = "75";
    QTest::newRow("20 m, Zorvex output, 4 tubes, 75 Ohm") << zorvex;
    DesignEntries transformer = make(50.15L, M::ImpedanceTransformer);
    transformer.Cop = 5;
    QTest::newRow("6 m, impedance transformer input") << transformer;
}

void TestNetlist::ngspiceAgrees()
{
    QFETCH(DesignEntries, entries);
    const QString ngspice = QStandardPaths::findExecutable(QStringLiteral("ngspice"));
    // QSKIP marks this row as skipped rather than failed, so the test passes on machines without
    // ngspice.
    if (ngspice.isEmpty())
        QSKIP("ngspice is not on PATH (Debian package ngspice): the deck cannot be refereed");

    const DesignState s = designed(entries);
    const QMap<QString, double> got = runNgspice(ngspice, netlistDeck(s));
    // All five measures must appear in the output. A missing one fails the row with its name as
    // the message.
    for (const char* name : {"swr_in", "swr_out", "att_2f", "att_3f", "p_load"})
        QVERIFY2(got.contains(QLatin1String(name)), name);

    const analysis::DesignAnalysis sheet = analysis::analyseDesign(s);
    // The sheet must be valid before its harmonic rows are read below.
    QVERIFY(sheet.valid);
    // Relative difference above 0.1 % as a message, else nothing.
    const auto disagreement = [](double spice, long double program, const char* what) {
        // Measured against the program's value. For example, ngspice 1.5012 against 1.5 gives 8e-4
        // and passes, while 1.502 gives about 1.33e-3 and fails.
        const long double rel = std::fabs(static_cast<long double>(spice) - program) / std::fabs(program);
        return rel <= 1e-3L ? QString()
                            : QStringLiteral("%1: ngspice %2, program %3")
                                  .arg(QLatin1String(what))
                                  .arg(spice, 0, 'g', 10)
                                  .arg(static_cast<double>(program), 0, 'g', 10);
    };
    // The sheet's harmonics[0] and [1] are taken as its 2f and 3f rows. Their dB values are
    // negated because ngspice's att_2f and att_3f are compared as positive attenuations.
    for (const QString& d : {disagreement(got["swr_in"], s.InSwr, "input SWR"),
                             disagreement(got["swr_out"], s.OutSwr, "output SWR"),
                             disagreement(got["p_load"], s.Prf, "power into Ra"),
                             disagreement(got["att_2f"], nodalAttenuation(s, 2), "2f attenuation"),
                             disagreement(got["att_3f"], nodalAttenuation(s, 3), "3f attenuation"),
                             disagreement(got["att_2f"], -sheet.harmonics[0].db, "2f attenuation of the sheet"),
                             disagreement(got["att_3f"], -sheet.harmonics[1].db, "3f attenuation of the sheet")})
        QVERIFY2(d.isEmpty(), qPrintable(d));
    // The same relative difference in parts per million, where the 0.1 % limit above equals 1000
    // ppm.
    const auto ppm = [](double spice, long double program) {
        return static_cast<double>(std::fabs(static_cast<long double>(spice) - program) / std::fabs(program) * 1e6L);
    };
    // Logged for every row that reaches here, so the actual closeness stays visible even when all
    // checks pass.
    qInfo("Fr %g MHz, ngspice against the program (ppm): SWR in %.2f, out %.2f, load power %.2f; "
          "attenuation 2f %.4f dB (%.2f), 3f %.4f dB (%.2f)",
          double(s.Fr), ppm(got["swr_in"], s.InSwr), ppm(got["swr_out"], s.OutSwr), ppm(got["p_load"], s.Prf),
          got["att_2f"], ppm(got["att_2f"], nodalAttenuation(s, 2)), got["att_3f"],
          ppm(got["att_3f"], nodalAttenuation(s, 3)));
}

QTEST_GUILESS_MAIN(TestNetlist)
#include "tst_netlist.moc"
