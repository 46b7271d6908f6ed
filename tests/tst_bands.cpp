// The band runner: its rows against single design passes, its silent Q steps
// against repeated passes that take up each raised Q as the next click would, a
// band no loaded Q builds, a faulting band among good ones, and how fast the HF
// table fills. Links no widgets: the rows' notes, the CSV and tab-separated texts
// and the same steps clicked through the window are tst_reports' part.
#include "entrytexts.h"

#include "analysis/bandcell.h"
#include "analysis/bandrunner.h"
#include "design/bands.h"
#include "design/numtext.h"
#include "design/pass.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cstring>

using namespace anodyne;
using namespace anodyne::analysis;
using anodyne::test::EntryTexts;

Q_DECLARE_METATYPE(anodyne::DesignEntries)
Q_DECLARE_METATYPE(anodyne::analysis::BandChoice)

namespace {

bool sameState(const DesignState& a, const DesignState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

DesignEntries at(DesignEntries e, long double mhz)
{
    e.Fr = mhz;
    return e;
}

} // namespace

class TestBands : public QObject {
    Q_OBJECT
private slots:
    void defaultBands();
    void rowIsOnePass_data();
    void rowIsOnePass();
    void qStepsAsTheWindowClicks_data();
    void qStepsAsTheWindowClicks();
    void noQUpToTheMaximum();
    void faultDoesNotStopOtherBands();
    void typedCells_data();
    void typedCells();
    void impedanceEntriesNamed_data();
    void impedanceEntriesNamed();
    void hfTableTime();
};

void TestBands::defaultBands()
{
    const std::vector<BandChoice> bands = defaultBandChoices();
    QStringList names;
    QStringList included;
    for (const BandChoice& b : bands) {
        names << QString::fromStdString(b.band) + "=" + QString::number(double(b.mhz), 'f', 3);
        if (b.included)
            included << QString::fromStdString(b.band);
    }
    QCOMPARE(names, QStringList({"1.8=1.830", "3.5=3.650", "7=7.060", "10=10.125", "14=14.080", "18=18.100",
                                 "21=21.080", "24=24.940", "28=28.500", "50=50.150", "70=70.150", "144=144.300",
                                 "432=432.050"}));
    QCOMPARE(included, QStringList({"1.8", "3.5", "7", "10", "14", "18", "21", "24", "28"}));
}

// A band that needs no Q step is exactly one pass at its frequency, the Check Q
// boxes taken as off.
void TestBands::rowIsOnePass_data()
{
    QTest::addColumn<DesignEntries>("entries");
    QTest::addColumn<double>("mhz");
    DesignEntries startUp;
    QTest::newRow("start-up at 14.080") << startUp << 14.08;
    QTest::newRow("start-up at 3.650") << startUp << 3.65;
    DesignEntries checked = startUp;
    checked.checkOutputQ = true;
    checked.tube = TubeKind::Tetrode;
    checked.outputMethod = NetworkMethod::W5FD;
    QTest::newRow("tetrode, W5FD, Check Q on, 21.080") << checked << 21.08;
}

void TestBands::rowIsOnePass()
{
    QFETCH(DesignEntries, entries);
    QFETCH(double, mhz);
    const BandRow row = runBand(entries, {}, "band", mhz);
    DesignEntries single = at(entries, mhz);
    single.checkInputQ = single.checkOutputQ = false;
    const DesignResult pass = runDesign(single, {});
    QCOMPARE(int(pass.end), int(PassEnd::Complete));
    QCOMPARE(int(row.outcome), int(BandOutcome::Designed));
    QCOMPARE(row.qSteps, 0);
    QVERIFY(!row.inputQRaised && !row.outputQRaised);
    QVERIFY(sameState(row.result.state, pass.state));
    QVERIFY(row.sheet.valid);
    QVERIFY(row.sheet.attenuation3f > row.sheet.attenuation2f);
}

// The runner's silent steps end where a user ends who clicks the schematic and
// answers each "Unrealized ... Network!" box, after as many clicks: each click
// reads the loaded Q its field holds after the step before.
void TestBands::qStepsAsTheWindowClicks_data()
{
    QTest::addColumn<EntryTexts>("typed");
    QTest::newRow("both loaded Qs at 1, 14.080 MHz")
        << EntryTexts{{Entry::Qil, "1.0"}, {Entry::Qol, "1.0"}, {Entry::Fr, "14.080"}};
    QTest::newRow("start-up at 144.300 MHz") << EntryTexts{{Entry::Fr, "144.300"}};
    QTest::newRow("UA3DA output, loaded Q 2, 28.500 MHz")
        << EntryTexts{{Entry::Qol, "2.0"}, {Entry::OutputMethod, "UA3DA"}, {Entry::Fr, "28.500"}};
}

void TestBands::qStepsAsTheWindowClicks()
{
    QFETCH(EntryTexts, typed);
    const DesignEntries entries = test::entriesFrom(typed);

    DesignEntries clicked = entries;
    DesignState s;
    int steps = 0;
    for (;; ++steps) {
        const DesignResult r = runDesign(clicked, s);
        s = r.state;
        QVERIFY2(r.end != PassEnd::Fault, r.faultText.c_str());
        if (r.complete())
            break;
        QCOMPARE(int(r.end), int(PassEnd::QStep));
        (r.side == Side::Input ? clicked.Qil : clicked.Qol) = r.fieldQ;
        QVERIFY(steps < 5000);
    }
    QVERIFY2(steps > 0, "the case must need Q steps");

    const BandRow row = runBand(entries, {}, "band", entries.Fr);
    QCOMPARE(int(row.outcome), int(BandOutcome::Designed));
    QCOMPARE(row.qSteps, steps);
    QCOMPARE(fixedText(row.inputQ, 1, '.'), fixedText(clicked.Qil, 1, '.'));
    QCOMPARE(fixedText(row.outputQ, 1, '.'), fixedText(clicked.Qol, 1, '.'));
    QCOMPARE(row.inputQRaised, clicked.Qil != entries.Qil);
    QCOMPARE(row.outputQRaised, clicked.Qol != entries.Qol);
    QCOMPARE(row.result.state.Co1, s.Co1);
    QCOMPARE(row.result.state.Ci1, s.Ci1);
    QCOMPARE(row.result.state.OutSwr, s.OutSwr);
}

// A cathode with so much capacitance that even the input field's largest loaded
// Q cannot build the network: the row says so and stops at that maximum.
void TestBands::noQUpToTheMaximum()
{
    DesignEntries e;
    e.Cin = 1000;
    e.Cip = 3000;
    const BandRow row = runBand(e, {}, "432", 432.05L);
    QCOMPARE(int(row.outcome), int(BandOutcome::NoQ));
    QCOMPARE(int(row.side), int(Side::Input));
    QCOMPARE(double(row.inputQ), fieldSpec(Field::Qil).maximum);
    QVERIFY(row.inputQRaised);
    QCOMPARE(int(row.result.end), int(PassEnd::QStep));
    QCOMPARE(int(row.result.side), int(Side::Input));
}

void TestBands::faultDoesNotStopOtherBands()
{
    const std::vector<BandChoice> choices{{"7", 7.06L, true}, {"none", 0, true}, {"skipped", 3.65L, false},
                                          {"21", 21.08L, true}};
    const std::vector<BandRow> rows = runBands(DesignEntries{}, {}, choices);
    QCOMPARE(rows.size(), std::size_t{3});
    QCOMPARE(int(rows[0].outcome), int(BandOutcome::Designed));
    QCOMPARE(int(rows[1].outcome), int(BandOutcome::Fault));
    QCOMPARE(int(rows[1].result.end), int(PassEnd::Fault));
    QVERIFY(rows[1].result.fault != FaultKind::None);
    QCOMPARE(int(rows[2].outcome), int(BandOutcome::Designed));
    QCOMPARE(rows[2].band, std::string("21"));
    QVERIFY(sameState(rows[2].result.state, runDesign(at(DesignEntries{}, 21.08L), {}).state));
}

void TestBands::typedCells_data()
{
    QTest::addColumn<bool>("frequency"); // else the output Q
    QTest::addColumn<BandChoice>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("fault");
    QTest::addColumn<double>("value");
    const BandChoice band160{"1.8", 1.83L, true, std::nullopt, 1.8L, 2.0L};
    const BandChoice ownBand{"own", 7.0L, true, std::nullopt, 0, 0}; // no edges of its own
    const int none = int(BandCellFault::None);
    QTest::newRow("in the band") << true << band160 << "1.9" << none << 1.9;
    QTest::newRow("the band's lower edge") << true << band160 << "1.8" << none << 1.8;
    QTest::newRow("the band's upper edge") << true << band160 << "2" << none << 2.0;
    QTest::newRow("18.1 in the 1.8 MHz row") << true << band160 << "18.1" << int(BandCellFault::OutsideBand) << 18.1;
    // Taken as the field shows it, to a kilohertz: 1.7996 is 1.800, 1.799 is outside.
    QTest::newRow("a hair under the band, as the field shows it") << true << band160 << "1.7996" << none << 1.8;
    QTest::newRow("a kilohertz under the band") << true << band160 << "1.799" << int(BandCellFault::OutsideBand)
                                                << 1.799;
    // Without edges only the field's range holds, both ends included as the field reads them.
    QTest::newRow("the field's least, 0.005") << true << ownBand << "0.005" << none << 0.005;
    QTest::newRow("the field's greatest, 1300") << true << ownBand << "1300" << none << 1300.0;
    QTest::newRow("under the field") << true << ownBand << "0.0049" << int(BandCellFault::OutsideField) << 0.0049;
    QTest::newRow("above the field") << true << ownBand << "1300.001" << int(BandCellFault::OutsideField)
                                     << 1300.001;
    QTest::newRow("no number") << true << band160 << "seven" << int(BandCellFault::NotANumber) << 0.0;
    QTest::newRow("Q at the field's least") << false << band160 << "1" << none << 1.0;
    QTest::newRow("Q rounded as the field shows it") << false << band160 << "17.04" << none << 17.0;
    QTest::newRow("Q above the field") << false << band160 << "100000" << int(BandCellFault::OutsideField)
                                       << 100000.0;
}

// What the band table takes from a typed cell, and why it refuses the rest.
void TestBands::typedCells()
{
    QFETCH(bool, frequency);
    QFETCH(BandChoice, row);
    QFETCH(QString, typed);
    QFETCH(int, fault);
    QFETCH(double, value);
    const BandCellCheck c = frequency ? checkBandFrequency(row, typed.toStdString(), '.')
                                      : checkBandOutputQ(typed.toStdString(), '.');
    QCOMPARE(int(c.fault), fault);
    QVERIFY2(std::fabs(double(c.value) - value) < 1e-9, QByteArray::number(double(c.value)));
    if (c.fault == BandCellFault::OutsideBand)
        QVERIFY(c.least == row.lowMhz && c.most == row.highMhz);
}

void TestBands::impedanceEntriesNamed_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::newRow("Ra 0") << "Ra" << "0" << int(Unsound::LoadNotPositive);
    QTest::newRow("Ra -50") << "Ra" << "-50" << int(Unsound::LoadNotPositive);
    QTest::newRow("Ra 0.001, cut to 0 Ohm") << "Ra" << "0.001" << int(Unsound::LoadNotWhole);
    QTest::newRow("Ra 1e12, beyond a 32-bit whole number") << "Ra" << "1e12" << int(Unsound::LoadNotWhole);
    QTest::newRow("Ra 2147483647.9, the largest whole number") << "Ra" << "2147483647.9" << int(Unsound::None);
    QTest::newRow("Ra 1") << "Ra" << "1" << int(Unsound::None);
    QTest::newRow("Rex 0.5") << "Rex" << "0.5" << int(Unsound::ExciterNotWhole);
    QTest::newRow("Rex 0") << "Rex" << "0" << int(Unsound::ExciterNotPositive);
}

// An impedance entry the pass cannot take is named with its value before any pass
// runs, instead of ending the pass in an arithmetic fault; one it can take leaves the
// pass to run as ever.
void TestBands::impedanceEntriesNamed()
{
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(int, kind);
    DesignEntries e;
    (entry == "Ra" ? e.ra : e.rex) = typed.toStdString();
    QCOMPARE(int(entrySoundness(e).kind), kind);
    if (kind == int(Unsound::None))
        return;
    const BandRow row = runBand(e, {}, "14", 14.05L);
    QCOMPARE(int(row.outcome), int(BandOutcome::Unsound));
    QCOMPARE(int(row.soundness.kind), kind);
    QCOMPARE(double(row.soundness.value), typed.toDouble());
    if (typed.toDouble() < 0)
        return; // a negative load runs to its end with figures that make no sense
    // Run anyway, the pass meets the arithmetic fault the check names instead.
    const DesignResult pass = [&] {
        try {
            return runDesign(at(e, 14.05L), {});
        } catch (const AppError&) {
            DesignResult faulted;
            faulted.end = PassEnd::Fault;
            return faulted;
        }
    }();
    QVERIFY(!pass.complete());
}

void TestBands::hfTableTime()
{
    const std::vector<BandChoice> choices = defaultBandChoices();
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        const std::vector<BandRow> rows = runBands(DesignEntries{}, {}, choices);
        best = std::min(best, timer.nsecsElapsed());
        QCOMPARE(rows.size(), std::size_t{9});
    }
    qInfo("HF band table from the start-up entries: %.2f ms (best of 5)", double(best) / 1e6);
    QVERIFY2(best < 50'000'000, "the HF table takes 50 ms or more");
}

QTEST_GUILESS_MAIN(TestBands)
#include "tst_bands.moc"
