// Everyday use of the main window: clicks on results, the keyboard alone, menus
// and their shortcuts, tooltips, the recent files, out-of-date results, a dark
// desktop palette and a screen smaller than the window (this test runs on a
// 1024 x 600 netbook screen).
#include "isolatedsettings.h"
#include "boxguard.h"
#include "windowcontrols.h"

#include "ui/common/application.h"
#include "ui/common/datadialogs.h"
#include "ui/common/recentfiles.h"
#include "ui/common/settingsnotice.h"
#include "ui/common/spinfield.h"
#include "ui/common/windowfit.h"
#include "ui/info/aboutwindow.h"
#include "ui/info/helpwindow.h"
#include "ui/main/mainwindow.h"
#include "ui/main/resultlabel.h"
#include "ui/main/swrchart.h"
#include "ui/main/tooltips.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>

#include <memory>

using namespace anodyne;
using anodyne::test::controlNamed;
using anodyne::test::controlsOf;
using anodyne::ui::Control;
using anodyne::ui::MainWindow;

namespace {

// Contrast of two colours as the web's accessibility rules measure it (1 to 21).
double contrast(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

QPalette darkDesktop()
{
    QPalette p(QColor(0xE0, 0xE0, 0xE0), QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    p.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::HighlightedText, QColor(0x20, 0x20, 0x20));
    return p;
}

} // namespace

class TestUsability : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clickOnResultCalculates_data();
    void clickOnResultCalculates();
    void clickTargetsShowThemselves();
    void keyboardAloneCalculatesAndSweeps_data();
    void keyboardAloneCalculatesAndSweeps();
    void designMenu();
    void entryToolTips_data();
    void entryToolTips();
    void everyEntryHasToolTip();
    void recentFilesList();
    void dialogsAndRecentEndToEnd();
    void startupNamesCorrectedSettingsOnce_data();
    void startupNamesCorrectedSettingsOnce();
    void unwritableSettingsSaidOnce();
    void stoppedPassGreysUnreachedResults();
    void curveGreysWhenDesignChanges_data();
    void curveGreysWhenDesignChanges();
    void darkDesktopStaysReadable();
    void axisTextsApart_data();
    void axisTextsApart();
    void fitWindowFrame_data();
    void fitWindowFrame();
    void otherWindowsFitTheScreen_data();
    void otherWindowsFitTheScreen();
    void smallScreenScrolls();

private:
    QString text(const QString& control) const { return controls_.text(controlNamed(control)); }
    template <class T>
    T* find(const QString& name) { return main_->findChild<T*>(name); }
    void clearBoxes() { guard_->boxes.clear(); }

    test::IsolatedSettings settings_;
    std::unique_ptr<anodyne::test::BoxGuard> guard_;
    std::unique_ptr<MainWindow> main_;
    ui::ControlWidgets controls_;
};

void TestUsability::initTestCase()
{
    QVERIFY(settings_.isValid());
    // A dark desktop's palette, there before the program sets its own.
    QApplication::setPalette(darkDesktop());
    ui::prepareApplication();
}

void TestUsability::init()
{
    guard_ = std::make_unique<anodyne::test::BoxGuard>();
    main_ = std::make_unique<MainWindow>();
    controls_ = controlsOf(*main_);
    main_->show();
    QApplication::setActiveWindow(main_.get());
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
}

void TestUsability::cleanup()
{
    main_.reset();
    QLocale::setDefault(QLocale(QLocale::C));
    ui::setFileChooser({});
    for (const auto& b : guard_->boxes)
        qWarning("box left unchecked: %s", qPrintable(b.text));
    const bool noBoxes = guard_->boxes.empty();
    guard_.reset();
    QVERIFY2(noBoxes, "unexpected message box");
}

// Values a hand-edited settings file holds out of range: one box at start-up names
// each key, what was stored and what it is now, in the user's notation; the next
// start-up finds nothing to say.
void TestUsability::startupNamesCorrectedSettingsOnce_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("diameterNow");
    QTest::newRow("decimal point") << "en_US" << "0.05";
    QTest::newRow("decimal comma") << "de_DE" << "0,05";
}

void TestUsability::startupNamesCorrectedSettingsOnce()
{
    QFETCH(QString, locale);
    QFETCH(QString, diameterNow);
    QLocale::setDefault(QLocale(locale));
    settings_.clear();
    QVERIFY(QDir().mkpath(QFileInfo(settings::fileName()).absolutePath()));
    QFile file(settings::fileName());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[tank]\nloadSwr=10.0001\nmainCoil/diameterMm=0.01\n[ui]\nlanguage=fr\n"
               "[bands]\n14/mhz=14.2\n");
    file.close();
    clearBoxes();
    ui::correctSettingsAtStartup();
    QCOMPARE(guard_->boxes.size(), std::size_t{1});
    const QString said = guard_->boxes[0].text;
    QCOMPARE(said.count('\n'), 3); // the intro and one line each; the frequency in range is not named
    QVERIFY2(said.contains("tank/loadSwr: \"10.0001\" is now 10"), qPrintable(said));
    QVERIFY2(said.contains("tank/mainCoil/diameterMm: \"0.01\" is now " + diameterNow), qPrintable(said));
    QVERIFY2(said.contains("ui/language: \"fr\" cannot be used; the default is used"), qPrintable(said));
    QCOMPARE(guard_->boxes[0].caption, QStringLiteral("Settings"));
    clearBoxes();
    ui::correctSettingsAtStartup();
    QVERIFY(guard_->boxes.empty());
}

// A settings file that cannot be written (here a folder in its place): the first
// change says so in one box, after the action; the next changes say nothing.
void TestUsability::unwritableSettingsSaidOnce()
{
    QTemporaryDir blocked;
    QVERIFY(blocked.isValid());
    test::IsolatedSettings::point(blocked.path());
    QVERIFY(QDir().mkpath(settings::fileName()));
    ui::watchSettingsWrites();
    clearBoxes();
    ui::rememberDataFile(QStringLiteral("/data/a.amp"));
    ui::rememberDataFile(QStringLiteral("/data/b.amp"));
    QVERIFY(guard_->boxes.empty()); // not inside the action
    QTRY_COMPARE(guard_->boxes.size(), std::size_t{1});
    QVERIFY(guard_->boxes[0].text.contains(settings::fileName()));
    QCOMPARE(ui::recentDataFiles().size(), 2); // remembered for this run
    ui::rememberDataFile(QStringLiteral("/data/c.amp"));
    QTest::qWait(20);
    QCOMPARE(guard_->boxes.size(), std::size_t{1});
    clearBoxes();
    settings::setWriteFailureHandler({});
    test::IsolatedSettings::point(settings_.folder());
}

// Labels over the picture, with and without their own white background.
void TestUsability::clickOnResultCalculates_data()
{
    QTest::addColumn<QString>("label");
    for (const char* name : {"UaLabel", "PaoLabel", "RexLabel", "LiLabel", "Co2Label", "RaLabel"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestUsability::clickOnResultCalculates()
{
    QFETCH(QString, label);
    auto* l = find<QLabel>(label);
    QVERIFY(l != nullptr);
    main_->findChild<QScrollArea*>()->ensureWidgetVisible(l);
    QSignalSpy passes(main_.get(), &MainWindow::designPassed);
    // Through the window, which finds the control under the pointer.
    QTest::mouseClick(main_->windowHandle(), Qt::LeftButton, {}, l->mapTo(main_.get(), l->rect().center()));
    QCOMPARE(passes.count(), 1);
    QCOMPARE(text("UaLabel"), QStringLiteral("1050V"));
}

void TestUsability::clickTargetsShowThemselves()
{
    auto* picture = find<QWidget>("Image1");
    QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(picture->toolTip(), QStringLiteral("Click to calculate"));
    for (ui::SwrChart* chart : {main_->inputChart(), main_->outputChart()}) {
        QCOMPARE(chart->viewport()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(chart->viewport()->toolTip(), QStringLiteral("Click to sweep"));
    }
    // The limit fields on the charts keep their own cursor.
    QCOMPARE(find<QWidget>("ILFSpinEdit")->cursor().shape(), Qt::ArrowCursor);
}

// From the field being typed in: the pass reads the typed text, the sweeps follow.
void TestUsability::keyboardAloneCalculatesAndSweeps_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F9") << int(Qt::Key_F9) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+keypad Enter") << int(Qt::Key_Enter) << int(Qt::ControlModifier | Qt::KeypadModifier);
}

void TestUsability::keyboardAloneCalculatesAndSweeps()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto* ua = find<ui::SpinField>("UaSpinEdit");
    ua->setFocus();
    QTRY_VERIFY(ua->hasFocus());
    ua->selectAll();
    QTest::keyClicks(ua, QStringLiteral("1500"));
    QTest::keyClick(ua, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(text("UaLabel"), QStringLiteral("1500V"));
    QVERIFY(ua->hasFocus());

    // From a text edit as well.
    auto* rex = find<QLineEdit>("RexEdit");
    rex->setFocus();
    QTRY_VERIFY(rex->hasFocus());
    QTest::keyClick(rex, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(text("RexEdit"), QStringLiteral("50"));

    QVERIFY(main_->inputChart()->points().isEmpty());
    QTest::keyClick(rex, Qt::Key_F7);
    QCOMPARE(main_->inputChart()->points().size(), 21);
    QVERIFY(main_->outputChart()->points().isEmpty());
    QTest::keyClick(rex, Qt::Key_F8);
    QCOMPARE(main_->outputChart()->points().size(), 21);
}

void TestUsability::designMenu()
{
    QStringList titles;
    for (QAction* a : main_->menuBar()->actions())
        titles << a->text();
    QCOMPARE(titles, (QStringList{"&File", "&Design", "&Tube", "&Help"}));
    const struct {
        const char* name;
        const char* text;
        QKeySequence key;
    } items[] = {{"MCalculate", "&Calculate", QKeySequence(Qt::Key_F9)},
                 {"MSweepInput", "Sweep &Input SWR", QKeySequence(Qt::Key_F7)},
                 {"MSweepOutput", "Sweep &Output SWR", QKeySequence(Qt::Key_F8)}};
    auto* menu = find<QMenu>("MDesign");
    QVERIFY(menu != nullptr);
    for (const auto& item : items) {
        auto* a = find<QAction>(item.name);
        QVERIFY2(a != nullptr, item.name);
        QVERIFY(menu->actions().contains(a));
        QCOMPARE(a->text(), QString::fromLatin1(item.text));
        QCOMPARE(a->shortcut(), item.key);
    }
    find<QAction>("MCalculate")->trigger();
    QCOMPARE(text("UaLabel"), QStringLiteral("1050V"));
}

void TestUsability::entryToolTips_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    QTest::newRow("transconductance") << "." << "SSpinEdit" << "Transconductance of one tube (mA/V): 0.1 to 500.0";
    QTest::newRow("output capacitance")
        << "." << "CotSpinEdit" << "Tube output capacitance, plate to grid, of one tube (pF): 0.1 to 1000.0";
    QTest::newRow("range with comma") << "," << "IaSpinEdit" << "Plate DC current of one tube (A): 0,010 to 20,000";
    QTest::newRow("whole-number field") << "," << "TqSpinEdit" << "Number of tubes in parallel: 1 to 12";
    QTest::newRow("text edit, no range") << "." << "RexEdit" << "Output impedance of the exciter that drives the cathode (Ohm)";
    QTest::newRow("input W5FD")
        << "." << "InW5FDButton" << "W5FD: splits the loaded Q between the exciter section and the cathode section, Q1 + Q2 = Q";
    QTest::newRow("output W5FD")
        << "." << "OuW5FDButton" << "W5FD: splits the loaded Q between the plate section and the load section, Q1 + Q2 = Q";
    QTest::newRow("result label, none") << "." << "UaLabel" << "";
}

void TestUsability::entryToolTips()
{
    QFETCH(QString, separator);
    QFETCH(QString, name);
    QFETCH(QString, tip);
    QLocale::setDefault(separator == "," ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::C));
    QCOMPARE(ui::entryToolTip(controlNamed(name)), tip);
}

void TestUsability::everyEntryHasToolTip()
{
    QStringList missing;
    for (auto* f : main_->findChildren<ui::SpinField*>())
        if (f->toolTip().isEmpty())
            missing << f->objectName();
    for (auto* e : main_->client()->findChildren<QLineEdit*>())
        if (qobject_cast<QAbstractSpinBox*>(e->parent()) == nullptr
            && qobject_cast<QComboBox*>(e->parent()) == nullptr && e->toolTip().isEmpty())
            missing << e->objectName();
    for (auto* b : main_->findChildren<QRadioButton*>())
        if (b->toolTip().isEmpty())
            missing << b->objectName();
    QCOMPARE(missing, QStringList());
    QCOMPARE(find<QWidget>("SSpinEdit")->toolTip(), ui::entryToolTip(Control::SSpinEdit));
}

void TestUsability::recentFilesList()
{
    settings_.clear();
    for (int i = 1; i <= 9; ++i)
        ui::rememberDataFile(QStringLiteral("/data/f%1.amp").arg(i));
    ui::rememberDataFile(QStringLiteral("/data/f4.amp")); // again: moves up, not twice
    const QStringList expected{"/data/f4.amp", "/data/f9.amp", "/data/f8.amp", "/data/f7.amp",
                               "/data/f6.amp", "/data/f5.amp", "/data/f3.amp", "/data/f2.amp"};
    QCOMPARE(ui::recentDataFiles(), expected);
    ui::forgetDataFile(QStringLiteral("/data/f9.amp"));
    QCOMPARE(ui::recentDataFiles().size(), 7);
    QVERIFY(!ui::recentDataFiles().contains("/data/f9.amp"));
}

// Save, then the next dialog opens in that folder; the saved file heads File >
// Open Recent, and its entry loads it.
void TestUsability::dialogsAndRecentEndToEnd()
{
    settings_.clear();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir(dir.path()).mkdir("sub");

    QStringList folders;
    QString answer = dir.filePath("sub/tube.amp");
    ui::setFileChooser([&](QFileDialog& d) {
        folders << QDir(d.directory()).absolutePath();
        return answer;
    });
    auto* recent = find<QMenu>("MRecent");
    QVERIFY(recent != nullptr);
    find<QMenu>("MFile")->aboutToShow();
    QVERIFY(!recent->isEnabled());

    controls_.setText(Control::UaSpinEdit, QStringLiteral("2500"));
    find<QAction>("MSave")->trigger();
    const QString written = QDir::cleanPath(dir.filePath("sub/tube.amp")); // a new file goes where it was chosen
    QVERIFY(QFile::exists(written));
    QCOMPARE(ui::recentDataFiles(), QStringList{written});

    answer.clear(); // the next dialog opens where the last one was left, and is cancelled
    find<QAction>("MOpen")->trigger();
    QCOMPARE(folders.last(), QDir(dir.filePath("sub")).absolutePath());

    controls_.setText(Control::UaSpinEdit, QStringLiteral("100"));
    find<QMenu>("MFile")->aboutToShow();
    QVERIFY(recent->isEnabled());
    QCOMPARE(recent->actions().size(), 1);
    QVERIFY(recent->actions().front()->text().startsWith("&1 "));
    recent->actions().front()->trigger();
    QCOMPARE(text("UaSpinEdit"), QStringLiteral("2500"));

    // A recent file that is gone is reported and leaves the list.
    QVERIFY(QFile::remove(written));
    find<QMenu>("MFile")->aboutToShow();
    recent->actions().front()->trigger();
    QCOMPARE(guard_->boxes.size(), size_t(1));
    clearBoxes();
    QVERIFY(ui::recentDataFiles().isEmpty());
}

void TestUsability::stoppedPassGreysUnreachedResults()
{
    QTest::mouseClick(find<QWidget>("Image1"), Qt::LeftButton, {}, QPoint(300, 200));
    const QString lo = text("LoLabel");
    for (auto* l : main_->findChildren<ui::ResultLabel*>())
        QVERIFY2(!l->isStale(), qPrintable(l->objectName()));

    // A cathode capacitance too large for the input network: the pass stops there.
    controls_.setText(Control::CinSpinEdit, QStringLiteral("1000.0"));
    QSignalSpy passes(main_.get(), &MainWindow::designPassed);
    QTest::mouseClick(find<QWidget>("Image1"), Qt::LeftButton, {}, QPoint(300, 200));
    QCOMPARE(passes.count(), 1);
    const auto stopped = passes.front().front().value<DesignResult>();
    QVERIFY(!stopped.complete());
    QCOMPARE(stopped.end, PassEnd::QStep); // its loaded Q raised a step
    QCOMPARE(stopped.side, Side::Input);
    QCOMPARE(guard_->boxes.size(), size_t(1));
    clearBoxes();

    auto* loLabel = find<ui::ResultLabel>("LoLabel");
    QCOMPARE(loLabel->text(), lo); // the old text stays, greyed
    QVERIFY(loLabel->isStale());
    QCOMPARE(loLabel->palette().color(QPalette::WindowText), QColor(Qt::gray));
    for (const char* reached : {"UaLabel", "CiLabel", "Ci2Label"})
        QVERIFY2(!find<ui::ResultLabel>(reached)->isStale(), reached);
    for (const char* unit : {"Label20", "Label21", "OhmLabel"}) // captions, never results
        QVERIFY2(!find<ui::ResultLabel>(unit)->isStale(), unit);

    controls_.setText(Control::CinSpinEdit, QStringLiteral("10.0"));
    QTest::mouseClick(find<QWidget>("Image1"), Qt::LeftButton, {}, QPoint(300, 200));
    QVERIFY(!loLabel->isStale());
    QCOMPARE(loLabel->palette().color(QPalette::WindowText), QColor(Qt::darkBlue));
}

// Each curve greys when a pass changes its own network, and only then.
void TestUsability::curveGreysWhenDesignChanges_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("inputStale");
    QTest::addColumn<bool>("outputStale");
    QTest::newRow("the same design again") << "UaSpinEdit" << "1050" << false << false;
    QTest::newRow("input loaded Q") << "QilSpinEdit" << "4.0" << true << false;
    QTest::newRow("output loaded Q") << "QolSpinEdit" << "15.0" << false << true;
    QTest::newRow("frequency") << "FrSpinEdit" << "7.050" << true << true;
}

void TestUsability::curveGreysWhenDesignChanges()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, inputStale);
    QFETCH(bool, outputStale);
    ui::SwrChart* c1 = main_->inputChart();
    ui::SwrChart* c2 = main_->outputChart();
    auto* calculate = find<QAction>("MCalculate");
    calculate->trigger();
    QVERIFY(!c1->isStale()); // never swept: nothing to grey
    find<QAction>("MSweepInput")->trigger();
    find<QAction>("MSweepOutput")->trigger();

    controls_.setText(controlNamed(field), value);
    calculate->trigger();
    QCOMPARE(c1->isStale(), inputStale);
    QCOMPARE(c2->isStale(), outputStale);
    const QColor grey(Qt::gray);
    const QColor navy(Qt::darkBlue);
    QCOMPARE(c1->series()->pen().color(), inputStale ? grey : navy);
    QCOMPARE(c2->series()->pen().color(), outputStale ? grey : navy);

    find<QAction>("MSweepInput")->trigger();
    find<QAction>("MSweepOutput")->trigger();
    QVERIFY(!c1->isStale());
    QVERIFY(!c2->isStale());
    QCOMPARE(c1->series()->pen().color(), navy);
}

// The desktop's palette was dark when the program started (initTestCase).
void TestUsability::darkDesktopStaysReadable()
{
    ui::AboutWindow& about = *main_->aboutWindow();
    ui::HelpWindow& help = *main_->helpWindow();
    about.showWindow();
    help.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    struct Pair {
        const char* where;
        QColor text;
        QColor ground;
    };
    auto* note = about.findChild<QLabel*>("Label2");
    auto* close = help.findChild<QPushButton*>("Button1");
    QVERIFY(note != nullptr && close != nullptr);
    const Pair pairs[] = {
        {"About note", note->palette().color(QPalette::WindowText), about.palette().color(QPalette::Window)},
        {"Help Close", close->palette().color(QPalette::ButtonText), close->palette().color(QPalette::Button)},
        {"main caption", main_->client()->palette().color(QPalette::WindowText),
         main_->client()->palette().color(QPalette::Window)},
        {"entry", find<QLineEdit>("RexEdit")->palette().color(QPalette::Text),
         find<QLineEdit>("RexEdit")->palette().color(QPalette::Base)},
    };
    for (const Pair& p : pairs)
        QVERIFY2(contrast(p.text, p.ground) >= 4.5, p.where);
    // What the user sees: the Close button's face is light.
    const QImage shot = close->grab().toImage();
    QVERIFY(QColor(shot.pixel(4, shot.height() / 2)).lightness() > 180);
}

// The SWR labels and the frequency labels keep clear of each other, at the origin
// above all, so that "1.00" and "0.0" never run together. Each axis's labels are
// drawn alone (the other's made transparent, which keeps the layout) and their ink
// compared pixel by pixel.
void TestUsability::axisTextsApart_data()
{
    QTest::addColumn<QString>("chart");
    QTest::newRow("input") << "Chart1";
    QTest::newRow("output") << "Chart2";
}

void TestUsability::axisTextsApart()
{
    QFETCH(QString, chart);
    auto* c = find<ui::SwrChart>(chart);
    QValueAxis* axes[] = {c->swrAxis(), c->frequencyAxis()};
    const QBrush brushes[] = {axes[0]->labelsBrush(), axes[1]->labelsBrush()};
    auto render = [&](bool swr, bool frequency) {
        axes[0]->setLabelsBrush(swr ? brushes[0] : QBrush(Qt::transparent));
        axes[1]->setLabelsBrush(frequency ? brushes[1] : QBrush(Qt::transparent));
        QApplication::processEvents();
        return c->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage none = render(false, false);
    const QImage swrOnly = render(true, false);
    const QImage frequencyOnly = render(false, true);
    render(true, true);
    auto ink = [&none](const QImage& img) {
        QList<QPoint> points;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != none.pixel(x, y))
                    points << QPoint(x, y);
        return points;
    };
    const QList<QPoint> swrInk = ink(swrOnly);
    const QList<QPoint> frequencyInk = ink(frequencyOnly);
    QVERIFY(!swrInk.isEmpty());
    QVERIFY(!frequencyInk.isEmpty());
    int nearest = std::numeric_limits<int>::max();
    for (const QPoint& a : swrInk)
        for (const QPoint& b : frequencyInk)
            nearest = std::min(nearest, std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())));
    QVERIFY2(nearest >= 3, qPrintable(QStringLiteral("labels %1 px apart").arg(nearest)));
}

void TestUsability::fitWindowFrame_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    const QRect wanted(356, 51, 796, 759);
    Q_UNUSED(wanted);
    QTest::newRow("desktop: its own place") << QRect(0, 0, 1280, 1024) << QRect(356, 51, 796, 759);
    QTest::newRow("laptop, panel below") << QRect(0, 0, 1366, 736) << QRect(356, 0, 796 + 17, 736);
    QTest::newRow("laptop, panel above") << QRect(0, 32, 1366, 736) << QRect(356, 32, 796 + 17, 736);
    QTest::newRow("netbook") << QRect(0, 0, 1024, 600) << QRect(1024 - 813, 0, 813, 600);
    QTest::newRow("second screen right") << QRect(1920, 0, 1280, 1024) << QRect(1920, 51, 796, 759);
    QTest::newRow("narrow and low") << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480);
    QTest::newRow("wide but low, fits when moved up") << QRect(0, 0, 1600, 800) << QRect(356, 41, 796, 759);
}

void TestUsability::fitWindowFrame()
{
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(ui::fitWindowFrame(QRect(356, 51, 796, 759), available, 17), expected);
}

void TestUsability::otherWindowsFitTheScreen_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("ownSize");
    QTest::newRow("design sheet, taller than the screen") << "MSheet" << "SheetWindow" << QSize(780, 940);
    QTest::newRow("band table, wider than the screen") << "MBandTable" << "BandTable" << QSize(1380, 440);
}

// On the netbook's screen the sheet and the band table are cut down to its free
// area and lie wholly in it, rather than reaching past its edges.
void TestUsability::otherWindowsFitTheScreen()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QSize, ownSize);
    main_->findChild<QAction*>(action)->trigger();
    auto* w = main_->findChild<QWidget*>(window);
    QVERIFY(w != nullptr && w->isVisible());
    const QRect screen = main_->screen()->availableGeometry();
    const QRect frame(w->pos(), w->size().grownBy(ui::kAssumedFrame));
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y())
                                                    .arg(frame.width()).arg(frame.height())));
    // Cut down only in the direction that does not fit.
    const QSize ownFrame = ownSize.grownBy(ui::kAssumedFrame);
    QCOMPARE(w->width() == ownSize.width(), ownFrame.width() <= screen.width());
    QCOMPARE(w->height() == ownSize.height(), ownFrame.height() <= screen.height());
    w->close();
}

// This test's screen is a 1024 x 600 netbook's.
void TestUsability::smallScreenScrolls()
{
    const QRect screen = main_->screen()->availableGeometry();
    QCOMPARE(screen.size(), QSize(1024, 600));
    QVERIFY(screen.contains(QRect(main_->pos(), main_->size().grownBy(ui::kAssumedFrame))));
    QCOMPARE(main_->client()->size(), QSize(788, 703));
    QCOMPARE(main_->minimumSize(), main_->maximumSize());
    auto* scroller = main_->findChild<QScrollArea*>();
    QVERIFY(scroller->verticalScrollBar()->isVisible());
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());

    // Tab into a field below the visible part scrolls it into view.
    auto* koef = find<QLineEdit>("KoefEdit");
    auto* qol = find<QWidget>("QolSpinEdit");
    qol->setFocus();
    QTRY_VERIFY(qol->hasFocus());
    QTest::keyClick(qol, Qt::Key_Tab);
    QTRY_VERIFY(koef->hasFocus());
    const QRect seen(koef->mapTo(scroller->viewport(), QPoint(0, 0)), koef->size());
    QVERIFY(scroller->viewport()->rect().contains(seen));
}

QTEST_MAIN(TestUsability)
#include "tst_usability.moc"
