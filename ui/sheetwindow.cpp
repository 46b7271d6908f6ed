#include "sheetwindow.h"

#include "menus.h"
#include "messages.h"
#include "programfont.h"
#include "umain.h"
#include "windowfit.h"

#include "designform.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace anodyne::ui {
namespace {

constexpr int kWindowPixels = 11; // the program's 8-point face
constexpr qreal kPrintPoints = 8.0;
constexpr qreal kChartShare = 0.34; // of the printed page's height

QString q(const std::string& s) { return QString::fromStdString(s); }

QString tableHtml(const ui::SheetTable& t)
{
    QString h = QStringLiteral("<p style=\"margin-top:8px; margin-bottom:2px\"><b>%1</b></p>"
                               "<table cellspacing=\"0\" cellpadding=\"2\" border=\"1\" "
                               "style=\"border-collapse:collapse; border-color:#999\"><tr>")
                    .arg(q(t.title).toHtmlEscaped());
    for (const std::string& c : t.header)
        h += QStringLiteral("<th align=\"left\" bgcolor=\"#e8ecf4\">%1</th>").arg(q(c).toHtmlEscaped());
    h += QStringLiteral("</tr>");
    for (const auto& row : t.rows) {
        h += QStringLiteral("<tr>");
        for (std::size_t i = 0; i < row.size(); ++i)
            h += QStringLiteral("<td align=\"%1\">%2</td>")
                     .arg(i == 0 ? QStringLiteral("left") : QStringLiteral("right"), q(row[i]).toHtmlEscaped());
        h += QStringLiteral("</tr>");
    }
    return h + QStringLiteral("</table>");
}

} // namespace

SheetWindow::SheetWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("SheetWindow"));
    setWindowTitle(QStringLiteral("Design Sheet"));
    setFont(programFont(kWindowPixels));

    headline_ = new QLabel(this);
    headline_->setObjectName(QStringLiteral("SheetHeadline"));
    headline_->setWordWrap(true);
    headline_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = font();
    bold.setBold(true);
    headline_->setFont(bold);
    headline_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    body_ = new QTextBrowser(this);
    body_->setObjectName(QStringLiteral("SheetBody"));
    body_->setOpenLinks(false);

    chart_ = new QChartView(this);
    chart_->setObjectName(QStringLiteral("SheetChart"));
    chart_->setRenderHint(QPainter::Antialiasing, true);
    chart_->setMinimumHeight(220);

    copy_ = new QPushButton(QStringLiteral("Copy"), this);
    copy_->setObjectName(QStringLiteral("SheetCopy"));
    pdf_ = new QPushButton(QStringLiteral("Save as PDF..."), this);
    pdf_->setObjectName(QStringLiteral("SheetPdf"));
    print_ = new QPushButton(QStringLiteral("Print..."), this);
    print_->setObjectName(QStringLiteral("SheetPrint"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("SheetClose"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addWidget(pdf_);
    buttons->addWidget(print_);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headline_);
    layout->addWidget(body_, 3);
    layout->addWidget(chart_, 2);
    layout->addStretch(0); // keeps the headline at the top while there are no figures
    layout->addLayout(buttons);

    connect(copy_, &QPushButton::clicked, this, [this] { guarded([this] { copyToClipboard(); }); });
    connect(pdf_, &QPushButton::clicked, this, [this] { guarded([this] { saveAsPdf(); }); });
    connect(print_, &QPushButton::clicked, this, [this] { guarded([this] { print(); }); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    placeResizableWindow(this, QSize(780, 940), parent);
    showNoDesign(QStringLiteral("No design yet: click the schematic to design the amplifier."));
}

void SheetWindow::setFiguresVisible(bool visible)
{
    body_->setVisible(visible);
    chart_->setVisible(visible);
    copy_->setEnabled(visible);
    pdf_->setEnabled(visible);
    const bool printer = !QPrinterInfo::availablePrinters().isEmpty();
    print_->setEnabled(visible && printer);
    print_->setToolTip(printer ? QString() : QStringLiteral("No printer is set up on this computer."));
}

void SheetWindow::showDesign(const DesignState& state, char separator)
{
    analysis_ = analysis::analyseDesign(state);
    content_ = ui::sheetContent(analysis_, separator);
    if (!content_.valid) {
        showNoDesign(q(content_.headline));
        return;
    }
    headline_->setText(q(content_.headline));
    body_->setHtml(html());
    QChart* old = chart_->chart();
    chart_->setChart(makeChart(font()));
    delete old;
    setFiguresVisible(true);
}

void SheetWindow::showNoDesign(const QString& why)
{
    analysis_ = {};
    content_ = {};
    headline_->setText(why);
    body_->clear();
    QChart* old = chart_->chart();
    chart_->setChart(new QChart);
    delete old;
    setFiguresVisible(false);
}

QString SheetWindow::plainText() const { return content_.valid ? q(ui::sheetText(content_)) : QString(); }

QString SheetWindow::html() const
{
    QString h;
    for (const ui::SheetTable& t : content_.tables)
        h += tableHtml(t);
    for (const std::string& m : content_.model)
        h += QStringLiteral("<p style=\"margin-top:6px\">%1</p>").arg(q(m).toHtmlEscaped());
    return h;
}

// The output network's transfer against frequency, the harmonics marked, and the
// emission rules' limits over the range they cover.
QChart* SheetWindow::makeChart(const QFont& font) const
{
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Output network transfer, same plate current at every frequency"));
    chart->setTitleFont(font);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setLocalizeNumbers(true);
    chart->legend()->setFont(font);
    chart->legend()->setAlignment(Qt::AlignBottom);
    if (!analysis_.valid)
        return chart;

    auto* curve = new QLineSeries;
    curve->setName(QStringLiteral("Transfer, dB"));
    curve->setPen(QPen(QColor(Qt::darkBlue), 2));
    double low = 0.0;
    double high = 0.0;
    for (const analysis::TransferPoint& p : analysis_.transfer) {
        curve->append(static_cast<double>(p.mhz), static_cast<double>(p.db));
        low = std::min(low, static_cast<double>(p.db));
        high = std::max(high, static_cast<double>(p.db));
    }
    auto* marks = new QScatterSeries;
    marks->setName(QStringLiteral("Harmonics 2f to 5f"));
    marks->setColor(Qt::red);
    marks->setMarkerSize(9);
    for (const analysis::Harmonic& h : analysis_.harmonics)
        marks->append(static_cast<double>(h.mhz), static_cast<double>(h.db));

    const double x0 = static_cast<double>(analysis_.transfer.front().mhz);
    const double x1 = static_cast<double>(analysis_.transfer.back().mhz);
    auto* rule = new QLineSeries;
    rule->setName(QStringLiteral("Emission rule"));
    rule->setPen(QPen(QColor(Qt::darkRed), 1, Qt::DashLine));
    for (const auto& [from, to, db] : {std::tuple{0.0, 30.0, -43.0}, std::tuple{30.0, 225.0, -60.0}}) {
        const double a = std::max(from, x0);
        const double b = std::min(to, x1);
        if (b > a) {
            rule->append(a, db);
            rule->append(b, db);
            low = std::min(low, db);
        }
    }

    chart->addSeries(curve);
    chart->addSeries(rule);
    chart->addSeries(marks);
    auto* ax = new QValueAxis;
    ax->setTitleText(QStringLiteral("Frequency, MHz"));
    ax->setTitleFont(font);
    ax->setLabelsFont(font);
    ax->setRange(x0, x1);
    ax->setLabelFormat(QStringLiteral("%.4g"));
    ax->applyNiceNumbers();
    auto* ay = new QValueAxis;
    ay->setTitleText(QStringLiteral("dB"));
    ay->setTitleFont(font);
    ay->setLabelsFont(font);
    ay->setRange(std::floor(low / 10.0) * 10.0, std::ceil(high / 10.0) * 10.0 + 10.0);
    ay->setTickType(QValueAxis::TicksDynamic);
    ay->setTickAnchor(0);
    ay->setTickInterval(10);
    ay->setLabelFormat(QStringLiteral("%.0f"));
    // A line every 10 dB where the labels have room, every 20 or 40 dB in a low
    // window, rather than labels cut down to "...".
    const double room = QFontMetricsF(font).height() * 1.4;
    QObject::connect(chart, &QChart::plotAreaChanged, ay, [ay, room](const QRectF& plot) {
        const double range = ay->max() - ay->min();
        double step = 10;
        while (step < range && plot.height() * step / range < room)
            step *= 2;
        if (ay->tickInterval() != step)
            ay->setTickInterval(step);
    });
    chart->addAxis(ax, Qt::AlignBottom);
    chart->addAxis(ay, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(ax);
        s->attachAxis(ay);
    }
    return chart;
}

void SheetWindow::paintPage(QPainter& painter, const QRectF& page) const
{
    QFont face(programFamily());
    face.setStyleHint(QFont::SansSerif);
    face.setPointSizeF(kPrintPoints);

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(painter.device());
    doc.setDefaultFont(face);
    doc.setDocumentMargin(0);
    doc.setHtml(QStringLiteral("<p style=\"font-size:12pt\"><b>%1</b></p><p><b>%2</b></p>")
                    .arg(q(content_.title).toHtmlEscaped(), q(content_.headline).toHtmlEscaped()) +
                html());

    // The text takes what the chart leaves; a sheet too long for it is scaled down, never split.
    const qreal chartHeight = page.height() * kChartShare;
    const qreal room = page.height() - chartHeight;
    qreal scale = 1.0;
    for (int i = 0; i < 4; ++i) {
        doc.setTextWidth(page.width() / scale);
        const qreal h = doc.size().height() * scale;
        if (h <= room)
            break;
        scale *= room / h;
    }
    painter.save();
    painter.translate(page.topLeft());
    painter.scale(scale, scale);
    doc.drawContents(&painter);
    painter.restore();

    // The chart laid out at screen size and drawn into its share of the page.
    QFont chartFont(face);
    chartFont.setPixelSize(kWindowPixels);
    QGraphicsScene scene;
    QChart* chart = makeChart(chartFont);
    scene.addItem(chart); // the scene owns it
    const qreal logicalWidth = 900.0;
    const QSizeF logical(logicalWidth, logicalWidth * chartHeight / page.width());
    chart->resize(logical);
    const QRectF target(page.left(), page.bottom() - chartHeight, page.width(), chartHeight);
    scene.render(&painter, target, QRectF(QPointF(0, 0), logical));
}

bool SheetWindow::writePdf(const QString& path) const
{
    if (!content_.valid)
        return false;
    QPdfWriter writer(path);
    writer.setTitle(QStringLiteral("Design sheet"));
    writer.setCreator(QStringLiteral("Anodyne PA"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The painter's origin is the top left of the printable area.
    paintPage(painter, QRectF(QPointF(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size()));
    return painter.end();
}

void SheetWindow::copyToClipboard() const
{
    if (content_.valid)
        QGuiApplication::clipboard()->setText(plainText());
}

void SheetWindow::saveAsPdf()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save the design sheet as PDF"),
                                                      QStringLiteral("design-sheet.pdf"),
                                                      QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!writePdf(path))
        showError(QStringLiteral("Cannot write %1").arg(path));
}

void SheetWindow::print()
{
    if (!content_.valid)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    paintPage(painter, page);
    painter.end();
}

void addDesignMenu(TMain& main)
{
    QMenu* design = designMenu(main);
    if (!design->actions().isEmpty())
        design->addSeparator();
    auto* sheet = new QAction(QStringLiteral("Design &Sheet..."), &main);
    sheet->setObjectName(QStringLiteral("MSheet"));
    sheet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // The sheet and the band table have no menus of their own: their keys work
    // from either of them too.
    sheet->setShortcutContext(Qt::ApplicationShortcut);
    design->addAction(sheet);

    // What the sheet needs between passes: the last complete design, kept as it was
    // when its pass ended (a sweep later rewrites part of the live state).
    struct Follow {
        bool passed = false;
        std::optional<DesignState> last;
        QPointer<SheetWindow> window;
    };
    auto follow = std::make_shared<Follow>();
    const auto refresh = [follow, &main] {
        if (follow->window.isNull())
            return;
        if (follow->last)
            follow->window->showDesign(*follow->last, main.form().decimalSeparator());
        else if (follow->passed)
            follow->window->showNoDesign(QStringLiteral(
                "The last design pass did not complete: no figures. Finish the design and click the schematic again."));
        else
            follow->window->showNoDesign(QStringLiteral("No design yet: click the schematic to design the amplifier."));
    };
    QObject::connect(&main, &TMain::designPassed, sheet, [follow, refresh, &main](bool complete) {
        follow->passed = true;
        if (complete)
            follow->last = main.state();
        else
            follow->last.reset();
        // A closed sheet catches up when it is opened again.
        if (!follow->window.isNull() && follow->window->isVisible())
            guarded(refresh);
    });
    QObject::connect(sheet, &QAction::triggered, &main, [follow, refresh, &main] {
        guarded([&] {
            if (follow->window.isNull())
                follow->window = new SheetWindow(&main);
            refresh();
            follow->window->show();
            follow->window->raise();
            follow->window->activateWindow();
        });
    });
}

} // namespace anodyne::ui
