// The design sheet as rows of texts, and as plain text: the same numbers for the
// window, the clipboard, the printed page and the command line.
#pragma once

#include "analysis/stresses.h"

#include <string>
#include <vector>

namespace anodyne::ui {

// A value to `digits` significant digits (never fewer whole digits than it has),
// in the program's fixed-point form with the user's decimal separator.
std::string significantText(long double value, int digits, char separator);

struct SheetTable {
    std::string title;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

struct SheetContent {
    bool valid = false;
    std::string title;                 // "Design sheet"
    std::string headline;              // the design in one line, or why there are no figures
    std::vector<SheetTable> tables;    // output, its other figures, input, its other figures, harmonics
    std::vector<std::string> model;    // the model and the rules of thumb in words, one paragraph each
};

SheetContent sheetContent(const analysis::DesignAnalysis& analysis, char separator);

// Columns padded with blanks, tables separated by an empty line.
std::string sheetText(const SheetContent& content);
std::string sheetText(const DesignState& state, char separator);

} // namespace anodyne::ui
