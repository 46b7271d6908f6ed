// The band table in words: a row's note, the column titles with their units, and
// the whole table as CSV or as tab-separated text, for the window, the clipboard
// and the command line. The window and the clipboard speak the user's language
// and separator; a CSV file is read by programs, so it keeps the English titles
// and notes and "." as the decimal point.
#pragma once

#include "ui/common/texts.h"

#include "analysis/bandrunner.h"
#include "analysis/pulse.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace anodyne::ui {

using analysis::BandRow;
using analysis::kDefaultCo1MinimumPf;

// Why a row has no design, or why it is marked; empty for a plain designed row.
QString bandRowNote(const BandRow& row, long double co1MinimumPf = kDefaultCo1MinimumPf, char separator = '.',
                    Wording wording = Wording::Translated);

// The table's column titles with their units, and one row's cells: numbers in
// fixed point with `separator`, empty where the row has no such figure, the note last.
// With the Pi-L, its C1 (the tuning capacitor), L1, C2, L2 and harmonics come
// before the note; a row of the Pi-L topology has those cells. Last before the
// note, the emitted 2f and 3f: the tank's attenuation with the tube's own current
// ratio for a pulse of `conductionDegrees` ("none" where the pulse holds none).
QStringList bandTableHeader(Wording wording = Wording::Translated, bool piL = false);
QStringList bandTableCells(const BandRow& row, char separator, long double co1MinimumPf = kDefaultCo1MinimumPf,
                           Wording wording = Wording::Translated,
                           double conductionDegrees = analysis::kDefaultConductionDegrees);

// Whether rows were run with the Pi-L.
bool hasPiLColumns(const std::vector<BandRow>& rows);

// The table as text: a header row with units, then one line per row, lines ending
// in CR LF. CSV: "," between fields, "." as the decimal point, English, fields
// quoted where they hold a comma, a quote or a line end. Tab-separated: for the
// clipboard, in the user's language and decimal separator.
QString bandTableCsv(const std::vector<BandRow>& rows, long double co1MinimumPf = kDefaultCo1MinimumPf,
                     double conductionDegrees = analysis::kDefaultConductionDegrees);
QString bandTableTabbed(const std::vector<BandRow>& rows, char separator,
                        long double co1MinimumPf = kDefaultCo1MinimumPf,
                        double conductionDegrees = analysis::kDefaultConductionDegrees);

} // namespace anodyne::ui
