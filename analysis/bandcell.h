// What the band table takes from a text typed into a row: a frequency the main
// window's frequency field could hold (both ends of its range included, as the field
// reads them back) and that lies within the row's band edges, or an output Q the
// Qol field could hold. A text that is refused keeps the row as it was and says why.
#pragma once

#include "bandrunner.h"

#include <string_view>

namespace anodyne::analysis {

enum class BandCellFault {
    None,
    NotANumber,
    OutsideField, // least, most: the field's range
    OutsideBand,  // least, most: the row's band edges
};

struct BandCellCheck {
    BandCellFault fault = BandCellFault::None;
    long double value = 0; // the accepted value as the field would hold it; refused: the number typed
    long double least = 0;
    long double most = 0;

    bool accepted() const { return fault == BandCellFault::None; }
};

BandCellCheck checkBandFrequency(const BandChoice& row, std::string_view typed, char separator);
BandCellCheck checkBandOutputQ(std::string_view typed, char separator);

} // namespace anodyne::analysis
