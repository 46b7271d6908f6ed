// The design pass as a function: entries in, typed results out, no window of any
// kind. The reference values are those the window shows for the same entries.
// The methods of each network have their tables in tst_inputnetwork and
// tst_outputnetwork.
#include "design/numtext.h"
#include "design/pass.h"
#include "design/reactance.h"

#include <QtTest>

#include <algorithm>

using namespace anodyne;

Q_DECLARE_METATYPE(anodyne::DesignEntries)

namespace {

// The band list's frequencies in MHz, as the window offers them.
const char* const kBands[] = {
    "1.830",   "1.920",   "3.550",   "3.650",   "3.750",   "7.030",   "7.060",   "7.120",   "10.125", "14.020",
    "14.080",  "14.150",  "18.100",  "21.020",  "21.080",  "21.200",  "24.940",  "28.050",  "28.100", "28.200",
    "28.500",  "29.000",  "29.250",  "29.500",  "50.090",  "50.150",  "50.250",  "70.150",  "70.200", "144.020",
    "144.060", "144.150", "144.300", "144.350", "145.250", "145.500", "432.050", "432.200"};

QString fixed(long double v, int decimals) { return QString::fromStdString(fixedText(v, decimals, '.')); }

// Rex 50, Rin 60 typed by hand, Qil 3, Qio 80, 14.05 MHz, Ci 15 pF.
DesignEntries manualRin60()
{
    DesignEntries e;
    e.calculateRin = false;
    e.Rin = 60;
    return e;
}

} // namespace

class TestPass : public QObject {
    Q_OBJECT
private slots:
    void everyBandFrequency_data();
    void everyBandFrequency();
    void operatingPoint();
    void qStepReadsBackOneDecimal();
    void faults_data();
    void faults();
    void domainNoticeDoesNotEndThePass();
};

void TestPass::everyBandFrequency_data()
{
    QTest::addColumn<QString>("band");
    for (const char* b : kBands)
        QTest::newRow(b) << QString::fromLatin1(b);
}

// At every band the user clicks until the networks can be built (each click that
// cannot raises a loaded Q by one step); the finished design matches both ports
// at Fr, and its exciter-side capacitor scales with 1 / Fr.
void TestPass::everyBandFrequency()
{
    QFETCH(QString, band);
    DesignEntries e;
    e.Fr = parseNumber(band.toStdString(), '.');
    DesignResult r;
    int clicks = 0;
    for (; clicks < 2000; ++clicks) {
        r = runDesign(e, r.state);
        if (r.end != PassEnd::QStep)
            break;
        long double& q = r.side == Side::Input ? e.Qil : e.Qol;
        QVERIFY(r.fieldQ > q);
        q = r.fieldQ;
    }
    QCOMPARE(r.end, PassEnd::Complete);
    QCOMPARE(r.stagesCompleted, 6);
    QVERIFY(r.notices.empty());
    QCOMPARE(r.shown.back(), Shown::OutBand);
    const DesignState& s = r.state;
    QCOMPARE(s.Fr, static_cast<float>(e.Fr));
    QVERIFY2(s.InSwr < 1.01F && s.OutSwr < 1.01F, qPrintable(QStringLiteral("%1 %2").arg(s.InSwr).arg(s.OutSwr)));
    QVERIFY(s.Ci1 > 1.0F && s.Ci2 > 1.0F && s.Li > 0.0F && s.Co1 > 1.0F && s.Co2 > 1.0F && s.Lo > 0.0F);
    // Standard input network: XCi1 = Rex / Qil whatever the band.
    const double ci1TimesFr = static_cast<double>(s.Ci1) * static_cast<double>(s.Fr);
    const double expected = kReactanceConstant * static_cast<double>(s.Qil) / s.Rex;
    QVERIFY2(std::abs(ci1TimesFr / expected - 1.0) < 1e-6, qPrintable(QString::number(ci1TimesFr)));
    QVERIFY(s.InSweepLo < s.Fr && s.Fr < s.InSweepHi);
    QVERIFY(s.OutSweepLo < s.Fr && s.Fr < s.OutSweepHi);
    if (e.Fr < 30)
        QCOMPARE(clicks, 0);
}

// The start-up entries: a triode at 14.05 MHz with Rin calculated.
void TestPass::operatingPoint()
{
    const DesignResult r = runDesign(DesignEntries{});
    const DesignState& s = r.state;
    QCOMPARE(r.end, PassEnd::Complete);
    QCOMPARE(s.Ua, 1050.0F);
    QCOMPARE(s.Ra, 50);
    QCOMPARE(s.Pao, 525.0F);
    QCOMPARE(s.Re, 1260.0F);
    QCOMPARE(r.effField, kTriodeRules.efficiency);
    QCOMPARE(s.Eff, 0.65F);
    QCOMPARE(s.Prf, 341.25F);
    QCOMPARE(s.Pad, 183.75F);
    QCOMPARE(fixed(s.Uou, 1), QStringLiteral("130.6"));
    QCOMPARE(s.Ct, 40.0F);
    QCOMPARE(s.Stot, 2.5F);
    QCOMPARE(s.Kief, static_cast<float>(1.0L - 3.0L / 80.0L));
    QCOMPARE(s.Ci, 15.0F);
    QCOMPARE(fixed(r.rinSeriesR, 1) + "-j" + fixed(r.rinSeriesX, 1), QStringLiteral("209.8-j63.7"));
    QCOMPARE(r.rinField, 230.0L);
    QCOMPARE(s.Rin, s.RinCalc);
    QCOMPARE(std::ceil(s.Pi), 63.0F);
    QCOMPARE(fixed(s.Ui, 1), QStringLiteral("119.2"));
    QCOMPARE(fixed(s.Uin, 1), QStringLiteral("55.7"));

    // A tetrode sets its own efficiency; the user's is replaced.
    DesignEntries tet;
    tet.tube = TubeKind::Tetrode;
    tet.Eff = 0.9;
    const DesignResult t = runDesign(tet);
    QCOMPARE(t.state.Re, 1092.0F);
    QCOMPARE(t.effField, kTetrodeRules.efficiency);
    QCOMPARE(fixed(t.state.Prf, 1), QStringLiteral("288.8"));
    QCOMPARE(t.rinField, 214.0L);

    // Without a tube type the plate load stays what the last pass left.
    DesignEntries none;
    none.tube = TubeKind::Unset;
    DesignState before;
    before.Re = 2000;
    const DesignResult u = runDesign(none, before);
    QCOMPARE(u.state.Re, 2000.0F);
    QVERIFY(std::find(u.shown.begin(), u.shown.end(), Shown::Re) == u.shown.end());
    QCOMPARE(u.state.Eff, 0.65F);

    // An efficiency set on its own after the type holds: the type keeps its plate
    // load, the field is left alone, and the power follows the set efficiency.
    DesignEntries own = tet;
    own.efficiencyOfType = false;
    const DesignResult o = runDesign(own);
    QCOMPARE(o.state.Re, 1092.0F);
    QCOMPARE(o.state.Eff, 0.9F);
    QCOMPARE(fixed(o.state.Prf, 1), QStringLiteral("472.5"));
    QVERIFY(std::find(o.shown.begin(), o.shown.end(), Shown::EffField) == o.shown.end());

    // The calculated Rin goes into its field limited to the field's range.
    DesignEntries high;
    high.Ua = 10000;
    high.Ia = 0.01;
    const DesignResult h = runDesign(high);
    QVERIFY(h.state.Rin > 3000);
    QCOMPARE(h.rinField, std::ceil(static_cast<long double>(h.state.Rin)));
}

// The raised Q is stated at full precision; the field holds it with one decimal.
void TestPass::qStepReadsBackOneDecimal()
{
    DesignEntries e = manualRin60();
    e.Fr = 432.2;
    e.rex = "2000"; // Ci1 below 1 pF
    e.Qil = 3.1;
    const DesignResult r = runDesign(e);
    QCOMPARE(r.end, PassEnd::QStep);
    QCOMPARE(r.side, Side::Input);
    QCOMPARE(r.stagesCompleted, 1);
    QCOMPARE(r.raisedQ, static_cast<long double>(3.1F) + static_cast<long double>(0.1));
    QVERIFY(r.raisedQ < 3.2L);
    QCOMPARE(r.fieldQ, 3.2L);
    QCOMPARE(r.state.Qil, static_cast<float>(r.raisedQ));
}

void TestPass::faults_data()
{
    QTest::addColumn<DesignEntries>("entries");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lastShown");

    DesignEntries noTubes;
    noTubes.Tq = 0;
    QTest::newRow("no tubes") << noTubes << int(FaultKind::DivisionByZero) << QString() << int(Shown::Pao);
    DesignEntries load;
    load.ra = "5O";
    QTest::newRow("load") << load << int(FaultKind::NotANumber) << "5O" << int(Shown::Ua);
    DesignEntries exciter;
    exciter.rex = "";
    QTest::newRow("exciter empty") << exciter << int(FaultKind::NotANumber) << "" << int(Shown::S);
    DesignEntries comma;
    comma.rex = "75,5";
    QTest::newRow("exciter decimal comma under dot") << comma << int(FaultKind::NotANumber) << "75,5"
                                                    << int(Shown::S);
}

void TestPass::faults()
{
    QFETCH(DesignEntries, entries);
    QFETCH(int, fault);
    QFETCH(QString, text);
    QFETCH(int, lastShown);
    const DesignResult r = runDesign(entries);
    QCOMPARE(r.end, PassEnd::Fault);
    QCOMPARE(int(r.fault), fault);
    QCOMPARE(QString::fromStdString(r.faultText), text);
    QCOMPARE(r.stagesCompleted, 0);
    QVERIFY(!r.shown.empty());
    QCOMPARE(int(r.shown.back()), lastShown);
}

// A negative load: the root of the load voltage fails with a notice and the pass
// goes on until the plate network's NaN capacitor meets its test.
void TestPass::domainNoticeDoesNotEndThePass()
{
    DesignEntries e;
    e.ra = "-50";
    const DesignResult r = runDesign(e);
    QCOMPARE(r.end, PassEnd::Fault);
    QCOMPARE(r.fault, FaultKind::InvalidOperation);
    QVERIFY(!r.notices.empty());
    QCOMPARE(r.notices.front(), MathNotice::SqrtDomain);
    QCOMPARE(std::count(r.shown.begin(), r.shown.end(), Shown::MathNotice), std::ptrdiff_t(r.notices.size()));
    QVERIFY(std::isnan(r.state.Uou));
    QCOMPARE(std::ceil(r.state.Pi), 63.0F);
    QCOMPARE(r.stagesCompleted, 3);
}

QTEST_GUILESS_MAIN(TestPass)
#include "tst_pass.moc"
