// The fixed capacitors a band switch adds beside a real variable capacitor, so that
// the variable plus its padder covers a band's range, and what each padder must
// withstand there. The model is at the top of padders.cpp.
#pragma once

#include "match.h"

#include <vector>

namespace anodyne::tank {

// A variable capacitor the builder has or will buy.
struct VariableCapacitor {
    double minPf = 0;
    double maxPf = 0;
    double kv = 0; // peak voltage rating, kV
};
inline constexpr VariableCapacitor kDefaultTuningVariable{10, 250, 3};
inline constexpr VariableCapacitor kDefaultLoadingVariable{25, 1000, 1};

enum class PadderFit {
    NotNeeded,      // the variable alone covers the band
    Padded,         // the variable and the padder(s) cover it
    BelowMinimum,   // the band needs less than the variable's minimum: no padder takes capacitance away
    SwingTooSmall,  // the band's range is wider than the variable's swing: value the needed swing, limit the variable's
    NoStandardValue, // the gap is narrower than any E12 value or pair can hit
    NoRange,        // the band has no range (no match)
};

struct PadderChoice {
    PadderFit fit = PadderFit::NoRange;
    std::vector<double> valuesPf; // none, one, or two in parallel, each an E12 value
    double totalPf = 0;
    double value = 0; // for the faults: the figure at fault (pF)
    double limit = 0; // and the variable's figure it is compared with (pF)
    bool covers() const { return fit == PadderFit::NotNeeded || fit == PadderFit::Padded; }
};

// The E12 values from 1 pF to 8.2 nF, rising.
const std::vector<double>& e12ValuesPf();

// The padder for a band that needs `need` (the variable's own share, at the plate less
// Ct, or at the load side): a single E12 value where one fits, else two in parallel,
// the sum nearest the middle of the window that keeps both ends covered.
PadderChoice choosePadder(CapacitorRange need, const VariableCapacitor& variable);

// A fixed capacitor across a node of `peakVolts` at up to `highMHz`: its RMS current.
double padderRmsAmps(double pf, double peakVolts, double highMHz);

} // namespace anodyne::tank
