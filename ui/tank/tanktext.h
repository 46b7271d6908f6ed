// The tank in words: the table's column titles and cells, every warning and fault
// worded with its numbers, the summary of what to buy and wind, and the whole table
// as CSV or tab-separated text, for the window, the clipboard and the command line.
// The window and the clipboard speak the user's language and separator; a CSV file
// is read by programs, so it keeps the English titles and warnings and "." as the
// decimal point.
#pragma once

#include "ui/common/texts.h"

#include "report/tanktable.h"

#include "tank/tank.h"

#include <QString>
#include <QStringList>

#include <cstddef>

namespace anodyne::ui {

QString conductorWording(const tank::Conductor& conductor, char separator, Wording wording = Wording::Translated);

// A warning of the plan, with its bands' names and its numbers.
QString tankWarningWording(const tank::TankPlan& plan, const tank::TankWarning& warning, char separator,
                           Wording wording = Wording::Translated);

// The column titles with their units, the warnings last (the plan's columns: L2 for a Pi-L).
QStringList tankTableHeader(const tank::TankPlan& plan, Wording wording = Wording::Translated);

// What to buy and wind, a sentence per line: the capacitors, each coil and its
// taps, the unused turns, that the unloaded Q is an upper bound, and the model.
QStringList tankSummary(const tank::TankPlan& plan, char separator, Wording wording = Wording::Translated);

} // namespace anodyne::ui
