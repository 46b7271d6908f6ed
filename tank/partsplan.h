// Per band, the parts around the tank: the padders beside the two variables, the
// blocking capacitor, the plate choke and the parasitic suppressor; and one rule for
// the output Q a band needs for its tuning capacitor.
#pragma once

#include "tank.h"

#include <vector>

namespace anodyne::tank {

struct BandParts {
    CapacitorRange tuningPf;       // the tuning capacitor's share over the band, the choke's share included
    double tuningPeakVolts = 0;    // by the feed: RF peak, or RF peak plus Ua
    double loadingPeakVolts = 0;   // worst load of the SWR
    PadderChoice tuningPadder;
    PadderChoice loadingPadder;
    double tuningPadderAmps = 0;   // RMS, all of the padder, at the band's high edge
    double loadingPadderAmps = 0;
    double plateRmsVolts = 0;
    double plateRmsAmps = 0;       // into Re
    double blockingRmsAmps = 0;    // shunt feed
    double blockingReactiveVa = 0; // in the least blocking capacitor
    ChokeAt choke;                 // at the design frequency
    SuppressorAt suppressor;
};

enum class PartsWarningKind {
    NoPadder,            // band, which; value/limit from the choice, fit in padderFit (not for a tuning
                         // capacitor below the tank plan's own minimum: the plan says so with the Q it needs)
    VariableVoltage,     // which; value: peak volts, limit: the rating in volts
    ChokeSeriesResonance, // band; value: the measured resonance in MHz, limit: the margin
    ChokeSelfResonance,  // band; value: the computed parallel resonance in MHz, limit: the margin
    ChokeCurrent,        // band; value: the choke's RMS current, over kChokeCurrentShare of limit: the plate's
    SuppressorOverRating, // band; value: W in R, limit: the rating
};

enum class Variable { Tuning, Loading };

struct PartsWarning {
    PartsWarningKind kind = PartsWarningKind::NoPadder;
    int band = -1;
    Variable which = Variable::Tuning;
    PadderFit padderFit = PadderFit::NotNeeded;
    double value = 0;
    double limit = 0;
};

// One fixed capacitor to buy: its value, what it must withstand on the worst of the
// bands that switch it in, and those bands.
struct PadderToBuy {
    Variable which = Variable::Tuning;
    double pf = 0;
    double peakVolts = 0;
    double rmsAmps = 0;
    std::vector<int> bands;
};

struct PartsPlan {
    bool ok = false;               // false: the tank plan was not built
    Feed feed = Feed::Shunt;
    // The parts entered, for the summary to state.
    VariableCapacitor tuning;
    VariableCapacitor loading;
    PlateChoke choke;
    Suppressor suppressor;
    double anodeLeadNh = 0;
    std::vector<BandParts> bands;  // as the tank plan's
    std::vector<PadderToBuy> padders;
    double tuningPeakVolts = 0;
    double loadingPeakVolts = 0;
    // The blocking capacitor (shunt feed).
    double blockingMinPf = 0;      // reactance at most 5 % of Re at the lowest band's low edge
    double blockingVolts = 0;      // 1.5 x Ua
    double blockingMostAmps = 0;
    int blockingBand = -1;
    double blockingReactiveVa = 0; // at that band, in the least capacitance
    // The choke.
    double chokeSelfResonanceMHz = 0;
    // The suppressor.
    double suppressorMostW = 0;
    int suppressorBand = -1;
    AnodeResonance anode;
    double coutPf = 0;
    std::vector<PartsWarning> warnings;
};

PartsPlan planParts(const std::vector<TankBand>& bands, const TankPlan& plan, const TankOptions& options);

// Per frequency, the capacitance the choke across the plate takes from the tuning
// capacitor (MatchRequest::plateShuntPf); empty when no choke is entered.
std::vector<double> chokeShuntPf(const PlateChoke& choke, const std::vector<double>& mhz);

// The Q this band needs where no coil is wound yet: the least output Q, from `fromQ`
// up in steps of 0.1 to kMaxNeededQ, whose standard network (the plate-side Pi down to
// Ra, or to Rm of a Pi-L with its L2) keeps the tuning capacitor at or above
// `minimumPf` (and a buildable kLeastTuningPf) over the band's edges and every load up
// to `swr`, the choke included; 0 when none does. The search and the ranges are the
// tank's own (neededLoadedQ, tuningRange); the tank builder asks the same with that
// coil tapped on the coil it winds (TankBandRow::neededQ).
double bandNeededQ(const TankBand& b, double swr, double minimumPf, const PlateChoke& choke, double fromQ);

} // namespace anodyne::tank
