// The windows of every band and of other programs: File > Export Netlist from
// the main window, and the band table that follows the main window's entries.
#include "boxguard.h"

#include "analysis/netlist.h"
#include "ui/application.h"
#include "ui/datadialogs.h"
#include "ui/umain.h"

#include <QAction>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace anodyne;
using anodyne::ui::TMain;

class TestBandTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportNetlist();
    void exportNetlistFailure();

private:
    QAction* action(const char* name) { return main_->findChild<QAction*>(QString::fromLatin1(name)); }
    QStringList takeBoxes();

    std::unique_ptr<test::BoxGuard> guard_;
    std::unique_ptr<TMain> main_;
    QTemporaryDir dir_;
};

void TestBandTable::initTestCase()
{
    ui::prepareApplication();
    QVERIFY(dir_.isValid());
}

void TestBandTable::init()
{
    guard_ = std::make_unique<test::BoxGuard>();
    main_ = std::make_unique<TMain>();
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
}

void TestBandTable::cleanup()
{
    ui::setFileChooser({});
    main_.reset();
    const QStringList left = takeBoxes();
    const QStringList stray = guard_->strayDialogs;
    guard_.reset();
    QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
    QVERIFY2(stray.isEmpty(), "unexpected modal dialog");
}

QStringList TestBandTable::takeBoxes()
{
    QStringList out;
    for (const ui::BoxRequest& b : guard_->boxes)
        out << b.caption + " | " + b.text;
    guard_->boxes.clear();
    return out;
}

// The deck of the last whole design, also after a chart click has overwritten
// the match figures with those of a sweep frequency.
void TestBandTable::exportNetlist()
{
    int dialogs = 0;
    QString answer = dir_.filePath("design"); // typed without the suffix
    ui::setFileChooser([&](QFileDialog& d) {
        ++dialogs;
        [&] {
            QCOMPARE(d.objectName(), QStringLiteral("NetlistDialog"));
            QCOMPARE(d.acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(d.defaultSuffix(), QStringLiteral("cir"));
            QVERIFY(d.nameFilters().constFirst().contains("*.cir"));
        }();
        return answer + ".cir"; // the dialog adds the default suffix
    });

    QCOMPARE(action("MExportNetlist")->text(), QStringLiteral("Export Netlist..."));
    action("MExportNetlist")->trigger();
    QCOMPARE(dialogs, 0);
    QCOMPARE(takeBoxes(), QStringList{"Export Netlist | Click the schematic to design the amplifier first."});

    main_->Image1Click();
    const std::string deck = analysis::netlistDeck(main_->state());
    main_->Chart2Click();
    QVERIFY(analysis::netlistDeck(main_->state()) != deck);
    action("MExportNetlist")->trigger();
    QCOMPARE(dialogs, 1);
    QFile file(answer + ".cir");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), deck);
    QCOMPARE(takeBoxes(), QStringList());
}

void TestBandTable::exportNetlistFailure()
{
    const QString path = dir_.filePath("no such folder/design.cir");
    ui::setFileChooser([&](QFileDialog&) { return path; });
    main_->Image1Click();
    action("MExportNetlist")->trigger();
    const QStringList boxes = takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].endsWith("| Cannot create file " + path + "."), qPrintable(boxes[0]));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestBandTable)
#include "tst_bandtable.moc"
