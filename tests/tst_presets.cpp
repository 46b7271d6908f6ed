// Tube presets: the user's file read and written, names looked up, a preset
// applied to the entries, and every kind of damaged file reported, never thrown.
#include "datafile/tubepresets.h"

#include "design/entries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <string>

using namespace anodyne;

Q_DECLARE_METATYPE(anodyne::PresetFault)

namespace {

TubePreset preset(std::string name, long double Ua, long double Ia, long double S, long double Cin,
                  long double Cot, TubeKind tube)
{
    TubePreset p;
    p.name = std::move(name);
    p.Ua = Ua;
    p.Ia = Ia;
    p.S = S;
    p.Cin = Cin;
    p.Cot = Cot;
    p.tube = tube;
    return p;
}

bool same(const TubePreset& a, const TubePreset& b)
{
    return a.name == b.name && a.Ua == b.Ua && a.Ia == b.Ia && a.S == b.S && a.Cin == b.Cin && a.Cot == b.Cot
        && a.tube == b.tube && a.count == b.count && a.source == b.source;
}

const char* kGood = "[A]\nUa = 2000\nIa = 0.4\nS = 20\nCin = 20\nCot = 8\ntype = tetrode\n";

} // namespace

class TestPresets : public QObject {
    Q_OBJECT
private slots:
    // The saver writes no file the loader would refuse: a list that fills the file to
    // its largest size exactly is saved and read back whole; one byte more is refused
    // and the file stays byte for byte as it was.
    void fileAtTheSizeLimit()
    {
        QTemporaryDir dir;
        const std::string path = QFile::encodeName(dir.filePath(QStringLiteral("tubes.ini"))).toStdString();
        std::vector<TubePreset> list;
        for (int i = 0; i < 60; ++i) {
            list.push_back(preset("Tube " + std::to_string(i), 2000, 0.4, 20, 20, 8, TubeKind::Tetrode));
            list.back().source = std::string(4000, 'x');
        }
        const std::size_t without = formatUserPresets(list).size();
        QVERIFY(without < kMaxPresetFileSize);
        list.back().source += std::string(kMaxPresetFileSize - without, 'y');
        QCOMPARE(formatUserPresets(list).size(), kMaxPresetFileSize);
        QVERIFY(saveUserPresets(path, list));
        const LoadedPresets back = loadUserPresets(path);
        QCOMPARE(back.fault, PresetFault::None);
        QCOMPARE(back.presets.size(), list.size());
        QVERIFY(same(back.presets.back(), list.back()));

        QFile file(QFile::decodeName(path.c_str()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        list.push_back(preset("One more", 1000, 1, 10, 10, 10, TubeKind::Triode));
        QVERIFY(!saveUserPresets(path, list));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(loadUserPresets(path).presets.size(), list.size() - 1);
    }

    // Saved, renamed, deleted: each step is what the file gives back, with
    // non-ASCII names, awkward binary fractions, an optional count and source.
    void fileRoundTrip()
    {
        QTemporaryDir dir;
        const std::string path = QFile::encodeName(dir.filePath(QStringLiteral("tubes.ini"))).toStdString();
        QCOMPARE(loadUserPresets(path).fault, PresetFault::None); // no file yet: no fault, no presets
        QVERIFY(loadUserPresets(path).presets.empty());

        std::vector<TubePreset> list{preset("ГУ-74Б", 1500, 0.333, 33.3, 35.1, 10.7, TubeKind::Tetrode),
                                     preset("Röhre 2", 3000, 0.1, 0.1, 0.1, 1000, TubeKind::Triode),
                                     preset("Unset type", 50, 20, 500, 1000, 0.1, TubeKind::Unset)};
        list[1].count = 4;
        list[1].source = "a handbook, table 3 = x";
        saveUserPresets(path, list);
        LoadedPresets back = loadUserPresets(path);
        QCOMPARE(back.fault, PresetFault::None);
        QCOMPARE(back.presets.size(), list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            QVERIFY2(same(back.presets[i], list[i]), list[i].name.c_str());

        back.presets[0].name = "GU-74B renamed";
        saveUserPresets(path, back.presets);
        LoadedPresets renamed = loadUserPresets(path);
        QVERIFY(!findTubePreset("ГУ-74Б", renamed.presets));
        QVERIFY(same(*findTubePreset("gu-74b RENAMED", renamed.presets), back.presets[0]));

        renamed.presets.erase(renamed.presets.begin() + 1);
        saveUserPresets(path, renamed.presets);
        const LoadedPresets deleted = loadUserPresets(path);
        QCOMPARE(deleted.presets.size(), std::size_t{2});
        QVERIFY(!findTubePreset("röhre 2", deleted.presets));

        // Applied, the preset sets exactly its fields; the strays and the rest stay.
        DesignEntries entries;
        entries.Cip = 7;
        entries.Cop = 44;
        entries.Fr = 3.65L;
        const EntrySet set = applyTubePreset(deleted.presets[0], entries);
        QCOMPARE(entries.Ua, 1500.0L);
        QCOMPARE(entries.S, 33.3L);
        QCOMPARE(entries.Cot, 10.7L);
        QCOMPARE(entries.tube, TubeKind::Tetrode);
        QCOMPARE(entries.Eff, 0.55L);
        QCOMPARE(entries.Cip, 7.0L);
        QCOMPARE(entries.Cop, 44.0L);
        QCOMPARE(entries.Fr, 3.65L);
        for (const Entry e : {Entry::Ua, Entry::Ia, Entry::S, Entry::Cin, Entry::Cot, Entry::Tube, Entry::Eff})
            QVERIFY(set.has(e));
        for (const Entry e : {Entry::Cip, Entry::Cop, Entry::Tq, Entry::Fr, Entry::Ra, Entry::Qol})
            QVERIFY(!set.has(e));
    }

    void whatAPresetSets_data()
    {
        QTest::addColumn<int>("tube");
        QTest::addColumn<bool>("withCount");
        QTest::addColumn<bool>("setsType");
        QTest::newRow("triode, no count") << int(TubeKind::Triode) << false << true;
        QTest::newRow("tetrode with count") << int(TubeKind::Tetrode) << true << true;
        QTest::newRow("no type") << int(TubeKind::Unset) << true << false;
    }
    void whatAPresetSets()
    {
        QFETCH(int, tube);
        QFETCH(bool, withCount);
        QFETCH(bool, setsType);
        TubePreset p = preset("x", 1234, 1.2346L, 12.34L, 5.56L, 6.66L, TubeKind(tube));
        if (withCount)
            p.count = 3;
        DesignEntries e;
        e.tube = TubeKind::Unset;
        e.Eff = 0.7L;
        e.separator = ',';
        const EntrySet set = applyTubePreset(p, e);
        QCOMPARE(set.has(Entry::Tube), setsType);
        QCOMPARE(set.has(Entry::Eff), setsType);
        QCOMPARE(set.has(Entry::Tq), withCount);
        QCOMPARE(e.tube, setsType ? TubeKind(tube) : TubeKind::Unset);
        QCOMPARE(e.Eff, setsType ? tubeRules(TubeKind(tube)).efficiency : 0.7L);
        QCOMPARE(e.Tq, withCount ? 3.0L : startup::Tq);
        // As the fields show them: Ia with 3 decimals, S, Cin and Cot with one.
        QCOMPARE(e.Ia, 1.235L);
        QCOMPARE(e.S, 12.3L);
        QCOMPARE(e.Cin, 5.6L);
        QCOMPARE(e.Cot, 6.7L);
    }

    void names_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("ASCII case") << "GU-74b" << "gu-74B" << true;
        QTest::newRow("Cyrillic case") << "ГУ-81М" << "гу-81м" << true;
        QTest::newRow("Ё and ё") << "Ёлка" << "ёЛКА" << true;
        QTest::newRow("umlaut case") << "RÖHRE" << "röhre" << true;
        QTest::newRow("outer blanks") << "  A " << "a" << true;
        QTest::newRow("different") << "3-500Z" << "3-500ZG" << false;
        QTest::newRow("Latin C vs Cyrillic С") << "C" << "С" << false;
    }
    void names()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(samePresetName(a.toStdString(), b.toStdString()), same);
        std::vector<TubePreset> list{preset(a.trimmed().toStdString(), 1000, 1, 1, 1, 1, TubeKind::Triode)};
        QCOMPARE(findTubePreset(b.toStdString(), list).has_value(), same);
    }

    void validNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << QByteArray("4CX250B") << true;
        QTest::newRow("Cyrillic") << QByteArray("ГУ-43Б") << true;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("outer blank") << QByteArray(" A") << false;
        QTest::newRow("bracket") << QByteArray("a]b") << false;
        QTest::newRow("tab") << QByteArray("a\tb") << false;
        QTest::newRow("64 letters") << QByteArray(64, 'x') << true;
        QTest::newRow("65 letters") << QByteArray(65, 'x') << false;
        QTest::newRow("64 Cyrillic letters") << QString(64, QChar(0x0416)).toUtf8() << true;
        QTest::newRow("broken UTF-8") << QByteArray("a\xC3") << false;
    }
    void validNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, valid);
        QCOMPARE(validPresetName(name.toStdString()), valid);
    }

    void damaged_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<PresetFault>("fault");
        QTest::addColumn<int>("line");
        const QByteArray good(kGood);
        QTest::newRow("good, with comments and CRLF")
            << QByteArray("\xEF\xBB\xBF# mine\r\n; too\r\n").append(good).replace("\n", "\r\n") << PresetFault::None << 0;
        QTest::newRow("value before any section") << QByteArray("Ua = 1000\n") << PresetFault::BadLine << 1;
        QTest::newRow("no equals sign") << QByteArray(good).append("Cop 5\n") << PresetFault::BadLine << 8;
        QTest::newRow("unclosed section") << QByteArray("[A\n") << PresetFault::BadLine << 1;
        QTest::newRow("unknown key Cip") << QByteArray(good).append("Cip = 5\n") << PresetFault::UnknownKey << 8;
        QTest::newRow("key twice") << QByteArray(good).append("Ua = 5\n") << PresetFault::UnknownKey << 8;
        QTest::newRow("not a number") << QByteArray(good).replace("Ia = 0.4", "Ia = 0,4") << PresetFault::BadValue << 3;
        QTest::newRow("nan") << QByteArray(good).replace("S = 20", "S = nan") << PresetFault::BadValue << 4;
        QTest::newRow("bad type") << QByteArray(good).replace("tetrode", "pentode") << PresetFault::BadValue << 7;
        QTest::newRow("fractional count") << QByteArray(good).append("count = 1.5\n") << PresetFault::BadValue << 8;
        QTest::newRow("Ua above range") << QByteArray(good).replace("2000", "10001") << PresetFault::OutOfRange << 2;
        QTest::newRow("Cin below range") << QByteArray(good).replace("Cin = 20", "Cin = 0")
                                        << PresetFault::OutOfRange << 5;
        QTest::newRow("negative Ia") << QByteArray(good).replace("0.4", "-0.4") << PresetFault::OutOfRange << 3;
        QTest::newRow("huge exponent") << QByteArray(good).replace("Cot = 8", "Cot = 1e99999")
                                      << PresetFault::OutOfRange << 6;
        QTest::newRow("count 13") << QByteArray(good).append("count = 13\n") << PresetFault::OutOfRange << 8;
        QTest::newRow("missing Cot") << QByteArray(good).replace("Cot = 8\n", "").append("[B]\n")
                                    << PresetFault::MissingValue << 1;
        QTest::newRow("empty name") << QByteArray("[  ]\n") << PresetFault::BadName << 1;
        QTest::newRow("same name, other case") << QByteArray(good).append(QByteArray(good).replace("[A]", "[a]"))
                                              << PresetFault::DuplicateName << 8;
        QTest::newRow("NUL byte") << QByteArray(good).append(QByteArray("[B\0]\n", 5)) << PresetFault::NotText << 8;
        QTest::newRow("invalid UTF-8") << QByteArray(good).replace("[A]", "[A\xFF]") << PresetFault::NotText << 1;
        QByteArray binary(4096, '\0');
        for (int i = 0; i < binary.size(); ++i)
            binary[i] = char((i * 37 + 11) & 0xFF);
        QTest::newRow("binary bytes") << binary << PresetFault::NotText << 1;
        QTest::newRow("huge file") << QByteArray(good).append(QByteArray(int(kMaxPresetFileSize), '#'))
                                  << PresetFault::TooLarge << 0;
    }
    void damaged()
    {
        QFETCH(QByteArray, text);
        QFETCH(PresetFault, fault);
        QFETCH(int, line);
        LoadedPresets parsed;
        try {
            parsed = parseUserPresets(std::string_view(text.constData(), std::size_t(text.size())));
        } catch (...) {
            QFAIL("parsing threw");
        }
        QCOMPARE(parsed.fault, fault);
        QCOMPARE(parsed.line, line);
        QCOMPARE(parsed.presets.empty(), fault != PresetFault::None);

        // Through the file, too: the same answer, and nothing thrown.
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("tubes.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        const LoadedPresets loaded = loadUserPresets(QFile::encodeName(f.fileName()).toStdString());
        QCOMPARE(loaded.fault, fault);
        QCOMPARE(loaded.line, line);
    }

    void unreadable()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("tubes.ini"))); // a folder where the file should be
        const LoadedPresets loaded = loadUserPresets(QFile::encodeName(dir.filePath("tubes.ini")).toStdString());
        QCOMPARE(loaded.fault, PresetFault::Unreadable);
        QVERIFY(loaded.presets.empty());
    }

    // Every built-in tube cites its source, and its figures are in range.
    void builtIns()
    {
        const std::vector<TubePreset> builtIn = builtInTubePresets();
        for (const TubePreset& p : builtIn) {
            QVERIFY2(!p.source.empty(), p.name.c_str());
            QVERIFY(validPresetName(p.name));
            QCOMPARE(parseUserPresets(formatUserPresets({p})).fault, PresetFault::None);
        }
    }
};

QTEST_GUILESS_MAIN(TestPresets)
#include "tst_presets.moc"
