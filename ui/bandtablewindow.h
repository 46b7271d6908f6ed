// "Design > Band Table...": the design at every band at once, following the main
// window's entries. Each row runs the whole design at its band's frequency with
// the band runner (analysis/bandrunner.h); the window only shows, marks and
// exports what the runner returns.
#pragma once

#include "analysis/bandrunner.h"

#include <QWidget>

#include <vector>

class QDoubleSpinBox;
class QMenu;
class QTableWidget;
class QTableWidgetItem;
class QTimer;

namespace anodyne::ui {

class TMain;

class BandTableWindow : public QWidget {
    Q_OBJECT
public:
    // Columns before the runner's figures: the include box with the band's name,
    // then the editable frequency.
    static constexpr int kBandColumn = 0;
    static constexpr int kFrequencyColumn = 1;

    explicit BandTableWindow(TMain& main);

    QTableWidget* table() const { return table_; }
    // The rows of the last recomputation, one per included band, in table order.
    const std::vector<analysis::BandRow>& rows() const { return rows_; }
    long double co1MinimumPf() const;

    // Runs every included band now with the main window's entries.
    void recompute();
    QString tabbedText() const;
    QString csvText() const;

    void copyTable();
    void exportCsv();

signals:
    void recomputed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void scheduleRecompute();
    void fillTable();
    void itemEdited(QTableWidgetItem* item);

    TMain& main_;
    QTableWidget* table_ = nullptr;
    QDoubleSpinBox* co1Minimum_ = nullptr;
    QTimer* pending_ = nullptr;
    std::vector<analysis::BandChoice> choices_;
    std::vector<analysis::BandRow> rows_;
    std::vector<int> rowOfChoice_; // index into rows_ for each table row, -1 when not included
    bool filling_ = false;
};

// The "Design" menu of the main window (found by its object name "MDesign", or
// created before "Help"), with "Band Table..." (Ctrl+B) that shows the window.
void addBandTableMenu(TMain& main);

} // namespace anodyne::ui
