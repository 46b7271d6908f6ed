// The design sheet window: what each part of both networks must withstand and
// how far the output tank pushes the harmonics down, for the last complete design.
// It follows the main window: every click on the schematic refreshes it, and a
// pass that did not complete leaves it saying so, with no figures. The sheet can
// be copied as plain text, saved as a one-page PDF and printed.
#pragma once

#include "ui/sheettext.h"
#include "analysis/stresses.h"

#include <QWidget>

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QLabel;
class QPainter;
class QPushButton;
class QTextBrowser;
QT_END_NAMESPACE

namespace anodyne::ui {

class TMain;

class SheetWindow : public QWidget {
    Q_OBJECT
public:
    explicit SheetWindow(QWidget* parent = nullptr);

    // A complete design, its numbers with the user's decimal separator.
    void showDesign(const DesignState& state, char separator);
    // No complete design to show: `why` says what the user can do.
    void showNoDesign(const QString& why);

    bool hasFigures() const { return content_.valid; }
    QString plainText() const;
    // The sheet and its chart on one A4 page; false when the file cannot be written.
    bool writePdf(const QString& path) const;
    // Draws the page onto a paged device's painter, `page` in its device pixels.
    void paintPage(QPainter& painter, const QRectF& page) const;

    void copyToClipboard() const;
    void saveAsPdf();
    void print();

private:
    QString html() const;
    QChart* makeChart(const QFont& font) const;
    void setFiguresVisible(bool visible);

    analysis::DesignAnalysis analysis_;
    ui::SheetContent content_;
    QLabel* headline_ = nullptr;
    QTextBrowser* body_ = nullptr;
    QChartView* chart_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* pdf_ = nullptr;
    QPushButton* print_ = nullptr;
};

// Adds the "Design" menu (before Help) with "Design Sheet..." to the main window
// and keeps the sheet in step with the window's design passes.
void addDesignMenu(TMain& main);

} // namespace anodyne::ui
