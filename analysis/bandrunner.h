// Every band at once: the whole design at each band's frequency, with every other
// entry as the user gave it.
//
// Where a network cannot be built with the loaded Q asked for, the runner raises
// that Q exactly as clicks on the schematic would (input 0.1, output 0.5, the
// field's own rounding and range), silently, until the network can be built or
// the Q field is at its maximum. The "Check Q" boxes are taken as off: a band
// table row is always a design, never a Q check.
#pragma once

#include "design/entries.h"
#include "design/results.h"

#include <string>
#include <vector>

namespace anodyne::analysis {

enum class BandOutcome {
    Designed,   // the pass ran to its end (maybe with a raised Q)
    NoQ,        // no loaded Q up to the field's maximum builds the network of `side`
    Impossible, // the network of `side` cannot be built at all
    Fault,      // an arithmetic fault or an impedance text that is not a number
};

struct BandChoice {
    std::string band;  // "14"
    long double mhz = 0;
    bool included = true;
};

// The figures of the design sheet the table shows; valid only when the sheet
// could analyse the design.
struct BandSheetFigures {
    bool valid = false;
    long double co1PeakVolts = 0;   // V, RF peak on Co1
    long double loRmsAmps = 0;      // A, RMS in Lo
    long double attenuation2f = 0;  // dB below the fundamental, positive
    long double attenuation3f = 0;
};

struct BandRow {
    std::string band;
    long double mhz = 0;
    BandOutcome outcome = BandOutcome::Fault;
    Side side = Side::Input;        // NoQ, Impossible
    DesignResult result;            // the last pass
    long double inputQ = 0;         // the loaded Qs the last pass used
    long double outputQ = 0;
    bool inputQRaised = false;      // differs from the entry
    bool outputQRaised = false;
    int qSteps = 0;                 // passes that raised a Q
    bool co1BelowMinimum = false;   // Designed, and Co1 below the tuning capacitor's minimum
    BandSheetFigures sheet;
};

inline constexpr long double kDefaultCo1MinimumPf = 10;

// The default rows: every band of the table at its design frequency, HF included.
std::vector<BandChoice> defaultBandChoices();

// One band: passes at `mhz` until the design completes or cannot. `before` is the
// state the first pass starts from; each further pass starts from the last one's.
BandRow runBand(const DesignEntries& entries, const DesignState& before, const std::string& band, long double mhz,
                long double co1MinimumPf = kDefaultCo1MinimumPf);

// The included bands in order; a fault on one band does not stop the others.
std::vector<BandRow> runBands(const DesignEntries& entries, const DesignState& before,
                              const std::vector<BandChoice>& choices, long double co1MinimumPf = kDefaultCo1MinimumPf);

} // namespace anodyne::analysis
