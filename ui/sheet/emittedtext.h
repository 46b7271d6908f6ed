// The design sheet's emitted harmonics: the tube's own current ratio at 2f to 5f
// (a cosine pulse of the conduction angle) added to the tank's suppression, as
// columns of the harmonics table, a paragraph of the model and marks on the chart.
#pragma once

#include "ui/sheet/sheettext.h"

#include "analysis/pilstresses.h"
#include "analysis/stresses.h"

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace anodyne::ui {

// Appends Tube current, Emitted and Emitted met (and the Pi-L's emitted level with
// the Pi-L shown) to the harmonics table, and the model in words.
void addEmittedColumns(SheetContent& content, const analysis::DesignAnalysis& analysis,
                       const analysis::PiLAnalysis* piL, double conductionDegrees, char separator);

// Marks the emitted levels of the harmonics the pulse holds on the sheet's chart.
void addEmittedMarks(QChart* chart, const analysis::DesignAnalysis& analysis, double conductionDegrees);

} // namespace anodyne::ui
