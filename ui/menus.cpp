#include "menus.h"

#include "messages.h"
#include "recentfiles.h"
#include "umain.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

namespace anodyne::ui {
namespace {

// The visible texts stay the window's own; only the mnemonic's "&" is added.
struct Dress {
    const char* name;
    const char* text;
    QKeySequence keys;
};

QMenu* findMenu(QMenuBar* bar, const QString& name, const QString& title)
{
    for (QAction* a : bar->actions()) {
        QMenu* m = a->menu();
        if (m != nullptr && (m->objectName() == name || m->title().remove(QLatin1Char('&')) == title))
            return m;
    }
    return nullptr;
}

void fillRecent(TMain& window, QMenu* recent)
{
    recent->clear();
    const QStringList files = recentDataFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files.at(i);
        const QString shown = recent->fontMetrics().elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, 420);
        QAction* a = recent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        a->setData(path);
        a->setToolTip(QDir::toNativeSeparators(path));
        QObject::connect(a, &QAction::triggered, &window, [&window, path] { guarded([&] { window.openDataFile(path); }); });
    }
    recent->setEnabled(!files.isEmpty());
}

} // namespace

QMenu* designMenu(TMain& window)
{
    QMenuBar* bar = window.menuBar();
    if (QMenu* found = findMenu(bar, QStringLiteral("MDesign"), QStringLiteral("Design")))
        return found;
    auto* design = new QMenu(QStringLiteral("&Design"), bar);
    design->setObjectName(QStringLiteral("MDesign"));
    const QMenu* help = findMenu(bar, QStringLiteral("MHelp"), QStringLiteral("Help"));
    bar->insertMenu(help != nullptr ? help->menuAction() : nullptr, design);
    return design;
}

void completeMenus(TMain& window)
{
    QMenuBar* bar = window.menuBar();
    const Dress dress[] = {
        {"MOpen", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"MSave", "&Save Data", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"MExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"MUse", "&Usage", QKeySequence(Qt::Key_F1)},
        {"MAbout", "&About", QKeySequence()},
    };
    for (const Dress& d : dress) {
        if (auto* a = window.findChild<QAction*>(QString::fromLatin1(d.name))) {
            a->setText(QString::fromLatin1(d.text));
            a->setShortcut(d.keys);
        }
    }
    QMenu* file = findMenu(bar, QStringLiteral("MFile"), QStringLiteral("File"));
    QMenu* help = findMenu(bar, QStringLiteral("MHelp"), QStringLiteral("Help"));
    if (file != nullptr)
        file->setTitle(QStringLiteral("&File"));
    if (help != nullptr)
        help->setTitle(QStringLiteral("&Help"));

    // File > Open Recent, under Open.
    if (file != nullptr) {
        auto* recent = new QMenu(QStringLiteral("Open &Recent"), file);
        recent->setObjectName(QStringLiteral("MRecent"));
        QAction* save = window.findChild<QAction*>(QStringLiteral("MSave"));
        file->insertMenu(save != nullptr && file->actions().contains(save) ? save : nullptr, recent);
        fillRecent(window, recent);
        QObject::connect(file, &QMenu::aboutToShow, recent, [&window, recent] { fillRecent(window, recent); });
    }

    // The design's actions: the same as a click on the schematic or a chart.
    QMenu* design = designMenu(window);
    if (!design->actions().isEmpty())
        design->addSeparator();
    const struct {
        const char* name;
        const char* text;
        QList<QKeySequence> keys;
        void (TMain::*handler)();
    } actions[] = {
        {"MCalculate", "&Calculate",
         {QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
         &TMain::Image1Click},
        {"MSweepInput", "Sweep &Input SWR", {QKeySequence(Qt::Key_F7)}, &TMain::Chart1Click},
        {"MSweepOutput", "Sweep &Output SWR", {QKeySequence(Qt::Key_F8)}, &TMain::Chart2Click},
    };
    for (const auto& item : actions) {
        auto* a = new QAction(QString::fromLatin1(item.text), &window);
        a->setObjectName(QString::fromLatin1(item.name));
        a->setShortcuts(item.keys);
        design->addAction(a);
        QObject::connect(a, &QAction::triggered, &window,
                         [&window, h = item.handler] { guarded([&] { (window.*h)(); }); });
    }
}

} // namespace anodyne::ui
