// The .amp data file: the new-file layout byte for byte, updates that keep the
// file's history, round trips of the entries, every failure leaving the file as
// it was, and mangled files that must never half-load. Links no widgets: faults
// are checked by kind and detail; their wording, and the file as the window
// saves and opens it, are tst_reports' part.
#include "entrytexts.h"

#include "datafile/ampfile.h"
#include "datafile/dataline.h"
#include "datafile/textfile.h"
#include "design/apperror.h"
#include "design/numericfield.h"

#include <QtTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <system_error>
#include <pwd.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

using namespace anodyne;
using anodyne::test::EntryTexts;

Q_DECLARE_METATYPE(anodyne::Field)

namespace {

std::size_t indexOf(Field field)
{
    return std::size_t(std::find(kEntryFields.begin(), kEntryFields.end(), field) - kEntryFields.begin());
}

// The window at start-up, before any calculation: placeholders on the schematic, no remarks.
AmpSnapshot atStartup(char separator = '.')
{
    AmpSnapshot s;
    for (std::size_t i = 0; i < kEntryCount; ++i)
        s.values[i] = fieldSpec(kEntryFields[i]).start;
    s.ra = "50";
    s.separator = separator;
    s.ci1 = "Ci1";
    s.li = "Li";
    s.ci2 = "Ci2";
    s.ci2Unit = "pF";
    s.co1 = "Co1";
    s.lo = "Lo";
    s.co2 = "Co2";
    return s;
}

// Typed into the window: a numeric entry's value is the number in its text, as the field reads it.
void apply(AmpSnapshot& s, const EntryTexts& entries)
{
    const DesignEntries typed = test::entriesFrom(entries, s.separator);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it.key() == Entry::Tube)
            s.tube = typed.tube;
        else if (it.key() == Entry::CalculateRin)
            s.calculateRin = typed.calculateRin;
        else if (it.key() == Entry::Ra)
            s.ra = typed.ra;
        else
            s.values[indexOf(fieldOf(it.key()))] = numericEntry(typed, fieldOf(it.key()));
    }
}

// What a spin edit shows once `v` is set into it.
QString shown(Field f, long double v, char separator = '.')
{
    return QString::fromStdString(fieldValueText(fieldSpec(f), v, separator));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList fileLines(const QString& path)
{
    const QString text = QString::fromLatin1(fileBytes(path));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

QStringList dirEntries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString kindName(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::DivisionByZero: return QStringLiteral("DivisionByZero");
    case ErrorKind::InvalidOperation: return QStringLiteral("InvalidOperation");
    case ErrorKind::Overflow: return QStringLiteral("Overflow");
    case ErrorKind::NotANumber: return QStringLiteral("NotANumber");
    case ErrorKind::ListIndex: return QStringLiteral("ListIndex");
    case ErrorKind::CannotOpen: return QStringLiteral("CannotOpen");
    case ErrorKind::CannotCreate: return QStringLiteral("CannotCreate");
    case ErrorKind::FileLocked: return QStringLiteral("FileLocked");
    }
    return QStringLiteral("?");
}

// The AppError that `action` raises as its kind and detail ("CannotOpen(<path>)",
// the detail as the user would read it in the box), or a note that it raised none.
QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const AppError& e) {
        return kindName(e.kind()) + QLatin1Char('(') + QString::fromStdString(e.detail()) + QLatin1Char(')');
    }
    return QStringLiteral("<no error>");
}

// The system's reason carried by the AppError that `action` raises.
QString reasonOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const AppError& e) {
        return QString::fromStdString(e.reason());
    }
    return QStringLiteral("<no error>");
}

std::string s8(const QString& s) { return s.toStdString(); }

QString save(const AmpSnapshot& s, const QString& chosen)
{
    return QString::fromStdString(saveAmplifierData(s, s8(chosen)));
}

// The start-up data line, field by field at its column: 161 characters.
const QByteArray kStartupDataLine = QByteArray("1050  ") + "0.5   " + "2.5     " + "10     " + "5       " +
                                    "10     " + "30      " + "14.05   " + "TRI  " + "1   " + "+   " + "1    " +
                                    "50   " + "3    " + "13" + QByteArray(73, ' ');

// Runs the save helper (another process) and returns what it printed.
QString runHelper(const QStringList& prefix, const QString& path, int count, const QString& frequency)
{
    QProcess p;
    const QStringList args = QStringList{AMP_SAVE_HELPER, path, QString::number(count), frequency};
    p.start(prefix.isEmpty() ? args.front() : prefix.front(),
            prefix.isEmpty() ? args.mid(1) : prefix.mid(1) + args);
    if (!p.waitForFinished(120000))
        return QStringLiteral("<helper did not finish>");
    return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

} // namespace

class TestDataFile : public QObject {
    Q_OBJECT
private slots:
    void init();

    void newFileAsDocumented();
    void updatesKeepTheHistory();
    void methodNames_data();
    void methodNames();
    void tubeType_data();
    void tubeType();
    void roundTrip_data();
    void roundTrip();
    void loadShowsTheValueRoundedOnce_data();
    void loadShowsTheValueRoundedOnce();
    void randomFormsRoundTrip();
    void storedLayoutReadsAsBefore();
    void lineEnds_data();
    void lineEnds();
    void loadErrors_data();
    void loadErrors();
    void saveErrors_data();
    void saveErrors();
    void newFileGoesToTheChosenFolder();
    void newFileNamedByTheRemarks_data();
    void newFileNamedByTheRemarks();
    void nameStartingWithABlankStillOpens();
    void writeProtectedFileIsRefused();
    void namesThatAreNotText();
    void longNames_data();
    void longNames();
    void twoCopiesSavingKeepEveryRecord();
    void aSaveWaitsForTheLock_data();
    void aSaveWaitsForTheLock();
    void leftoversOfInterruptedSavesGo();
    void interruptedSaveKeepsOldFile();
    void mangledLinesNeverHalfLoad();

private:
    QScopedPointer<QTemporaryDir> tmp;
    QString dir;
};

void TestDataFile::init()
{
    tmp.reset(new QTemporaryDir);
    QVERIFY(tmp->isValid());
    dir = tmp->path();
}

void TestDataFile::newFileAsDocumented()
{
    // No remarks: the name as chosen, with no blank before it.
    const QString written = save(atStartup(), dir + "/test.amp");
    const QString path = dir + "/test.amp";
    QCOMPARE(written, path);
    QCOMPARE(dirEntries(dir), QStringList{"test.amp"});

    const QByteArray expected = QByteArray("//This file contains calculated data.\r\n"
                                           "//Do not edit lines between ***** manually to prevent data corruption!\r\n"
                                           "*****\r\n"
                                           "Ua,V  Ia,A  S,mA/V  Ci,pF  Cip,pF  Co,pF  Cop,pF  F,MHz   Type Num Ric Rin  Ra   Qin  Qou \r\n") +
                                kStartupDataLine + "\r\n" +
                                "*****\r\n"
                                "//You may edit records below.\r\n"
                                "F = 14.05MHz\r\n"
                                "Input, Rin = 1Ohm, Q = 3, Standard::\r\n"
                                "C1 = Ci1\r\n"
                                "L = Li\r\n"
                                "C2 = Ci2pF\r\n"
                                "Output, Ra = 50Ohm, Q = 13, Standard::\r\n"
                                "C1 = Co1\r\n"
                                "L = Lo\r\n"
                                "C2 = Co2\r\n"
                                " \r\n";
    QCOMPARE(fileBytes(path), expected);

    const QStringList lines = fileLines(path);
    QCOMPARE(lines.size(), 17);
    QCOMPARE(lines[3].size(), 90);
    const QString data = lines[4];
    QCOMPARE(data.size(), 161);
    // Each value stands at its header word's column.
    const QStringList values{"1050", "0.5", "2.5", "10", "5",  "10", "30", "14.05",
                             "TRI",  "1",   "+",   "1",  "50", "3",  "13"};
    for (std::size_t i = 0; i < kDataFieldCount; ++i) {
        const auto col = static_cast<qsizetype>(kDataColumns[i]);
        QCOMPARE(data.mid(col, values[qsizetype(i)].size()), values[qsizetype(i)]);
        QVERIFY(col == 0 || data[col - 1] == ' ');
        QVERIFY(lines[3][col] != ' ' && (col == 0 || lines[3][col - 1] == ' '));
    }
}

void TestDataFile::updatesKeepTheHistory()
{
    AmpSnapshot s = atStartup();
    const QString path = save(s, dir + "/test.amp");
    ::chmod(path.toLocal8Bit().constData(), 0640);

    // The user's own edits, with other line ends and none at the end.
    QByteArray edited = fileBytes(path);
    edited.replace("//You may edit records below.", "my notes\nabout the 3-500Z\rdesign");
    edited += "last note, no line end";
    writeFile(path, edited);
    const QStringList before = QString::fromLatin1(edited).split(QRegularExpression("\r\n|\r|\n"));
    QCOMPARE(before.size(), 20);

    // Chosen in the dialog: the file itself.
    s.values[indexOf(Field::Ua)] = 2000;
    QCOMPARE(save(s, path), path);
    // A new name that leads to the same file updates it too.
    s.values[indexOf(Field::Ua)] = 3000;
    s.values[indexOf(Field::Fr)] = 7.03L;
    QCOMPARE(save(s, dir + "/test.amp"), path);
    QCOMPARE(dirEntries(dir), QStringList{"test.amp"});

    const QStringList after = fileLines(path);
    QCOMPARE(after.size(), before.size() + 20);
    for (int i = 0; i < before.size(); ++i) {
        if (i == 4)
            QVERIFY(after[i].startsWith("3000  0.5   2.5     "));
        else
            QCOMPARE(after[i], before[i]);
    }
    QCOMPARE(after.filter(QRegularExpression("^F = ")),
             (QStringList{"F = 14.05MHz", "F = 14.05MHz", "F = 7.03MHz"}));
    QCOMPARE(after.back(), QStringLiteral(" "));
    QVERIFY(fileBytes(path).endsWith("C2 = Co2\r\n \r\n"));
    QVERIFY(fileBytes(path).contains("last note, no line end\r\nF = 14.05MHz\r\n"));
    struct stat st {};
    QCOMPARE(::stat(path.toLocal8Bit().constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777U, 0640U); // the file's permissions survive the rewrite
}

void TestDataFile::methodNames_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("name");
    QTest::newRow("standard") << int(NetworkMethod::Standard) << "Standard::";
    QTest::newRow("W5FD") << int(NetworkMethod::W5FD) << "W5FD::";
    QTest::newRow("UA3DA") << int(NetworkMethod::UA3DA) << "UA3DA::";
    QTest::newRow("impedance transformer") << int(NetworkMethod::ImpedanceTransformer) << "Impedance Transformer::";
    QTest::newRow("Zorvex: nothing after the comma") << int(NetworkMethod::Zorvex) << "";
}

void TestDataFile::methodNames()
{
    QFETCH(int, method);
    QFETCH(QString, name);
    AmpSnapshot s = atStartup();
    s.inputMethod = NetworkMethod(method);
    const QString path = save(s, dir + "/m.amp");
    s.inputMethod = NetworkMethod::Standard;
    s.outputMethod = NetworkMethod(method);
    save(s, path);
    const QStringList lines = fileLines(path);
    QCOMPARE(lines.size(), 27);
    QCOMPARE(lines[8], "Input, Rin = 1Ohm, Q = 3, " + name);
    QCOMPARE(lines[12], QStringLiteral("Output, Ra = 50Ohm, Q = 13, Standard::"));
    QCOMPARE(lines[18], QStringLiteral("Input, Rin = 1Ohm, Q = 3, Standard::"));
    QCOMPARE(lines[22], "Output, Ra = 50Ohm, Q = 13, " + name);
}

void TestDataFile::tubeType_data()
{
    QTest::addColumn<int>("tube");
    QTest::addColumn<QString>("column");
    QTest::newRow("triode") << int(TubeKind::Triode) << "TRI";
    QTest::newRow("tetrode") << int(TubeKind::Tetrode) << "TET";
    QTest::newRow("neither or both: nothing, and the type stays on loading") << int(TubeKind::Unset) << "   ";
}

void TestDataFile::tubeType()
{
    QFETCH(int, tube);
    QFETCH(QString, column);
    AmpSnapshot s = atStartup();
    s.tube = TubeKind(tube);
    const QString path = save(s, dir + "/t.amp");
    QCOMPARE(fileLines(path)[4].mid(58, 3), column);
    QVERIFY(loadAmplifierData(s8(path)).tube == TubeKind(tube));
}

void TestDataFile::roundTrip_data()
{
    QTest::addColumn<QString>("saveSep");
    QTest::addColumn<QString>("loadSep");
    QTest::addColumn<EntryTexts>("entries");
    QTest::addColumn<EntryTexts>("expected"); // beyond the field's own value as it would be set

    QTest::newRow("start-up entries") << "." << "." << EntryTexts{} << EntryTexts{{Entry::Ra, "50  "}};
    QTest::newRow("plate current longer than its room keeps S whole")
        << "." << "." << EntryTexts{{Entry::Ia, "0.01255"}, {Entry::S, "2.5"}}
        << EntryTexts{{Entry::Ia, "0.013"}, {Entry::S, "2.5"}};
    QTest::newRow("loaded Q 10000 reads whole") << "." << "." << EntryTexts{{Entry::Qol, "10000"}}
                                                << EntryTexts{{Entry::Qol, "10000.0"}};
    QTest::newRow("frequency 1296.125 reads whole") << "." << "." << EntryTexts{{Entry::Fr, "1296.125"}}
                                                    << EntryTexts{{Entry::Fr, "1296.125"}};
    QTest::newRow("every field at its widest")
        << "." << "."
        << EntryTexts{{Entry::Ua, "10000"},  {Entry::Ia, "19.995"},  {Entry::S, "499.9"},
                      {Entry::Cin, "999.9"}, {Entry::Cip, "3000"},    {Entry::Cot, "999.9"},
                      {Entry::Cop, "3000"},  {Entry::Fr, "1299.995"}, {Entry::Tq, "12"},
                      {Entry::Rin, "2999"},  {Entry::Ra, "1000"},     {Entry::Qil, "199.9"},
                      {Entry::Qol, "9999.9"}, {Entry::CalculateRin, "off"}, {Entry::Tube, "tetrode"}}
        << EntryTexts{{Entry::Ua, "10000"},  {Entry::Ia, "19.995"},  {Entry::S, "499.9"},
                      {Entry::Cin, "999.9"}, {Entry::Cip, "3000"},    {Entry::Cot, "999.9"},
                      {Entry::Cop, "3000"},  {Entry::Fr, "1299.995"}, {Entry::Tq, "12"},
                      {Entry::Rin, "2999"},  {Entry::Ra, "1000"},     {Entry::Qil, "199.9"},
                      {Entry::Qol, "9999.9"}};
    QTest::newRow("beyond the ranges, limited as loading would")
        << "." << "." << EntryTexts{{Entry::Ua, "123456"}, {Entry::Ia, "-0.5"}, {Entry::Qil, "1234.5678"}}
        << EntryTexts{{Entry::Ua, "10000"}, {Entry::Ia, "0.010"}, {Entry::Qil, "200.0"}};
    QTest::newRow("more digits than room") << "." << "."
                                           << EntryTexts{{Entry::Fr, "14.0512345"}, {Entry::Cin, "12.3456789"}}
                                           << EntryTexts{{Entry::Fr, "14.051"}, {Entry::Cin, "12.3"}};
    QTest::newRow("load impedance as four characters")
        << "." << "." << EntryTexts{{Entry::Ra, "75.25"}} << EntryTexts{{Entry::Ra, "75.2"}};
    QTest::newRow("load impedance cut to its room")
        << "." << "." << EntryTexts{{Entry::Ra, "300 Ohm"}, {Entry::Qil, "4.5"}}
        << EntryTexts{{Entry::Ra, "300 "}, {Entry::Qil, "4.5"}};
    QTest::newRow("decimal comma")
        << "," << "," << EntryTexts{{Entry::Ia, "0,75"}, {Entry::Fr, "7,03"}, {Entry::Qol, "12,5"}}
        << EntryTexts{{Entry::Ia, "0,750"}, {Entry::Fr, "7,030"}, {Entry::Qol, "12,5"}};
    QTest::newRow("decimal comma file under point")
        << "," << "." << EntryTexts{{Entry::Ia, "0,75"}, {Entry::Fr, "1296,125"}}
        << EntryTexts{{Entry::Ia, "0.750"}, {Entry::Fr, "1296.125"}};
    QTest::newRow("decimal point file under comma")
        << "." << "," << EntryTexts{{Entry::Ia, "0.01255"}} << EntryTexts{{Entry::Ia, "0,013"}};
}

void TestDataFile::roundTrip()
{
    QFETCH(QString, saveSep);
    QFETCH(QString, loadSep);
    QFETCH(EntryTexts, entries);
    QFETCH(EntryTexts, expected);
    AmpSnapshot saver = atStartup(saveSep.at(0).toLatin1());
    apply(saver, entries);
    const QString path = save(saver, dir + "/r.amp");

    // No field reaches into the next one's column.
    const std::string line = s8(fileLines(path)[4]);
    const DataFieldTexts texts = dataFieldTexts(saver);
    for (std::size_t i = 0; i < kDataFieldCount; ++i) {
        QVERIFY2(texts[i].size() <= dataFieldRoom(i), texts[i].c_str());
        QCOMPARE(line.substr(kDataColumns[i], texts[i].size()), texts[i]);
    }

    const char sep = loadSep.at(0).toLatin1();
    const AmpEntries loaded = loadAmplifierData(s8(path));
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        const Field f = kEntryFields[i];
        const QString want = expected.value(entryOf(f), shown(f, saver.values[i], sep));
        QCOMPARE(shown(f, loaded.values[i], sep), want);
    }
    QCOMPARE(QString::fromStdString(loaded.ra), expected.value(Entry::Ra, "50  "));
    QCOMPARE(loaded.rinCalculate, std::optional<bool>(saver.calculateRin));
    QVERIFY(loaded.tube == saver.tube);
}

void TestDataFile::loadShowsTheValueRoundedOnce_data()
{
    QTest::addColumn<Field>("entry");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written"); // the field's text in line 5
    QTest::addColumn<QString>("shows");   // after setting the value, and after loading it
    QTest::newRow("Ia 3.360487263") << Field::Ia << 3.360487263 << "3.36" << "3.360";
    QTest::newRow("Fr 591.025452543") << Field::Fr << 591.025452543 << "591.025" << "591.025";
    QTest::newRow("S 241.949955544375") << Field::S << 241.949955544375 << "241.9" << "241.9";
    QTest::newRow("Cin 12.34999") << Field::Cin << 12.34999 << "12.3" << "12.3";
    QTest::newRow("Ia 19.995 fills its room") << Field::Ia << 19.995 << "19.995" << "19.995";
    QTest::newRow("Fr 1299.995 fills its room") << Field::Fr << 1299.995 << "1299.995" << "1299.995";
    QTest::newRow("Ua 52.5 rounds to even in the field") << Field::Ua << 52.5 << "52.5" << "52";
    QTest::newRow("Ua 1064.5 shown as 1064 keeps its blank") << Field::Ua << 1064.5 << "1064" << "1064";
    QTest::newRow("Qol, the last field, keeps its digits") << Field::Qol << 12.3456789 << "12.3456789" << "12.3";
}

void TestDataFile::loadShowsTheValueRoundedOnce()
{
    QFETCH(Field, entry);
    QFETCH(double, value);
    QFETCH(QString, written);
    QFETCH(QString, shows);
    const Field f = entry;
    AmpSnapshot s = atStartup();
    s.values[indexOf(f)] = value;
    QCOMPARE(shown(f, value), shows);
    const QString path = save(s, dir + "/r.amp");
    const QString line = fileLines(path)[4];
    const std::size_t field = f == Field::Tq    ? 9
                              : f == Field::Rin ? 11
                              : f == Field::Qil ? 13
                              : f == Field::Qol ? 14
                                                : indexOf(f);
    const auto column = qsizetype(kDataColumns[field]);
    QCOMPARE(line.mid(column, written.size()), written);
    // At least one blank before the next field, unless the value needs all of its room.
    if (field + 1 < kDataFieldCount)
        QCOMPARE(line[column + written.size()] == ' ', written.size() < qsizetype(dataFieldRoom(field)));
    QCOMPARE(shown(f, loadAmplifierData(s8(path)).values[indexOf(f)]), shows);
}

void TestDataFile::randomFormsRoundTrip()
{
    // Values anywhere in and beyond the ranges, many of them right beside a
    // rounding half of the field's last decimal, under both separators.
    QRandomGenerator random(20261211);
    const QString path = dir + "/random.amp";
    for (int form = 0; form < 3000; ++form) {
        AmpSnapshot s = atStartup(form % 2 ? ',' : '.');
        for (std::size_t i = 0; i < kEntryCount; ++i) {
            const NumericFieldSpec& rules = fieldSpec(kEntryFields[i]);
            const long double unit = std::pow(10.0L, -rules.decimals);
            const long double u = random.generateDouble();
            switch (random.bounded(3)) {
            case 0:
                s.values[i] = rules.minimum + (rules.maximum - rules.minimum) * u;
                break;
            case 1:
                s.values[i] = std::floor((rules.minimum + (rules.maximum - rules.minimum) * u) / unit) * unit +
                              unit / 2 + (random.generateDouble() - 0.5) * 1e-9L * unit;
                break;
            default:
                s.values[i] = (u * 3 - 1) * rules.maximum;
            }
        }
        const std::string line = buildDataLine(dataFieldTexts(s));
        AmpEntries e = readDataLine(line);
        if (form % 10 == 0) { // and now and then through a file
            writeFile(path, "a\r\nb\r\nc\r\nd\r\ne\r\n");
            save(s, path);
            e = loadAmplifierData(s8(path));
        }
        for (std::size_t i = 0; i < kEntryCount; ++i) {
            const Field f = kEntryFields[i];
            QVERIFY2(shown(f, e.values[i], s.separator) == shown(f, s.values[i], s.separator),
                     qPrintable(QStringLiteral("%1: %2 written in %3").arg(QLatin1String(fieldSpec(f).symbol))
                                    .arg(double(s.values[i]), 0, 'g', 17).arg(QString::fromStdString(line))));
        }
    }
}

void TestDataFile::storedLayoutReadsAsBefore()
{
    // A plate current one character too long had S inserted into its middle.
    DataFieldTexts texts{"1050", "0.01255", "2.5", "10", "5", "10", "30", "14.05",
                         "TRI",  "1",       "+",   "1",  "50", "3", "13"};
    const std::string old = buildDataLine(texts);
    QCOMPARE(old.size(), std::size_t(165));
    QCOMPARE(old.substr(6, 14), std::string("0.01252.55    "));
    const AmpEntries e = readDataLine(old);
    QCOMPARE(e.values[1], 0.0125L);
    QCOMPARE(e.values[2], 2.55L);
    QCOMPARE(e.ra, std::string("50  "));
    QVERIFY(e.rinCalculate.has_value() && *e.rinCalculate);
    QVERIFY(e.tube == TubeKind::Triode);
}

void TestDataFile::lineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray head = "a\r\nb\r\nc\r\nd\r\n";
    QTest::newRow("CR LF") << head + "2000\r\ne\r\n";
    QTest::newRow("LF") << QByteArray("a\nb\nc\nd\n2000\ne\n");
    QTest::newRow("CR") << QByteArray("a\rb\rc\rd\r2000\re\r");
    QTest::newRow("mixed, empty lines count") << QByteArray("a\r\n\nc\rd\n2000\r\n");
    QTest::newRow("no line end at the end") << head + "2000";
    QTest::newRow("NUL bytes elsewhere") << QByteArray("a\0\0\r\nb\r\nc\r\nd\r\n2000\r\n\0\xff", 23);
}

void TestDataFile::lineEnds()
{
    QFETCH(QByteArray, bytes);
    // Only the plate voltage: the other fields of line 5 are empty and the load fails,
    // which shows that exactly line 5 was taken.
    const QString path = dir + "/l.amp";
    writeFile(path, bytes);
    QCOMPARE(errorOf([&] { loadAmplifierData(s8(path)); }), QStringLiteral("NotANumber()"));
    writeFile(path, QByteArray(bytes).replace("2000", QByteArray(kStartupDataLine).replace("1050", "2000")));
    const AmpEntries e = loadAmplifierData(s8(path));
    QCOMPARE(shown(Field::Ua, e.values[indexOf(Field::Ua)]), QStringLiteral("2000"));
    QCOMPARE(shown(Field::Qol, e.values[indexOf(Field::Qol)]), QStringLiteral("13.0"));
}

void TestDataFile::loadErrors_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: see the row's name
    QTest::addColumn<QString>("error");    // %1: the path
    const QByteArray head = "a\r\nb\r\nc\r\nd\r\n";
    auto withField = [&](int column, const QByteArray& from, const QByteArray& to) {
        QByteArray line = kStartupDataLine;
        const auto at = line.indexOf(from, column);
        return head + line.replace(at, from.size(), to) + "\r\n";
    };
    QTest::newRow("four lines") << head << "ListIndex(4)";
    QTest::newRow("empty file") << QByteArray() << "ListIndex(4)";
    QTest::newRow("missing file") << QByteArray() << "CannotOpen(%1)";
    QTest::newRow("directory") << QByteArray() << "CannotOpen(%1)";
    QTest::newRow("named pipe") << QByteArray() << "CannotOpen(%1)";
    QTest::newRow("device") << QByteArray() << "CannotOpen(/dev/zero)";
    QTest::newRow("larger than an amp file") << QByteArray() << "CannotOpen(%1)";
    QTest::newRow("letter in plate voltage") << withField(0, "1050", "1O50")
                                             << "NotANumber(1O50  )";
    QTest::newRow("empty plate current") << withField(6, "0.5", "   ") << "NotANumber(      )";
    QTest::newRow("thousands separator") << withField(0, "1050  ", "1,050.") << "NotANumber(1,050.)";
    QTest::newRow("bad last field") << withField(86, "13", "1x") << "NotANumber(1x)";
    QTest::newRow("NUL bytes shown as ?") << withField(50, "14.05", QByteArray("14\0\0" "5", 5))
                                          << "NotANumber(14??5   )";
    QTest::newRow("huge garbage last field is cut")
        << head + kStartupDataLine.left(86) + QByteArray(100000, 'x') + "\r\n"
        << "NotANumber(" + QString(64, 'x') + "...)";
}

void TestDataFile::loadErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const QByteArray tag = QTest::currentDataTag();
    QString path = dir + "/bad.amp";
    if (tag == "directory")
        QVERIFY(QDir(dir).mkdir("bad.amp"));
    else if (tag == "named pipe")
        QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    else if (tag == "device")
        path = "/dev/zero";
    else if (tag == "larger than an amp file")
        writeFile(path, QByteArray("a\r\nb\r\nc\r\nd\r\n") + kStartupDataLine + "\r\n" +
                            QByteArray(int(kMaxAmpFileSize), ' '));
    else if (tag != "missing file")
        writeFile(path, bytes);
    QCOMPARE(errorOf([&] { loadAmplifierData(s8(path)); }), error.contains("%1") ? error.arg(path) : error);
}

void TestDataFile::saveErrors_data()
{
    QTest::addColumn<QString>("chosen"); // relative to the temporary directory
    QTest::addColumn<QString>("remarks");
    QTest::addColumn<QString>("error");  // %1: the temporary directory
    QTest::addColumn<int>("reason");     // the errno whose words the error carries; 0: none
    QTest::newRow("existing file of four lines") << "four.amp" << "" << "ListIndex(4)" << 0;
    QTest::newRow("existing empty file") << "empty.amp" << "" << "ListIndex(4)" << 0;
    QTest::newRow("existing file too large") << "large.amp" << "" << "CannotOpen(%1/large.amp)" << 0;
    QTest::newRow("existing file would outgrow what loading accepts")
        << "full.amp" << "" << "CannotCreate(%1/full.amp)" << EFBIG;
    QTest::newRow("chosen name is a directory") << "folder.amp" << "" << "CannotOpen(%1/folder.amp)" << 0;
    QTest::newRow("new name is a directory") << "x.amp" << "folder" << "CannotOpen(%1/folder x.amp)" << 0;
    QTest::newRow("chosen folder is a file") << "four.amp/new.amp" << "3CX800"
                                             << "CannotCreate(%1/four.amp/3CX800 new.amp)" << ENOTDIR;
    QTest::newRow("chosen folder missing") << "gone/new.amp" << "" << "CannotCreate(%1/gone/new.amp)" << ENOENT;
    QTest::newRow("NUL in the remarks") << "new.amp" << QString::fromLatin1("GU\0" "74B", 6)
                                        << QString::fromLatin1("CannotCreate(%1/GU\0" "74B new.amp)", 31) << EILSEQ;
}

void TestDataFile::saveErrors()
{
    QFETCH(QString, chosen);
    QFETCH(QString, remarks);
    QFETCH(QString, error);
    QFETCH(int, reason);
    QVERIFY(QDir(dir).mkdir("folder x.amp"));
    QVERIFY(QDir(dir).mkdir("folder.amp"));
    writeFile(dir + "/four.amp", "a\r\nb\r\nc\r\nd\r\n");
    writeFile(dir + "/empty.amp", "");
    writeFile(dir + "/large.amp", QByteArray(int(kMaxAmpFileSize) + 1, '\n'));
    // Loadable as it is, but one more record would take it past the size limit.
    if (QByteArray(QTest::currentDataTag()) == "existing file would outgrow what loading accepts") {
        const QByteArray head = QByteArray("a\r\nb\r\nc\r\nd\r\n") + kStartupDataLine + "\r\n";
        writeFile(dir + "/full.amp", head + QByteArray(int(kMaxAmpFileSize) - head.size() - 10, '#') + "\r\n");
        loadAmplifierData(s8(dir + "/full.amp"));
    }
    const QStringList entriesBefore = dirEntries(dir);
    QMap<QString, QByteArray> bytesBefore;
    for (const char* name : {"four.amp", "empty.amp", "large.amp", "full.amp"})
        bytesBefore[name] = fileBytes(dir + "/" + name);

    AmpSnapshot s = atStartup();
    s.remarks = s8(remarks);
    QCOMPARE(errorOf([&] { save(s, dir + "/" + chosen); }), error.contains("%1") ? error.arg(dir) : error);
    QCOMPARE(reasonOf([&] { save(s, dir + "/" + chosen); }),
             reason == 0 ? QString() : QString::fromStdString(std::generic_category().message(reason)));
    QCOMPARE(dirEntries(dir), entriesBefore);
    for (auto it = bytesBefore.begin(); it != bytesBefore.end(); ++it)
        QVERIFY2(fileBytes(dir + "/" + it.key()) == it.value(), qPrintable(it.key()));
}

void TestDataFile::newFileGoesToTheChosenFolder()
{
    // Started from a folder the user may not write; the chosen one is writable.
    QVERIFY(QDir(dir).mkpath("chosen"));
    AmpSnapshot s = atStartup();
    s.remarks = "3-500Z/GG";
    const QString path = save(s, dir + "/chosen/design.amp");
    QCOMPARE(path, dir + "/chosen/3-500Z-GG design.amp");
    QCOMPARE(dirEntries(dir + "/chosen"), QStringList{"3-500Z-GG design.amp"});
    QCOMPARE(dirEntries(dir), QStringList{"chosen"});
    // The same choice again updates that file rather than replacing it.
    QCOMPARE(save(s, dir + "/chosen/design.amp"), path);
    QCOMPARE(fileLines(path).size(), 27);
}

void TestDataFile::newFileNamedByTheRemarks_data()
{
    QTest::addColumn<QString>("remarks");
    QTest::addColumn<QString>("written");
    QTest::newRow("no remarks: the name alone") << "" << "2x3-500Z.amp";
    QTest::newRow("only blanks count as none") << "  \t " << "2x3-500Z.amp";
    QTest::newRow("remarks, a blank, the name") << "40m" << "40m 2x3-500Z.amp";
    QTest::newRow("blanks around the remarks stay") << " 40m " << " 40m  2x3-500Z.amp";
    QTest::newRow("a slash stays in the folder") << "GG/40m" << "GG-40m 2x3-500Z.amp";
}

void TestDataFile::newFileNamedByTheRemarks()
{
    QFETCH(QString, remarks);
    QFETCH(QString, written);
    AmpSnapshot s = atStartup();
    s.remarks = s8(remarks);
    QCOMPARE(save(s, dir + "/2x3-500Z.amp"), dir + "/" + written);
    QCOMPARE(dirEntries(dir), QStringList{written});
    QCOMPARE(fileLines(dir + "/" + written)[4], QString::fromLatin1(kStartupDataLine));
}

// Files saved before without remarks carry a blank before their names: they open,
// and choosing one in the dialog updates it where it is.
void TestDataFile::nameStartingWithABlankStillOpens()
{
    const QString old = dir + "/ 2x3-500Z.amp";
    AmpSnapshot s = atStartup();
    s.values[indexOf(Field::Ua)] = 2500;
    QCOMPARE(save(s, old), old);
    QCOMPARE(dirEntries(dir), QStringList{" 2x3-500Z.amp"});
    QCOMPARE(loadAmplifierData(s8(old)).values[indexOf(Field::Ua)], 2500.0L);
    s.values[indexOf(Field::Ua)] = 3000;
    QCOMPARE(save(s, old), old);
    QCOMPARE(loadAmplifierData(s8(old)).values[indexOf(Field::Ua)], 3000.0L);
    QCOMPARE(fileLines(old).size(), 27);
    QCOMPARE(dirEntries(dir), QStringList{" 2x3-500Z.amp"});
}

void TestDataFile::writeProtectedFileIsRefused()
{
    // The replacing rename needs only the folder's permission, which the user
    // has; the file's own must still be asked. Root is never refused, so the
    // save then runs as nobody.
    const QString folder = dir + "/own";
    QVERIFY(QDir(dir).mkdir("own"));
    const QString path = folder + "/own.amp";
    const QByteArray head = QByteArray("a\r\nb\r\nc\r\nd\r\n") + kStartupDataLine + "\r\n";
    writeFile(path, head);
    QStringList prefix;
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        const group* nogroup = ::getgrnam("nogroup");
        if (nobody == nullptr || nogroup == nullptr || QStandardPaths::findExecutable("setpriv").isEmpty())
            QSKIP("running as root without the user nobody or setpriv: a write-protected file cannot be tried");
        for (const QString& p : {dir, folder, path})
            QCOMPARE(::chown(p.toLocal8Bit().constData(), nobody->pw_uid, nogroup->gr_gid), 0);
        prefix = QStringList{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
        if (runHelper(prefix, dir + "/probe.amp", 1, "7") != "ok " + dir + "/probe.amp")
            QSKIP("the user nobody cannot run the test's save helper here (the build folder is not open to it)");
        QVERIFY(QFile::remove(dir + "/probe.amp"));
    }
    QCOMPARE(::chmod(path.toLocal8Bit().constData(), 0444), 0);
    QCOMPARE(runHelper(prefix, path, 1, "7"), "Cannot create file " + path);
    QCOMPARE(fileBytes(path), head);
    QCOMPARE(dirEntries(folder), QStringList{"own.amp"});
    // Writable again, the same save goes through.
    QCOMPARE(::chmod(path.toLocal8Bit().constData(), 0644), 0);
    QCOMPARE(runHelper(prefix, path, 1, "7"), "ok " + path);
    QCOMPARE(fileLines(path).size(), 15);
}

void TestDataFile::namesThatAreNotText()
{
    // A file whose name is not valid text: Qt's file classes cannot name it, and
    // the dialog hands over a look-alike with replacement characters.
    const QByteArray raw = QFile::encodeName(dir) + "/\xff\xfe.amp";
    const QByteArray head = QByteArray("a\r\nb\r\nc\r\nd\r\n") + kStartupDataLine + "\r\n";
    {
        FILE* f = std::fopen(raw.constData(), "wb");
        QVERIFY(f != nullptr);
        QCOMPARE(std::fwrite(head.constData(), 1, size_t(head.size()), f), size_t(head.size()));
        std::fclose(f);
    }
    const std::string bytes = raw.toStdString();
    const QString lookAlike = QFile::decodeName(raw);
    QCOMPARE(errorOf([&] { saveAmplifierData(atStartup(), bytes); }),
             "CannotCreate(" + QString::fromStdString(bytes) + ")");
    QCOMPARE(errorOf([&] { save(atStartup(), lookAlike); }), "CannotCreate(" + lookAlike + ")");
    QCOMPARE(errorOf([&] { loadAmplifierData(bytes); }), "CannotOpen(" + QString::fromStdString(bytes) + ")");
    // Nothing written beside it (Qt's listing would not show the file itself).
    QCOMPARE(std::distance(std::filesystem::directory_iterator(s8(dir)), std::filesystem::directory_iterator()), 1);
    FILE* f = std::fopen(raw.constData(), "rb");
    QVERIFY(f != nullptr);
    QByteArray after(1000, '\0');
    after.resize(qsizetype(std::fread(after.data(), 1, size_t(after.size()), f)));
    std::fclose(f);
    QCOMPARE(after, head);
    QCOMPARE(::unlink(raw.constData()), 0); // out of reach of the temporary folder's own clean-up

    // A name with a replacement character of its own is an ordinary name.
    const QString own = dir + "/\uFFFD.amp";
    writeFile(own, head);
    QCOMPARE(save(atStartup(), own), own);
    QCOMPARE(fileLines(own).size(), 15);
}

void TestDataFile::longNames_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("250 bytes") << 250;
    QTest::newRow("255 bytes, the longest a name may be") << 255;
}

void TestDataFile::longNames()
{
    QFETCH(int, length);
    const QString path = dir + "/" + QString(length - 4, 'a') + ".amp";
    const QByteArray head = QByteArray("a\r\nb\r\nc\r\nd\r\n") + kStartupDataLine + "\r\n";
    writeFile(path, head);
    QCOMPARE(save(atStartup(), path), path);
    QCOMPARE(fileLines(path).size(), 15);
    QCOMPARE(dirEntries(dir).size(), 1);
}

void TestDataFile::twoCopiesSavingKeepEveryRecord()
{
    const QString path = save(atStartup(), dir + "/shared.amp");
    QProcess first;
    QProcess second;
    first.start(AMP_SAVE_HELPER, {path, "300", "7.03"});
    second.start(AMP_SAVE_HELPER, {path, "300", "21.2"});
    QVERIFY(first.waitForFinished(120000) && second.waitForFinished(120000));
    QCOMPARE(QString(first.readAllStandardOutput()).trimmed(), "ok " + path);
    QCOMPARE(QString(second.readAllStandardOutput()).trimmed(), "ok " + path);
    const QStringList lines = fileLines(path);
    QCOMPARE(lines.size(), 7 + 601 * 10);
    QCOMPARE(lines.filter("F = 7.03MHz").size(), 300);
    QCOMPARE(lines.filter("F = 21.2MHz").size(), 300);
    QCOMPARE(dirEntries(dir), QStringList{"shared.amp"});
}

void TestDataFile::aSaveWaitsForTheLock_data()
{
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<int>("freeMs");
    QTest::addColumn<bool>("saved");
    // A copy saving in a loop frees the lock only for moments between its
    // saves; a save must find one of them rather than wait out its time.
    QTest::newRow("freed for moments") << 80 << 2 << true;
    QTest::newRow("held past the wait") << 4000 << 0 << false;
}

void TestDataFile::aSaveWaitsForTheLock()
{
    QFETCH(int, heldMs);
    QFETCH(int, freeMs);
    QFETCH(bool, saved);
    const QString path = save(atStartup(), dir + "/busy.amp");
    const QByteArray before = fileBytes(path);
    std::atomic<bool> done{false};
    std::atomic<bool> holding{false};
    std::thread other([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(6);
        while (!done && std::chrono::steady_clock::now() < end) {
            {
                const SaveLock lock(s8(path));
                holding = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(heldMs));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(freeMs));
        }
    });
    while (!holding)
        std::this_thread::yield();
    const QString error = errorOf([&] { save(atStartup(), path); });
    done = true;
    other.join();
    if (saved) {
        QCOMPARE(error, QStringLiteral("<no error>"));
        QCOMPARE(fileLines(path).size(), 7 + 2 * 10);
    } else {
        QCOMPARE(error, "FileLocked(" + path + ")");
        QCOMPARE(fileBytes(path), before);
    }
}

void TestDataFile::leftoversOfInterruptedSavesGo()
{
    const QString path = save(atStartup(), dir + "/keep.amp");
    const QString ours = QString::fromStdString(saveTemporaryName(s8(path)));
    // What interrupted saves leave: the finished file never renamed, the
    // unfinished one named after it, and one of the earlier versions' files.
    const QStringList leftovers{ours, ours + ".Ab12Cd", ".keep.amp.saving-4242-0"};
    // Files that only look alike, and another file's leftovers.
    const QString other = QString::fromStdString(saveTemporaryName(s8(dir + "/other.amp")));
    const QStringList kept{"keep.amp", "keep.amp.backup", "keep.amp~", ".keep.amp.saving-x", " keep.amp", other,
                           ours + ".toolong1"};
    for (const QString& name : leftovers + kept.mid(1))
        writeFile(dir + "/" + name, "partial");
    save(atStartup(), path);
    QStringList want = kept;
    want.sort();
    QCOMPARE(dirEntries(dir), want);

    // A save killed half way (a file size limit, the signal left at its default)
    // leaves nothing that the next save does not clear.
    QProcess killed;
    killed.start("sh", {"-c", QStringLiteral("ulimit -f 4 && exec '%1' '%2' 400 3.5").arg(AMP_SAVE_HELPER, path)});
    QVERIFY(killed.waitForFinished(120000));
    QVERIFY(killed.exitStatus() == QProcess::CrashExit || killed.exitCode() != 0);
    save(atStartup(), path);
    QCOMPARE(dirEntries(dir), want);
}

void TestDataFile::interruptedSaveKeepsOldFile()
{
    const QString path = save(atStartup(), dir + "/keep.amp");
    const QByteArray old = fileBytes(path);

    // A disk that fills up in the middle of writing, even for root: a file size
    // limit makes the write fail part of the way through.
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = static_cast<rlim_t>(old.size());
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    AmpSnapshot s = atStartup();
    s.values[indexOf(Field::Ua)] = 2500;
    const QString updateError = errorOf([&] { save(s, path); });
    const QString updateReason = reasonOf([&] { save(s, path); });
    small.rlim_cur = 0;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString newError = errorOf([&] { save(s, dir + "/other.amp"); });
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(updateError, "CannotCreate(" + path + ")");
    QCOMPARE(updateReason, QString::fromStdString(std::generic_category().message(EFBIG)));
    QCOMPARE(newError, "CannotCreate(" + dir + "/other.amp)");
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(dirEntries(dir), QStringList{"keep.amp"}); // no half-written or temporary files

    // With room on the disk again the same save goes through.
    save(s, path);
    QVERIFY(fileLines(path)[4].startsWith("2500  "));
}

void TestDataFile::mangledLinesNeverHalfLoad()
{
    const std::string good(kStartupDataLine.constData(), std::size_t(kStartupDataLine.size()));
    std::vector<std::pair<std::string, std::string>> cases; // name, line 5
    for (std::size_t n = 0; n <= good.size(); ++n)
        cases.emplace_back("truncated to " + std::to_string(n), good.substr(0, n));
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string nul = good;
        nul[i] = '\0';
        cases.emplace_back("NUL at " + std::to_string(i), nul);
        std::string letter = good;
        letter[i] = 'x';
        cases.emplace_back("x at " + std::to_string(i), letter);
    }
    for (std::size_t field = 0; field < kDataFieldCount; ++field) {
        std::string blank = good;
        blank.replace(kDataColumns[field], field + 1 < kDataFieldCount ? dataFieldRoom(field) : 2,
                      field + 1 < kDataFieldCount ? dataFieldRoom(field) : 2, ' ');
        cases.emplace_back("empty field " + std::to_string(field), blank);
    }
    cases.emplace_back("overlong", good.substr(0, 86) + std::string(3000000, '9'));
    QRandomGenerator random(20261211);
    for (int r = 0; r < 200; ++r) {
        std::string bytes(std::size_t(random.bounded(400)), '\0');
        for (char& c : bytes)
            c = static_cast<char>(random.bounded(256));
        cases.emplace_back("random " + std::to_string(r), bytes);
    }

    const QString path = dir + "/m.amp";
    int loaded = 0;
    for (const auto& [name, line] : cases) {
        QByteArray bytes("a\r\nb\r\nc\r\nd\r\n");
        bytes.append(line.data(), qsizetype(line.size()));
        writeFile(path, bytes + "\r\n");
        std::optional<AmpEntries> e;
        std::optional<AmpEntries> byLine;
        try {
            e = loadAmplifierData(s8(path));
        } catch (const AppError&) {
        }
        try {
            byLine = readDataLine(line);
        } catch (const AppError&) {
        }
        QVERIFY2(e.has_value() == byLine.has_value(), name.c_str());
        if (e) {
            ++loaded;
            // All of it: the same entries as line 5 read on its own, none left out.
            QVERIFY2(e->values == byLine->values && e->ra == byLine->ra && e->ra.size() == kRaReadLength,
                     name.c_str());
        }
        if (name.starts_with("truncated to "))
            QVERIFY2(e.has_value() == (line.size() > 86), name.c_str());
    }
    QVERIFY(loaded > 80);
}

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
