// The design sheet's chart: marks at the levels the tube's pulse emits at 2f to 5f
// after the tank's suppression.
#pragma once

#include "analysis/stresses.h"

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace anodyne::ui {

// Marks the emitted levels of the harmonics the pulse holds on the sheet's chart.
void addEmittedMarks(QChart* chart, const analysis::DesignAnalysis& analysis, double conductionDegrees);

} // namespace anodyne::ui
