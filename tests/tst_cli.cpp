// The command line end to end: the built program run with QProcess, without a
// display and without a Qt platform, for each output and each exit code.
#include "datafile/ampformat.h"
#include "datafile/dataline.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace anodyne;

namespace {

// An .amp file as the program writes a new one, with the given texts in line 5.
QString ampFile(const QTemporaryDir& dir, const QString& name, const DataFieldTexts& texts)
{
    const std::vector<std::string> lines{"//This file contains calculated data.",
                                         "//Do not edit lines between ***** manually to prevent data corruption!",
                                         "*****",
                                         kAmpColumnHeader,
                                         buildDataLine(texts),
                                         "*****",
                                         "//You may edit records below."};
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(joinLines(lines))) < 0)
        qFatal("cannot write the test file %s", qPrintable(path));
    return path;
}

// Ua Ia S Ci Cip Co Cop F Type Num Ric Rin Ra Qin Qou
const DataFieldTexts kTetrode7{"2000", "0.4", "10", "20", "6", "12", "25", "7.06", "TET", "2", "+", "1", "50",
                               "4", "12"};

struct Run {
    int code = -1;
    QString out;
    QString err;
};

Run run(const QStringList& arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display of any kind and no platform plugin chosen: the command line must
    // not need one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ANODYNE_BINARY), arguments);
    if (!p.waitForFinished(60000))
        qFatal("the program did not finish");
    Run r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exitCodes_data();
    void exitCodes();
    void bandsAsCsv();
    void netlistFollowsFileAndOptions();

private:
    QTemporaryDir dir_;
    QString tetrode_;
    QString badNumber_;
    QString badLoad_;
    QString bigCathode_;
};

void TestCli::initTestCase()
{
    QVERIFY(dir_.isValid());
    tetrode_ = ampFile(dir_, "tetrode.amp", kTetrode7);
    DataFieldTexts bad = kTetrode7;
    bad[1] = "0.4x";
    badNumber_ = ampFile(dir_, "bad-number.amp", bad);
    DataFieldTexts load = kTetrode7;
    load[12] = "ab";
    badLoad_ = ampFile(dir_, "bad-load.amp", load);
    DataFieldTexts cathode = kTetrode7;
    cathode[3] = "1000";
    cathode[4] = "3000";
    cathode[7] = "432.05";
    bigCathode_ = ampFile(dir_, "big-cathode.amp", cathode);
}

void TestCli::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out"); // a text standard output must hold
    QTest::addColumn<QString>("err"); // the text standard error must hold; empty: nothing

    const QString missing = dir_.filePath("missing.amp");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--netlist" << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "anodyne-pa 1.0" << "";
    QTest::newRow("sheet, start-up entries") << QStringList{"--sheet"} << 0 << "14.05" << "";
    QTest::newRow("netlist from a file") << QStringList{"--netlist", tetrode_} << 0 << "ac lin 3 7.06Meg" << "";
    QTest::newRow("sheet with a loaded Q raised")
        << QStringList{"--sheet", "--frequency", "144.3"} << 0 << "144.3" << "output Q raised to";
    QTest::newRow("design fails: load not a number")
        << QStringList{"--netlist", badLoad_} << 1 << ""
        << "the design fails: 'ab  ' is not a valid floating point value";
    QTest::newRow("design fails: no Q builds the input")
        << QStringList{"--sheet", bigCathode_} << 1 << ""
        << "the design fails: no loaded Q up to 200 builds the input network";
    QTest::newRow("bands: every row without a design")
        << QStringList{"--bands", badLoad_} << 1
        << "28,28.500,4.0,,,,,12.0,,,,,,,,,'ab  ' is not a valid floating point value\r\n"
        << "9 of 9 bands have no design (see the Note column)";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "" << "Unknown option 'bogus'.";
    QTest::newRow("nothing asked") << QStringList{tetrode_} << 2 << "" << "say what to print";
    QTest::newRow("two outputs") << QStringList{"--bands", "--sheet"} << 2 << "" << "only one of";
    QTest::newRow("two files") << QStringList{"--sheet", tetrode_, tetrode_} << 2 << "" << "one data file at most";
    QTest::newRow("missing file") << QStringList{"--bands", missing} << 2 << "" << "Cannot open file " + missing;
    QTest::newRow("bad number in line 5") << QStringList{"--sheet", badNumber_} << 2 << ""
                                          << "'0.4x  ' is not a valid floating point value";
    QTest::newRow("unknown method") << QStringList{"--netlist", "--output-method", "Tesla"} << 2 << ""
                                    << "unknown method \"Tesla\"";
    QTest::newRow("frequency not a number") << QStringList{"--netlist", "--frequency", "7,06"} << 2 << ""
                                            << "the frequency \"7,06\" is not a number of MHz";
    QTest::newRow("frequency out of range") << QStringList{"--netlist", "--frequency", "2000"} << 2 << ""
                                            << "from 0.005 to 1300";
}

void TestCli::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run r = run(arguments);
    QVERIFY2(r.code == code, qPrintable(QStringLiteral("exit %1, stderr: %2").arg(r.code).arg(r.err)));
    QVERIFY2(r.out.contains(out), qPrintable(r.out.left(400)));
    if (err.isEmpty()) {
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    } else {
        QVERIFY2(r.err.contains(err), qPrintable(r.err));
        QVERIFY2(r.err.startsWith("anodyne-pa: ") && r.err.count('\n') == 1, qPrintable(r.err));
    }
    // A failure prints nothing, except the band table, which shows its failed rows.
    if (code == 2 || (code == 1 && !arguments.contains("--bands")))
        QVERIFY(r.out.isEmpty());
}

void TestCli::bandsAsCsv()
{
    const Run r = run({"--bands"});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.out.split("\r\n");
    QCOMPARE(lines.size(), 11); // header, the nine HF bands, nothing after the last line end
    QVERIFY(lines[0].startsWith("Band,Frequency (MHz),"));
    QVERIFY(lines[5].startsWith("14,14.080,3.0,"));
    QVERIFY(lines[9].startsWith("28,28.500,"));
}

// The file's entries, the methods and the frequency all reach the design.
void TestCli::netlistFollowsFileAndOptions()
{
    const Run plain = run({"--netlist", tetrode_});
    const Run w5fd = run({"--netlist", tetrode_, "--output-method", "w5fd", "--input-method",
                          "Impedance Transformer", "--frequency", "3.65"});
    QCOMPARE(plain.code, 0);
    QCOMPARE(w5fd.code, 0);
    QVERIFY(w5fd.out.contains("ac lin 3 3.65Meg 10.95Meg\n"));
    // Two tubes of 12 pF and 25 pF strays at the plate; 2000 V at 0.4 A a tube and
    // the tetrode's efficiency 0.55 give 880 W.
    QVERIFY2(plain.out.contains("Ct plate 0 49p\n"), qPrintable(plain.out));
    QVERIFY2(plain.out.contains("Prf = 880.0"), qPrintable(plain.out.left(300)));
    const auto lo = [](const QString& deck) {
        return QRegularExpression("\nLo plate load (\\S+)u\n").match(deck).captured(1);
    };
    QVERIFY(!lo(plain.out).isEmpty());
    QVERIFY(lo(plain.out) != lo(w5fd.out));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
