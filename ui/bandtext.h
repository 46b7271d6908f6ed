// The band table in words: a row's note, the column titles with their units, and
// the whole table as CSV or as tab-separated text, for the window, the clipboard
// and the command line.
#pragma once

#include "analysis/bandrunner.h"

#include <string>
#include <vector>

namespace anodyne::ui {

using analysis::BandRow;
using analysis::kDefaultCo1MinimumPf;

// Why a row has no design, or why it is marked; empty for a plain designed row.
std::string bandRowNote(const BandRow& row, long double co1MinimumPf = kDefaultCo1MinimumPf, char separator = '.');

// The table's column titles with their units, and one row's cells: numbers in
// fixed point with `separator`, empty where the row has no such figure, the note last.
const std::vector<std::string>& bandTableHeader();
std::vector<std::string> bandTableCells(const BandRow& row, char separator,
                                        long double co1MinimumPf = kDefaultCo1MinimumPf);

// The table as text: a header row with units, then one line per row, lines ending
// in CR LF. CSV: "," between fields, "." as the decimal point, fields quoted where
// they hold a comma, a quote or a line end. Tab-separated: for the clipboard, in
// the user's decimal separator.
std::string bandTableCsv(const std::vector<BandRow>& rows, long double co1MinimumPf = kDefaultCo1MinimumPf);
std::string bandTableTabbed(const std::vector<BandRow>& rows, char separator,
                            long double co1MinimumPf = kDefaultCo1MinimumPf);

} // namespace anodyne::ui
