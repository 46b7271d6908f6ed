// A report (report/table.h) shown in a table view: read only, each cell as the
// clipboard gives it (the user's language and decimal separator), figures
// right-aligned, the notes' column last, each row's notes also as its tooltip.
// The window that shows it may mark rows (a background per row) and give a cell
// a text of its own (a tap with its length along the winding, the notes by the
// numbers of a list beside the table).
#pragma once

#include "report/table.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPair>

#include <functional>

namespace anodyne::ui {

class ReportTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReportTableModel(QObject* parent = nullptr);

    // Shows `table` with `separator`; the cells given their own texts before are forgotten.
    void setTable(report::Table table, char separator);
    const report::Table& table() const { return table_; }

    // The cell (row, column) shows `text`; `tip` comes before the row's notes in its tooltip.
    void setCellText(int row, int column, const QString& text, const QString& tip = QString());

    // The background of a row, or none (an invalid QVariant) for a row left as it is.
    using RowBackground = std::function<QVariant(int row)>;
    void setRowBackground(RowBackground background);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct OwnCell {
        QString text;
        QString tip;
    };
    QString shownText(int row, int column) const;
    QString rowTip(int row) const;

    report::Table table_;
    char separator_ = '.';
    QHash<QPair<int, int>, OwnCell> own_;
    RowBackground background_;
};

} // namespace anodyne::ui
