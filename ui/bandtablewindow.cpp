#include "bandtablewindow.h"

#include "exportfile.h"
#include "menus.h"
#include "messages.h"
#include "programfont.h"
#include "umain.h"
#include "windowfit.h"

#include "bandtext.h"

#include "design/numericfield.h"
#include "design/numtext.h"

#include <QAction>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace anodyne::ui {
namespace {

constexpr int kFontPixels = 11; // 8 points, as the main window's captions

// Light enough that the numbers stay readable in every style.
const QColor kMarked(255, 224, 178);
const QColor kFailed(255, 205, 210);

QString qs(const std::string& s) { return QString::fromStdString(s); }

} // namespace

BandTableWindow::BandTableWindow(TMain& main)
    : QWidget(&main, Qt::Window), main_(main), choices_(analysis::defaultBandChoices())
{
    setObjectName(QStringLiteral("BandTable"));
    setWindowTitle(QStringLiteral("Band Table"));
    setFont(programFont(kFontPixels));

    auto* minimumLabel = new QLabel(QStringLiteral("Tuning capacitor minimum, pF"), this);
    co1Minimum_ = new QDoubleSpinBox(this);
    co1Minimum_->setObjectName(QStringLiteral("Co1MinimumSpin"));
    co1Minimum_->setRange(0, 10000);
    co1Minimum_->setDecimals(1);
    co1Minimum_->setValue(static_cast<double>(analysis::kDefaultCo1MinimumPf));
    minimumLabel->setBuddy(co1Minimum_);
    auto* copy = new QPushButton(QStringLiteral("Copy"), this);
    copy->setObjectName(QStringLiteral("CopyButton"));
    auto* exportButton = new QPushButton(QStringLiteral("Export CSV..."), this);
    exportButton->setObjectName(QStringLiteral("ExportCsvButton"));

    auto* top = new QHBoxLayout;
    top->addWidget(minimumLabel);
    top->addWidget(co1Minimum_);
    top->addStretch(1);
    top->addWidget(copy);
    top->addWidget(exportButton);

    QStringList titles{QStringLiteral("Band"), QStringLiteral("Frequency (MHz)")};
    const std::vector<std::string>& header = ui::bandTableHeader();
    for (std::size_t i = 2; i < header.size(); ++i) // after the runner's band and frequency
        titles << qs(header[i]);
    table_ = new QTableWidget(static_cast<int>(choices_.size()), static_cast<int>(titles.size()), this);
    table_->setObjectName(QStringLiteral("BandTableWidget"));
    table_->setHorizontalHeaderLabels(titles);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);

    auto* note = new QLabel(
        QStringLiteral("Every band is designed with the main window's entries and both \"Check Q\" boxes off. Where a "
                       "network cannot be built, its loaded Q is raised as repeated clicks on the schematic would "
                       "raise it. Marked rows: Co1 below the tuning capacitor minimum, or no design (see the tip)."),
        this);
    note->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addWidget(note);
    placeResizableWindow(this, QSize(1380, 440), &main_);

    pending_ = new QTimer(this);
    pending_->setSingleShot(true);
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, [this] { guarded([this] { recompute(); }); });
    connect(&main_, &TMain::entriesChanged, this, &BandTableWindow::scheduleRecompute);
    connect(&main_, &TMain::designPassed, this, &BandTableWindow::scheduleRecompute);
    connect(co1Minimum_, &QDoubleSpinBox::valueChanged, this, &BandTableWindow::scheduleRecompute);
    connect(table_, &QTableWidget::itemChanged, this, &BandTableWindow::itemEdited);
    connect(copy, &QPushButton::clicked, this, [this] { guarded([this] { copyTable(); }); });
    connect(exportButton, &QPushButton::clicked, this, [this] { guarded([this] { exportCsv(); }); });

    fillTable();
}

long double BandTableWindow::co1MinimumPf() const { return co1Minimum_->value(); }

void BandTableWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    scheduleRecompute();
}

// Many entries change at once when a file is opened: one recomputation after
// the last of them, not one per field.
void BandTableWindow::scheduleRecompute()
{
    if (isVisible())
        pending_->start();
}

void BandTableWindow::recompute()
{
    pending_->stop();
    rows_ = analysis::runBands(main_.entries(), main_.state(), choices_, co1MinimumPf());
    rowOfChoice_.assign(choices_.size(), -1);
    int next = 0;
    for (std::size_t i = 0; i < choices_.size(); ++i)
        if (choices_[i].included)
            rowOfChoice_[i] = next++;
    fillTable();
    emit recomputed();
}

void BandTableWindow::fillTable()
{
    filling_ = true;
    const char separator = main_.entries().separator;
    for (int r = 0; r < static_cast<int>(choices_.size()); ++r) {
        const analysis::BandChoice& c = choices_[static_cast<std::size_t>(r)];
        auto* band = new QTableWidgetItem(qs(c.band) + QStringLiteral(" MHz"));
        band->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        band->setCheckState(c.included ? Qt::Checked : Qt::Unchecked);
        table_->setItem(r, kBandColumn, band);
        auto* mhz = new QTableWidgetItem(qs(fixedText(c.mhz, 3, separator)));
        mhz->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        mhz->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(r, kFrequencyColumn, mhz);

        const int index = static_cast<std::size_t>(r) < rowOfChoice_.size() ? rowOfChoice_[static_cast<std::size_t>(r)]
                                                                             : -1;
        std::vector<std::string> cells;
        QString tip;
        QColor shade;
        if (index >= 0) {
            const analysis::BandRow& row = rows_[static_cast<std::size_t>(index)];
            cells = ui::bandTableCells(row, separator, co1MinimumPf());
            tip = qs(cells.back());
            if (row.outcome != analysis::BandOutcome::Designed)
                shade = kFailed;
            else if (row.co1BelowMinimum)
                shade = kMarked;
        }
        for (int col = 2; col < table_->columnCount(); ++col) {
            const std::size_t cell = static_cast<std::size_t>(col); // the runner's cells line up from column 2
            auto* item = new QTableWidgetItem(cell < cells.size() ? qs(cells[cell]) : QString());
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (col + 1 < table_->columnCount())
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, col, item);
        }
        for (int col = 0; col < table_->columnCount(); ++col) {
            QTableWidgetItem* item = table_->item(r, col);
            item->setToolTip(tip);
            if (shade.isValid())
                item->setBackground(shade);
        }
    }
    table_->resizeColumnsToContents();
    filling_ = false;
}

void BandTableWindow::itemEdited(QTableWidgetItem* item)
{
    if (filling_)
        return;
    analysis::BandChoice& c = choices_[static_cast<std::size_t>(item->row())];
    if (item->column() == kBandColumn) {
        c.included = item->checkState() == Qt::Checked;
    } else if (item->column() == kFrequencyColumn) {
        // A frequency the main window's field could hold, in the user's notation;
        // anything else goes back to the frequency the row had.
        const NumericFieldSpec& fr = fieldSpec(Field::Fr);
        const auto mhz = tryParseNumber(item->text().toStdString(), main_.entries().separator);
        if (mhz && *mhz >= fr.minimum && *mhz <= fr.maximum)
            c.mhz = readFieldValue(fr, fieldValueText(fr, *mhz, '.'), '.');
    } else {
        return;
    }
    if (isVisible())
        pending_->start();
    else
        QTimer::singleShot(0, this, [this] { fillTable(); });
}

QString BandTableWindow::tabbedText() const
{
    return qs(ui::bandTableTabbed(rows_, main_.entries().separator, co1MinimumPf()));
}

QString BandTableWindow::csvText() const { return qs(ui::bandTableCsv(rows_, co1MinimumPf())); }

void BandTableWindow::copyTable() { QGuiApplication::clipboard()->setText(tabbedText()); }

void BandTableWindow::exportCsv()
{
    const QString path = chooseExportFile(this, QStringLiteral("CsvDialog"), QStringLiteral("Export CSV"),
                                          QStringLiteral("Comma-separated values(*.csv)"), QStringLiteral("csv"));
    if (!path.isEmpty())
        writeExportFile(path, csvText().toUtf8());
}

void addBandTableMenu(TMain& main)
{
    QMenu* design = designMenu(main);
    auto* action = new QAction(QStringLiteral("Band Table..."), &main); // findable by name from the window
    action->setObjectName(QStringLiteral("MBandTable"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    action->setShortcutContext(Qt::ApplicationShortcut); // from the design sheet too
    design->addAction(action);
    QObject::connect(action, &QAction::triggered, &main, [&main] {
        guarded([&main] {
            auto* window = main.findChild<BandTableWindow*>(QStringLiteral("BandTable"));
            if (window == nullptr)
                window = new BandTableWindow(main);
            window->show();
            window->raise();
            window->activateWindow();
        });
    });
}

} // namespace anodyne::ui
