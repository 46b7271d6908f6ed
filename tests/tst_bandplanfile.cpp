// The band plan file beside an .amp file: what it writes, read back both by its own
// reader and by a plain JSON reader as any other tool would; what it refuses and why;
// what it passes over; and how a plan meets the band table's choices.
#include "datafile/bandplanfile.h"
#include "design/apperror.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace anodyne;

namespace {

// A plan with nothing left at its default: a Pi-L with its own Rm, a band at the
// automatic Q beside bands with their own, series feed, a wound choke with several
// measured resonances.
BandPlanFile unusualPlan()
{
    BandPlanFile p;
    p.topology = analysis::OutputTopology::PiL;
    p.image = analysis::ImageChoice::Custom;
    p.imageOhms = 217.5;
    p.bands = {{"1.8", true, 0}, {"3.5", false, 14.5}, {"28", true, 22.3}, {"50", false, 0}};
    tank::TankOptions& t = p.tank;
    t.mainCoil = {76.2, tank::roundWireMm(2.05), 5.3};
    t.highBandCoil = false;
    t.highBandWinding = {44.5, tank::tubingMm(4.76), 9.9};
    t.highBandFromMHz = 21;
    t.outputCoil = {38.1, tank::tubingMm(3.18), 7.7};
    t.unusedTurns = tank::UnusedTurns::Shorted;
    t.loadSwr = 2.5;
    t.tuningMinimumPf = 12.5;
    t.surfaceLimitWPerCm2 = 0.06;
    tank::PartsOptions& parts = t.parts;
    parts.tuning = {15, 350, 4.5};
    parts.loading = {40, 1500, 1.5};
    parts.feed = tank::Feed::Series;
    parts.choke.uh = 180;
    parts.choke.wound = true;
    parts.choke.winding = {19.05, tank::roundWireMm(0.64), 0.9};
    parts.choke.turns = 93.5;
    parts.choke.q = 75;
    parts.choke.seriesResonancesMHz = {11.3, 23.9, 47.125};
    parts.suppressor = {95, 47, 7.5};
    parts.anodeLeadNh = 35;
    return p;
}

// The value at a dotted path of the document a plain JSON reader makes of the bytes.
QJsonValue jsonAt(const QByteArray& bytes, const QString& path)
{
    QJsonValue v = QJsonDocument::fromJson(bytes).object();
    for (const QString& step : path.split(QLatin1Char('.')))
        v = v.toObject().value(step);
    return v;
}

QByteArray planWith(const QByteArray& body) { return "{\"format\": 1" + body + "}"; }

} // namespace

Q_DECLARE_METATYPE(anodyne::BandPlanFile)

class TestBandPlanFile : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void writtenAsAToolReadsIt_data();
    void writtenAsAToolReadsIt();
    void refused_data();
    void refused();
    void faultsInAPlan_data();
    void faultsInAPlan();
    void unknownKeysPassedOverMissingKeysDefault();
    void files();
    void planMeetsTheBandTable();
};

void TestBandPlanFile::roundTrip_data()
{
    QTest::addColumn<BandPlanFile>("plan");
    QTest::newRow("defaults") << BandPlanFile{};
    QTest::newRow("unusual Pi-L, series feed, wound choke") << unusualPlan();
    BandPlanFile pi = unusualPlan();
    pi.topology = analysis::OutputTopology::Pi;
    pi.image = analysis::ImageChoice::GeometricMean;
    pi.tank.parts.feed = tank::Feed::Shunt;
    pi.tank.parts.choke.wound = false;
    pi.tank.parts.choke.seriesResonancesMHz.clear();
    pi.bands.clear();
    QTest::newRow("Pi, shunt feed, choke by uH, no bands") << pi;
    BandPlanFile edges;
    edges.imageOhms = 1;
    edges.tank.loadSwr = 10;
    edges.tank.tuningMinimumPf = 0;
    edges.tank.parts.tuning = {0, 10000, 100};
    edges.tank.parts.choke.seriesResonancesMHz = {0.1, 1000};
    edges.bands = {{"14", true, 1}, {"432", true, 10000}};
    QTest::newRow("figures at the ends of their ranges") << edges;
}

void TestBandPlanFile::roundTrip()
{
    QFETCH(BandPlanFile, plan);
    QVERIFY2(bandPlanFault(plan).isEmpty(), qPrintable(bandPlanFault(plan)));
    const QByteArray bytes = writeBandPlan(plan);
    QString why;
    const std::optional<BandPlanFile> back = readBandPlan(bytes, &why);
    QVERIFY2(back, qPrintable(why));
    QVERIFY(*back == plan);
    // Each kept figure is kept exactly, not to some number of digits.
    QCOMPARE(back->tank.parts.choke.seriesResonancesMHz, plan.tank.parts.choke.seriesResonancesMHz);
    QCOMPARE(back->tank.mainCoil.conductor.diameterMm, plan.tank.mainCoil.conductor.diameterMm);
    // And written again, the same bytes.
    QCOMPARE(writeBandPlan(*back), bytes);
}

// Each figure under its own key: a value written under a neighbour's key would
// survive the round trip unseen, so the written document is read as any tool reads it.
void TestBandPlanFile::writtenAsAToolReadsIt_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("expected");
    const auto row = [](const char* path, const QJsonValue& v) { QTest::newRow(path) << QString::fromLatin1(path) << v; };
    row("format", 1);
    row("outputTank.topology", QStringLiteral("pi-l"));
    row("outputTank.rm", QStringLiteral("custom"));
    row("outputTank.rmOhms", 217.5);
    row("tankBuilder.mainCoil.formMm", 76.2);
    row("tankBuilder.mainCoil.conductor", QStringLiteral("round-wire"));
    row("tankBuilder.mainCoil.conductorMm", 2.05);
    row("tankBuilder.mainCoil.pitchMm", 5.3);
    row("tankBuilder.highBandCoil", false);
    row("tankBuilder.highBandWinding.formMm", 44.5);
    row("tankBuilder.highBandWinding.conductor", QStringLiteral("tubing"));
    row("tankBuilder.highBandWinding.conductorMm", 4.76);
    row("tankBuilder.highBandWinding.pitchMm", 9.9);
    row("tankBuilder.highBandFromMHz", 21);
    row("tankBuilder.outputCoil.formMm", 38.1);
    row("tankBuilder.outputCoil.conductorMm", 3.18);
    row("tankBuilder.outputCoil.pitchMm", 7.7);
    row("tankBuilder.unusedTurns", QStringLiteral("shorted"));
    row("tankBuilder.loadSwr", 2.5);
    row("tankBuilder.tuningMinimumPf", 12.5);
    row("tankBuilder.surfaceLimitWPerCm2", 0.06);
    row("parts.tuningVariable.minPf", 15);
    row("parts.tuningVariable.maxPf", 350);
    row("parts.tuningVariable.kV", 4.5);
    row("parts.loadingVariable.minPf", 40);
    row("parts.loadingVariable.maxPf", 1500);
    row("parts.loadingVariable.kV", 1.5);
    row("parts.feed", QStringLiteral("series"));
    row("parts.choke.uH", 180);
    row("parts.choke.q", 75);
    row("parts.choke.wound", true);
    row("parts.choke.winding.formMm", 19.05);
    row("parts.choke.winding.conductorMm", 0.64);
    row("parts.choke.winding.pitchMm", 0.9);
    row("parts.choke.turns", 93.5);
    row("parts.choke.seriesResonancesMHz", QJsonArray{11.3, 23.9, 47.125});
    row("parts.suppressor.nH", 95);
    row("parts.suppressor.ohm", 47);
    row("parts.suppressor.ratingW", 7.5);
    row("parts.anodeLeadNh", 35);
    row("bands",
        QJsonArray{QJsonObject{{"band", "1.8"}, {"checked", true}, {"outputQ", 0}},
                   QJsonObject{{"band", "3.5"}, {"checked", false}, {"outputQ", 14.5}},
                   QJsonObject{{"band", "28"}, {"checked", true}, {"outputQ", 22.3}},
                   QJsonObject{{"band", "50"}, {"checked", false}, {"outputQ", 0}}});
}

void TestBandPlanFile::writtenAsAToolReadsIt()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, expected);
    const QByteArray bytes = writeBandPlan(unusualPlan());
    QJsonParseError parse;
    QVERIFY(QJsonDocument::fromJson(bytes, &parse).isObject());
    QCOMPARE(parse.error, QJsonParseError::NoError);
    QCOMPARE(jsonAt(bytes, path), expected);
}

void TestBandPlanFile::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // a part of the reason given

    QTest::newRow("bad JSON") << QByteArray("{\"format\": 1,") << "not JSON";
    QTest::newRow("empty file") << QByteArray() << "not JSON";
    QTest::newRow("a list, not an object") << QByteArray("[1, 2]") << "not a JSON object";
    QTest::newRow("no format") << QByteArray("{\"bands\": []}") << "format: missing";
    QTest::newRow("format as text") << QByteArray("{\"format\": \"1\"}") << "format: not a number";
    QTest::newRow("a newer format") << QByteArray("{\"format\": 2}") << "format: 2 is not 1";
    QTest::newRow("format 0") << QByteArray("{\"format\": 0}") << "format: 0 is not 1";

    // JSON has no infinity or NaN; a number beyond a double's range is refused as it is read.
    QTest::newRow("number beyond double") << planWith(", \"tankBuilder\": {\"loadSwr\": 1e999}")
                                          << "not JSON: illegal number";
    QTest::newRow("NaN") << planWith(", \"bands\": [{\"band\": \"14\", \"outputQ\": NaN}]") << "not JSON";
    QTest::newRow("SWR below 1") << planWith(", \"tankBuilder\": {\"loadSwr\": 0.5}")
                                 << "tankBuilder.loadSwr: 0.5 is outside 1 to 10";
    QTest::newRow("negative choke") << planWith(", \"parts\": {\"choke\": {\"uH\": -1}}")
                                    << "parts.choke.uH: -1 is outside 0 to 100000";
    QTest::newRow("loading kV too high") << planWith(", \"parts\": {\"loadingVariable\": {\"kV\": 150}}")
                                         << "parts.loadingVariable.kV: 150 is outside 0.1 to 100";
    QTest::newRow("Rm of 0") << planWith(", \"outputTank\": {\"rmOhms\": 0}") << "outputTank.rmOhms: 0 is outside";
    QTest::newRow("choke winding pitch 0") << planWith(", \"parts\": {\"choke\": {\"winding\": {\"pitchMm\": 0}}}")
                                           << "parts.choke.winding.pitchMm: 0 is outside";
    QTest::newRow("tuning variable upside down")
        << planWith(", \"parts\": {\"tuningVariable\": {\"minPf\": 300, \"maxPf\": 200}}")
        << "parts.tuningVariable: minPf 300 is not below maxPf 200";
    QTest::newRow("band Q below the Qol field's") << planWith(", \"bands\": [{\"band\": \"14\", \"outputQ\": 0.5}]")
                                                  << "bands[0].outputQ: 0.5 is outside 1 to 10000";
    QTest::newRow("resonance at 0 MHz") << planWith(", \"parts\": {\"choke\": {\"seriesResonancesMHz\": [7, 0]}}")
                                        << "parts.choke.seriesResonancesMHz: 0 is outside";

    QTest::newRow("number as text") << planWith(", \"tankBuilder\": {\"loadSwr\": \"2\"}")
                                    << "tankBuilder.loadSwr: not a number";
    QTest::newRow("flag as number") << planWith(", \"tankBuilder\": {\"highBandCoil\": 1}")
                                    << "tankBuilder.highBandCoil: not true or false";
    QTest::newRow("unknown choice") << planWith(", \"outputTank\": {\"topology\": \"T\"}")
                                    << "outputTank.topology: not one of pi, pi-l";
    QTest::newRow("choice as number") << planWith(", \"parts\": {\"feed\": 1}") << "parts.feed: not one of shunt, series";
    QTest::newRow("group as number") << planWith(", \"tankBuilder\": 5") << "tankBuilder: not an object";
    QTest::newRow("nested group as list") << planWith(", \"parts\": {\"choke\": [1]}") << "parts.choke: not an object";
    QTest::newRow("resonances as number") << planWith(", \"parts\": {\"choke\": {\"seriesResonancesMHz\": 7}}")
                                          << "parts.choke.seriesResonancesMHz: not a list";
    QTest::newRow("resonance as text") << planWith(", \"parts\": {\"choke\": {\"seriesResonancesMHz\": [\"7\"]}}")
                                       << "parts.choke.seriesResonancesMHz: not a list of numbers";
    QTest::newRow("bands as object") << planWith(", \"bands\": {}") << "bands: not a list";
    QTest::newRow("band as number") << planWith(", \"bands\": [7]") << "bands[0]: not an object";
    QTest::newRow("band without name") << planWith(", \"bands\": [{\"checked\": true}]") << "bands[0].band: not a text";
    QTest::newRow("band named empty") << planWith(", \"bands\": [{\"band\": \"\"}]") << "bands[0].band: a band's name";
    QTest::newRow("band named twice") << planWith(", \"bands\": [{\"band\": \"14\"}, {\"band\": \"14\"}]")
                                      << "bands[1].band: band 14 is named twice";
    QTest::newRow("checked as text") << planWith(", \"bands\": [{\"band\": \"14\", \"checked\": \"yes\"}]")
                                     << "bands[0].checked: not true or false";

    // Valid JSON otherwise: white space after the object takes it past 1 MiB.
    QByteArray big = writeBandPlan(BandPlanFile{});
    big.append(QByteArray(kBandPlanMaxBytes + 1 - big.size(), ' '));
    QTest::newRow("one byte over 1 MiB") << big << "larger than 1048576 bytes";
}

void TestBandPlanFile::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QString why;
    QVERIFY(!readBandPlan(bytes, &why));
    QVERIFY2(why.contains(reason), qPrintable(why));
    QVERIFY(!readBandPlan(bytes, nullptr)); // without a place for the reason too
}

// What the window or the command line hands over is checked before it is written:
// a figure that is not finite or out of its range would not be read back.
void TestBandPlanFile::faultsInAPlan_data()
{
    QTest::addColumn<BandPlanFile>("plan");
    QTest::addColumn<QString>("fault");
    constexpr double inf = std::numeric_limits<double>::infinity();
    BandPlanFile p = unusualPlan();
    p.tank.parts.suppressor.ohm = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("NaN suppressor") << p << "parts.suppressor.ohm: not a finite number";
    p = unusualPlan();
    p.bands[2].outputQ = inf;
    QTest::newRow("infinite band Q") << p << "bands[2].outputQ: not a finite number";
    p = unusualPlan();
    p.tank.parts.choke.seriesResonancesMHz.push_back(-inf);
    QTest::newRow("infinite resonance") << p << "parts.choke.seriesResonancesMHz: not a finite number";
    p = unusualPlan();
    p.tank.parts.choke.seriesResonancesMHz.assign(101, 7.0);
    QTest::newRow("101 resonances") << p << "parts.choke.seriesResonancesMHz: more than 100 resonances";
    p = unusualPlan();
    p.tank.highBandFromMHz = 0.5;
    QTest::newRow("high-band split below 1 MHz") << p << "tankBuilder.highBandFromMHz: 0.5 is outside 1 to 1000";
    p = unusualPlan();
    p.tank.parts.loading = {1000, 1000, 1};
    QTest::newRow("loading variable with no swing") << p << "parts.loadingVariable: minPf 1000 is not below maxPf 1000";
    p = unusualPlan();
    p.tank.unusedTurns = static_cast<tank::UnusedTurns>(5);
    QTest::newRow("no such enumerator") << p << "tankBuilder.unusedTurns: no such choice";
    p = unusualPlan();
    p.bands[3].name = "50 MHz and some more";
    QTest::newRow("band name too long") << p << "bands[3].band: a band's name of 1 to 16 characters";
}

void TestBandPlanFile::faultsInAPlan()
{
    QFETCH(BandPlanFile, plan);
    QFETCH(QString, fault);
    QCOMPARE(bandPlanFault(plan), fault);
    QVERIFY(!readBandPlan(writeBandPlan(plan), nullptr));
}

void TestBandPlanFile::unknownKeysPassedOverMissingKeysDefault()
{
    // A plan from a newer program (keys this one does not know, at every level) and
    // an older one (keys missing): what is known is taken, the rest keeps its default.
    const QByteArray bytes = R"({
        "format": 1, "writtenBy": "a later version",
        "outputTank": {"topology": "pi-l", "colour": "blue"},
        "tankBuilder": {"mainCoil": {"pitchMm": 8, "silverPlated": true}, "loadSwr": 3},
        "parts": {"choke": {"seriesResonancesMHz": [9.5], "core": "ferrite"}, "relay": {"kV": 5}},
        "bands": [{"band": "7", "colour": 3}, {"band": "21", "checked": false, "outputQ": 18}]
    })";
    QString why;
    const std::optional<BandPlanFile> plan = readBandPlan(bytes, &why);
    QVERIFY2(plan, qPrintable(why));
    BandPlanFile expected;
    expected.topology = analysis::OutputTopology::PiL;
    expected.tank.mainCoil.pitchMm = 8;
    expected.tank.loadSwr = 3;
    expected.tank.parts.choke.seriesResonancesMHz = {9.5};
    expected.bands = {{"7", true, 0}, {"21", false, 18}};
    QVERIFY(*plan == expected);
    QVERIFY(!(*plan == BandPlanFile{}));
}

void TestBandPlanFile::files()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString amp = dir.filePath(QStringLiteral("Two 3-500Z.amp"));
    const QString planPath = bandPlanPathFor(amp);
    QCOMPARE(planPath, dir.filePath(QStringLiteral("Two 3-500Z.amp.plan")));

    // No plan beside the .amp file is no plan, not a fault.
    BandPlanRead read = readBandPlanFile(planPath);
    QCOMPARE(read.state, BandPlanRead::State::Absent);
    QVERIFY(read.why.isEmpty());

    writeBandPlanFile(planPath, unusualPlan());
    read = readBandPlanFile(planPath);
    QCOMPARE(read.state, BandPlanRead::State::Read);
    QVERIFY(read.plan == unusualPlan());

    // A plan that would not be read back is not written, and the old file stays.
    BandPlanFile bad = unusualPlan();
    bad.tank.loadSwr = std::numeric_limits<double>::quiet_NaN();
    try {
        writeBandPlanFile(planPath, bad);
        QFAIL("a plan with a NaN was written");
    } catch (const AppError& e) {
        QCOMPARE(e.kind(), ErrorKind::CannotCreate);
        QCOMPARE(QString::fromStdString(e.reason()), QStringLiteral("tankBuilder.loadSwr: not a finite number"));
    }
    QVERIFY(readBandPlanFile(planPath).plan == unusualPlan());
    // Nor is one whose folder is not there; the failure names the file.
    const QString lost = dir.filePath(QStringLiteral("gone/x.amp.plan"));
    try {
        writeBandPlanFile(lost, unusualPlan());
        QFAIL("a plan was written into a missing folder");
    } catch (const AppError& e) {
        QCOMPARE(e.kind(), ErrorKind::CannotCreate);
        QCOMPARE(QString::fromStdString(e.detail()), lost);
        QVERIFY(!e.reason().empty());
    }
    QCOMPARE(readBandPlanFile(lost).state, BandPlanRead::State::Absent);

    // A plan file that is there but wrong is refused with its reason.
    QFile broken(planPath);
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write(planWith(", \"parts\": {\"feed\": \"parallel\"}"));
    broken.close();
    read = readBandPlanFile(planPath);
    QCOMPARE(read.state, BandPlanRead::State::Refused);
    QCOMPARE(read.why, QStringLiteral("parts.feed: not one of shunt, series"));

    // So is one too large to be a plan, and a folder of that name.
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write(QByteArray(kBandPlanMaxBytes + 1, ' '));
    broken.close();
    read = readBandPlanFile(planPath);
    QCOMPARE(read.state, BandPlanRead::State::Refused);
    QCOMPARE(read.why, QStringLiteral("larger than 1048576 bytes"));
    const QString folder = bandPlanPathFor(dir.filePath(QStringLiteral("folder.amp")));
    QVERIFY(QDir().mkdir(folder));
    read = readBandPlanFile(folder);
    QCOMPARE(read.state, BandPlanRead::State::Refused);
    QCOMPARE(read.why, QStringLiteral("cannot be read"));
}

void TestBandPlanFile::planMeetsTheBandTable()
{
    const std::vector<analysis::BandChoice> table = analysis::defaultBandChoices();
    QVERIFY(table.size() >= 3);
    const analysis::ImageResistance image{analysis::ImageChoice::Custom, 220};

    // Laid over the table: matched by name, 0 back to the automatic Q, a band the
    // table does not hold passed over, a band the plan does not name unchanged.
    BandPlanFile plan;
    plan.bands = {{table[1].band, false, 17.26}, {"2200 m", true, 30}, {table[2].band, true, 0}};
    std::vector<analysis::BandChoice> choices = table;
    choices[2].outputQ = 12;
    applyBandPlan(plan, choices);
    QCOMPARE(choices[0].included, table[0].included);
    QVERIFY(choices[0].outputQ == table[0].outputQ);
    QCOMPARE(choices[1].included, false);
    // To the Qol field's tenth, as the table takes a typed Q.
    QVERIFY(choices[1].outputQ);
    QCOMPARE(static_cast<double>(*choices[1].outputQ), 17.3);
    QVERIFY(!choices[2].outputQ);
    QCOMPARE(choices.size(), table.size());

    // Taken from the table and laid over a fresh one: the same choices again.
    tank::TankOptions options;
    options.parts.feed = tank::Feed::Series;
    const BandPlanFile captured = captureBandPlan(choices, image, analysis::OutputTopology::PiL, options);
    QCOMPARE(captured.bands.size(), table.size());
    QCOMPARE(captured.topology, analysis::OutputTopology::PiL);
    QCOMPARE(captured.image, analysis::ImageChoice::Custom);
    QCOMPARE(captured.imageOhms, 220.0);
    QCOMPARE(captured.tank.parts.feed, tank::Feed::Series);
    const std::optional<BandPlanFile> back = readBandPlan(writeBandPlan(captured), nullptr);
    QVERIFY(back);
    std::vector<analysis::BandChoice> again = table;
    applyBandPlan(*back, again);
    for (std::size_t i = 0; i < table.size(); ++i) {
        QCOMPARE(again[i].included, choices[i].included);
        QVERIFY(again[i].outputQ == choices[i].outputQ);
    }
}

QTEST_GUILESS_MAIN(TestBandPlanFile)
#include "tst_bandplanfile.moc"
