// The plate circuit around the output network: the blocking capacitor, the plate
// choke and the parasitic suppressor, at one band. The model is at the top of
// platecircuit.cpp.
#pragma once

#include "winding.h"

#include <vector>

namespace anodyne::tank {

enum class Feed {
    Shunt,  // the choke feeds the plate, the blocking capacitor keeps Ua off the tank
    Series, // the tank carries Ua: the tuning capacitor sees the RF peak plus Ua
};

inline constexpr double kDefaultChokeQ = 100;
inline constexpr double kDefaultSuppressorRatingW = 10;
inline constexpr double kDefaultAnodeLeadNh = 50;
inline constexpr double kChokeCurrentShare = 0.10;   // of the plate's RF current
inline constexpr double kChokeResonanceMargin = 0.25; // of a band's edges
inline constexpr double kBlockingReactanceShare = 0.05; // of Re, on the lowest band
inline constexpr double kBlockingVoltageFactor = 1.5;   // x Ua

// The plate choke: an inductance entered, or a winding whose inductance, losses and
// self-capacitance the coil model gives.
struct PlateChoke {
    double uh = 0;          // used when not wound; 0: no choke entered
    bool wound = false;
    Winding winding;
    double turns = 0;
    double q = kDefaultChokeQ; // when not wound
    std::vector<double> seriesResonancesMHz; // measured, any number
    bool present() const { return wound ? turns > 0.0 : uh > 0.0; }
};

struct Suppressor {
    double nh = 0;   // the coil, R across it
    double ohm = 0;
    double ratingW = kDefaultSuppressorRatingW;
    bool present() const { return nh > 0.0 && ohm > 0.0; }
};

// The choke across the plate at `mhz` with `plateRmsVolts` on it.
struct ChokeAt {
    double uh = 0;
    double reactanceOhm = 0;  // w L of the winding
    double rmsAmps = 0;       // in the winding
    double lossW = 0;
    double q = 0;
    double takesPf = 0;       // the capacitance its net susceptance takes from the tuning capacitor
};
ChokeAt chokeAt(const PlateChoke& choke, double mhz, double plateRmsVolts);

// The wound choke's parallel self-resonance with its own capacitance, MHz; 0 when not wound.
double chokeSelfResonanceMHz(const PlateChoke& choke);

// The RF current into the network through the blocking capacitor: the plate sees Re
// with Ct and the choke across it, so the network takes 1/Re - jwCt - jBchoke.
double blockingRmsAmps(double mhz, double plateRmsVolts, double reOhm, double ctPf, const ChokeAt& choke);

// The suppressor between the anode (Cout) and the network.
struct SuppressorAt {
    double rmsAmps = 0;
    double rmsVolts = 0; // across R || jwL
    double lossW = 0;    // in R
};
SuppressorAt suppressorAt(const Suppressor& s, double mhz, double plateRmsVolts, double reOhm, double coutPf);

// The anode circuit at VHF: Cout resonating with the anode lead, and the suppressor's
// resistance in series there (R || jwL as a series R + jX).
struct AnodeResonance {
    double mhz = 0;
    double seriesOhm = 0;
    double seriesReactanceOhm = 0;
};
AnodeResonance anodeResonance(const Suppressor& s, double leadNh, double coutPf);

} // namespace anodyne::tank
