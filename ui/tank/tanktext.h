// The tank in words: the table's column titles and cells, every warning and fault
// worded with its numbers, the summary of what to buy and wind, and the whole table
// as CSV or tab-separated text, for the window, the clipboard and the command line.
// The window and the clipboard speak the user's language and separator; a CSV file
// is read by programs, so it keeps the English titles and warnings and "." as the
// decimal point.
#pragma once

#include "ui/common/texts.h"

#include "tank/tank.h"

#include <QString>
#include <QStringList>

#include <cstddef>

namespace anodyne::ui {

QString coilRoleWording(tank::CoilRole role, Wording wording = Wording::Translated);
QString conductorWording(const tank::Conductor& conductor, char separator, Wording wording = Wording::Translated);

// A warning of the plan, with its bands' names and its numbers.
QString tankWarningWording(const tank::TankPlan& plan, const tank::TankWarning& warning, char separator,
                           Wording wording = Wording::Translated);
// Why band `band`'s row shows no figures; empty for a sound row.
QString tankRowFaultWording(const tank::TankPlan& plan, std::size_t band, char separator,
                            Wording wording = Wording::Translated);

// Why the plan could not be built; empty for a plan that was.
QString tankFaultWording(const tank::TankPlan& plan, Wording wording = Wording::Translated);

// The warnings that concern band `band` (as `band` or `otherBand`), in the plan's order.
std::vector<std::size_t> warningsOfBand(const tank::TankPlan& plan, std::size_t band);

// The column titles with their units, and band `band`'s cells: numbers in fixed
// point with `separator`, empty where the band has no such figure, its warnings
// worded in full and joined by "; " last. A row that is not sound keeps its name, its
// frequencies and its Q, and gives its reason in place of the warnings.
QStringList tankTableHeader(Wording wording = Wording::Translated);
QStringList tankRowCells(const tank::TankPlan& plan, std::size_t band, char separator,
                         Wording wording = Wording::Translated);

// The table as text: a header row with units, then a line per band, lines ending in
// CR LF. CSV: "," between fields, "." decimals, English, fields quoted where they
// hold a comma, a quote or a line end. Tab-separated: the user's language and
// separator, for the clipboard.
QString tankCsv(const tank::TankPlan& plan);
QString tankTabbed(const tank::TankPlan& plan, char separator);

// What to buy and wind, a sentence per line: the capacitors, each coil and its
// taps, the unused turns, that the unloaded Q is an upper bound, and the model.
QStringList tankSummary(const tank::TankPlan& plan, char separator, Wording wording = Wording::Translated);

} // namespace anodyne::ui
