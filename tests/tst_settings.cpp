// The settings schema: every stored value held to its rule on reading, writing
// and at start-up (clamped or set back to the default, and named once), the
// schema's own defaults against the tank builder's, and a settings file that
// cannot be written said once.
#include "isolatedsettings.h"

#include "report/settings.h"
#include "tank/tank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace anodyne;
using settings::Key;

namespace {

// Writes text as a hand-edited or damaged settings file holds it.
void storeRaw(const QString& key, const QString& value)
{
    QVERIFY(QDir().mkpath(QFileInfo(settings::fileName()).absolutePath()));
    QFile f(settings::fileName());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const int slash = static_cast<int>(key.indexOf(QLatin1Char('/')));
    f.write("[" + key.left(slash).toUtf8() + "]\n" + key.mid(slash + 1).toUtf8() + "=" + value.toUtf8() + "\n");
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void init() { isolated_.clear(); }

    void schemaRowsKeepToTheirRules();
    void defaultsAreTheTankBuildersOwn();
    void storedValueHeldAndNamedOnce_data();
    void storedValueHeldAndNamedOnce();
    void writtenValueHeldToItsRange_data();
    void writtenValueHeldToItsRange();
    void unwritableFileSaidOnce();
    void readsFollowEveryWrite();

private:
    test::IsolatedSettings isolated_;
};

// Rows that others add must still make sense: a unique key, a default within its
// range (or the band's own), a name for each index of a choice.
void TestSettings::schemaRowsKeepToTheirRules()
{
    QSet<QString> keys;
    for (const settings::Rule& r : settings::schema()) {
        const QString key = QString::fromLatin1(r.key);
        QVERIFY2(!keys.contains(key), qPrintable(key));
        keys.insert(key);
        QCOMPARE(&settings::rule(r.id), &r);
        QVERIFY2(r.least <= r.most, qPrintable(key));
        if (r.perBand()) {
            QVERIFY2(std::isnan(r.fallback), qPrintable(key));
            continue;
        }
        QVERIFY2(r.fallback >= r.least && r.fallback <= r.most, qPrintable(key));
        if (r.kind == settings::Kind::Choice)
            for (int i = static_cast<int>(r.least); i <= static_cast<int>(r.most); ++i)
                QVERIFY2(!r.name(i).isEmpty(), qPrintable(key));
    }
}

// The window starts from the schema's defaults, the command line from the
// builder's own: they must be the same coils and options.
void TestSettings::defaultsAreTheTankBuildersOwn()
{
    const tank::TankOptions o;
    const auto fallback = [](Key k) { return settings::rule(k).fallback; };
    QCOMPARE(fallback(Key::MainCoilFormMm), o.mainCoil.formDiameterMm);
    QCOMPARE(fallback(Key::MainCoilPitchMm), o.mainCoil.pitchMm);
    QCOMPARE(fallback(Key::MainCoilConductor), 0.0); // round wire by gauge
    QCOMPARE(o.mainCoil.conductor.kind, tank::ConductorKind::RoundWire);
    QCOMPARE(tank::awgDiameterMm(static_cast<int>(fallback(Key::MainCoilAwg))), o.mainCoil.conductor.diameterMm);
    QVERIFY(std::fabs(fallback(Key::MainCoilDiameterMm) - o.mainCoil.conductor.diameterMm) < 1e-3);
    QCOMPARE(fallback(Key::HighBandFormMm), o.highBandWinding.formDiameterMm);
    QCOMPARE(fallback(Key::HighBandPitchMm), o.highBandWinding.pitchMm);
    QCOMPARE(fallback(Key::HighBandConductor), 2.0); // tubing
    QCOMPARE(o.highBandWinding.conductor.kind, tank::ConductorKind::Tubing);
    QCOMPARE(fallback(Key::HighBandDiameterMm), o.highBandWinding.conductor.diameterMm);
    QCOMPARE(fallback(Key::HighBandCoil) != 0, o.highBandCoil);
    QCOMPARE(fallback(Key::HighBandFromMHz), o.highBandFromMHz);
    QCOMPARE(fallback(Key::UnusedTurnsShorted) != 0, o.unusedTurns == tank::UnusedTurns::Shorted);
    QCOMPARE(fallback(Key::LoadSwr), o.loadSwr);
    QCOMPARE(fallback(Key::TuningMinimumPf), o.tuningMinimumPf);
}

// Each row: a value as a damaged or hand-edited file holds it (under the key
// and band); what reading gives; whether start-up names it and what it became
// (NaN: the default).
void TestSettings::storedValueHeldAndNamedOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("read");
    QTest::addColumn<bool>("named");
    QTest::addColumn<double>("became");
    const double byDefault = std::nan("");
    const auto row = [](const char* name, Key key, const char* band, const char* stored) -> QTestData& {
        return QTest::newRow(name) << static_cast<int>(key) << QString::fromLatin1(band) << QString::fromUtf8(stored);
    };
    row("SWR just above its largest", Key::LoadSwr, "", "10.0001") << 10.0 << true << 10.0;
    row("SWR below 1", Key::LoadSwr, "", "0.5") << 1.0 << true << 1.0;
    row("SWR in range", Key::LoadSwr, "", "3.5") << 3.5 << false << 0.0;
    row("SWR not a number", Key::LoadSwr, "", "two") << 2.0 << true << byDefault;
    row("SWR infinite", Key::LoadSwr, "", "inf") << 2.0 << true << byDefault;
    row("negative tuning minimum", Key::TuningMinimumPf, "", "-3") << 0.0 << true << 0.0;
    row("gauge beyond 40", Key::MainCoilAwg, "", "41") << 40.0 << true << 40.0;
    row("gauge not whole", Key::HighBandAwg, "", "12.5") << 12.0 << true << 12.0;
    row("conductor kind beyond tubing", Key::MainCoilConductor, "", "7") << 2.0 << true << 2.0;
    row("Rm zero", Key::OutputImageOhms, "", "0") << 1.0 << true << 1.0;
    row("topology unknown", Key::OutputTopology, "", "pi-t") << 0.0 << true << byDefault;
    row("topology Pi-L", Key::OutputTopology, "", "pil") << 1.0 << false << 0.0;
    row("language unknown", Key::Language, "", "fr") << 0.0 << true << byDefault;
    row("flag neither true nor false", Key::HighBandCoil, "", "maybe") << 1.0 << true << byDefault;
    row("band frequency too high", Key::BandMHz, "14", "5000") << 1300.0 << true << 1300.0;
    row("band frequency in range", Key::BandMHz, "14", "14.2") << 14.2 << false << 0.0;
    row("band Q below 1", Key::BandOutputQ, "7", "0.2") << 1.0 << true << 1.0;
    row("band check not a flag", Key::BandIncluded, "1.8", "yes") << 0.0 << true << byDefault;
}

void TestSettings::storedValueHeldAndNamedOnce()
{
    QFETCH(int, key);
    QFETCH(QString, band);
    QFETCH(QString, stored);
    QFETCH(double, read);
    QFETCH(bool, named);
    QFETCH(double, became);
    const auto id = static_cast<Key>(key);
    const QString storedKey = settings::storedKey(id, band);
    storeRaw(storedKey, stored);
    // Read before start-up has corrected anything: already held to the rule. A
    // band's key without a value of its own gives the band plan's (0 here).
    QCOMPARE(settings::number(id, band, 0), read);

    const std::vector<settings::Correction> corrections = settings::correctStored();
    if (!named) {
        QVERIFY(corrections.empty());
        QCOMPARE(settings::number(id, band, 0), read);
        return;
    }
    QCOMPARE(corrections.size(), std::size_t{1});
    QCOMPARE(corrections[0].key, storedKey);
    QCOMPARE(corrections[0].stored, stored);
    QCOMPARE(corrections[0].became.has_value(), !std::isnan(became));
    if (corrections[0].became)
        QCOMPARE(*corrections[0].became, became);
    QCOMPARE(settings::number(id, band, 0), read);
    QVERIFY(settings::correctStored().empty()); // the file now holds the corrected value: named once
    QFile f(settings::fileName());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY2(!f.readAll().contains("=" + stored.toUtf8() + "\n"), "the stored value is replaced in the file");
}

void TestSettings::writtenValueHeldToItsRange_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("written");
    QTest::addColumn<double>("read");
    QTest::newRow("SWR above 10") << static_cast<int>(Key::LoadSwr) << 50.0 << 10.0;
    QTest::newRow("SWR in range") << static_cast<int>(Key::LoadSwr) << 2.5 << 2.5;
    QTest::newRow("gauge truncated") << static_cast<int>(Key::MainCoilAwg) << 9.9 << 9.0;
    QTest::newRow("choice beyond its names") << static_cast<int>(Key::OutputImage) << 5.0 << 2.0;
    QTest::newRow("NaN is not written") << static_cast<int>(Key::OutputImageOhms) << std::nan("") << 300.0;
}

void TestSettings::writtenValueHeldToItsRange()
{
    QFETCH(int, key);
    QFETCH(double, written);
    QFETCH(double, read);
    settings::setNumber(static_cast<Key>(key), written);
    QCOMPARE(settings::number(static_cast<Key>(key)), read);
    QVERIFY(settings::correctStored().empty());
}

// A settings file that is a folder cannot be written, whoever runs the test.
// The first failing write is said, with the file's name; later ones are not.
void TestSettings::unwritableFileSaidOnce()
{
    QTemporaryDir blocked;
    QVERIFY(blocked.isValid());
    test::IsolatedSettings::point(blocked.path());
    QVERIFY(QDir().mkpath(settings::fileName()));
    QStringList said;
    settings::setWriteFailureHandler([&said](const QString& file) { said << file; });
    settings::setNumber(Key::LoadSwr, 3);
    settings::setChoice(Key::OutputTopology, 1);
    settings::setPaths(Key::RecentFiles, {QStringLiteral("/tmp/a.amp")});
    QCOMPARE(said, QStringList{settings::fileName()});
    // The values hold for this run.
    QCOMPARE(settings::number(Key::LoadSwr), 3.0);
    QCOMPARE(settings::choice(Key::OutputTopology), 1);

    settings::setWriteFailureHandler({});
    test::IsolatedSettings::point(isolated_.folder());
    said.clear();
    settings::setNumber(Key::LoadSwr, 4);
    QVERIFY(said.isEmpty());
    QCOMPARE(settings::number(Key::LoadSwr), 4.0);
}

// Reads share one opened file for a while: what this program writes is read back
// at once, and what another copy of it writes is read once the event loop turns.
void TestSettings::readsFollowEveryWrite()
{
    settings::setNumber(Key::LoadSwr, 3);
    QCOMPARE(settings::number(Key::LoadSwr), 3.0);
    settings::setNumber(Key::LoadSwr, 4);
    QCOMPARE(settings::number(Key::LoadSwr), 4.0);
    settings::remove(Key::LoadSwr);
    QCOMPARE(settings::number(Key::LoadSwr), 2.0);

    QCOMPARE(settings::number(Key::LoadSwr), 2.0);
    storeRaw(settings::storedKey(Key::LoadSwr), QStringLiteral("5.5"));
    QTRY_COMPARE(settings::number(Key::LoadSwr), 5.5);
    settings::clearAll();
    QCOMPARE(settings::number(Key::LoadSwr), 2.0);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
