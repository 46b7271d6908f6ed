// The output network with its coils fixed at their taps, tuned by its two capacitors
// so that the plate sees Re, purely resistive: the capacitances over a band and over
// every load up to an SWR, and what the capacitors must withstand. The model is at the
// top of match.cpp.
#pragma once

#include <complex>
#include <functional>
#include <vector>

namespace anodyne::tank {

// The two capacitances that tune a Pi for one load at one frequency.
struct PiSolution {
    bool matched = false;  // false: no capacitances make the plate see Re with this coil
    double plateSidePf = 0; // everything at the plate: the tuning capacitor and Ct
    double loadSidePf = 0;  // the loading capacitor (negative: the load itself is too capacitive)
};

// The Pi of coil `coilUh` with `loadAdmittance` (S) beyond its loading capacitor.
PiSolution solvePi(double reOhm, double coilUh, std::complex<double> loadAdmittance, double mhz);

// Every load of SWR up to `swr` against `raOhm`, seen through a series reactance
// `seriesOhm` (a Pi-L's load-side coil; 0 for a Pi), as admittances: a disk.
struct AdmittanceDisk {
    std::complex<double> centre; // S
    double radius = 0;           // S
};
AdmittanceDisk loadDisk(double raOhm, double swr, double seriesOhm);

struct CapacitorRange {
    double minPf = 0;
    double maxPf = 0;
};

struct MatchRequest {
    double reOhm = 0;
    double raOhm = 0;
    double ctPf = 0;       // tube output capacitance and strays at the plate
    double l1Uh = 0;       // plate-side coil at its tap
    double l2Uh = 0;       // Pi-L: load-side coil at its tap; 0 for a Pi
    double swr = 1;        // loads up to this SWR against Ra, every phase
    double prfWatts = 0;   // delivered into every one of them
    double uaVolts = 0;
    std::vector<double> mhz; // the frequencies to tune at
    // Per frequency of `mhz`, the capacitance the tuning capacitor adds to tune out a
    // part across the plate (a plate choke's net inductive susceptance over w); empty: none.
    std::vector<double> plateShuntPf;
};

// The ranges are those over every load up to `usableSwr`: the request's SWR when every
// load up to it can be tuned with positive capacitances, else the highest SWR (to 0.1,
// down) at which every load still can; near that edge the capacitance needed runs away,
// so no range beyond it means anything. usableSwr 0: not even the nominal load can be
// tuned over the frequencies, and the ranges are NaN.
struct MatchRanges {
    CapacitorRange tuningPf;       // the tuning capacitor itself: total at the plate less Ct
    CapacitorRange loadingPf;
    double tuningPeakVolts = 0;    // RF peak at the plate plus Ua
    double loadingPeakVolts = 0;   // RF peak on the loading capacitor, worst load and frequency
    double usableSwr = 0;
    // What ends the usable SWR below the request's: a tenth above it some load cannot be
    // tuned with the coil (NoMatch) or every one can but some need C2 at or below zero.
    enum class SwrLimit { None, NoMatch, LoadingNotPositive } swrLimit = SwrLimit::None;
    bool matchedEverywhere = true; // every load up to the request's SWR at every frequency can be tuned
    bool loadingPositive = true;   // no load up to the request's SWR needs a loading capacitance at or below zero
};
MatchRanges matchRanges(const MatchRequest& request);

// The tuning capacitor's range alone over every load up to the request's SWR (closed
// form, no search), and whether every one of those loads can be tuned.
struct TuningRange {
    CapacitorRange tuningPf;
    bool matchedEverywhere = true;
};
TuningRange tuningRange(const MatchRequest& request);

// The coil of the lossless Pi from Re to R2 for loaded Q `q` at `mhz` (the standard
// design: Xc1 = Re/Q), in uH; NaN when no Pi of that Q exists (Q^2 + 1 <= Re/R2).
double piCoilUh(double reOhm, double r2Ohm, double q, double mhz);

// The least loaded Q, from `fromQ` up in steps of 0.1 to kMaxNeededQ, for which the
// coil `coilAtQ(q)` (uH; NaN where that Q gives none) keeps the tuning capacitor at or
// above `minimumPf`, every load matched, over the request's frequencies and loads; 0
// when none does.
inline constexpr double kMaxNeededQ = 100;
double neededLoadedQ(MatchRequest request, const std::function<double(double)>& coilAtQ, double fromQ,
                     double minimumPf);

} // namespace anodyne::tank
