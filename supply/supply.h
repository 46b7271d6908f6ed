// The amplifier beyond its tank: the high-voltage supply's filter, capacitor
// string, bleeder, step-start and glitch resistors, and the tube's cooling air.
// The models, each written once where it is computed (supply.cpp):
// - Ripple: a capacitor-input filter after an ideal rectifier (a sine of peak Ua)
//   feeding the plate current as a constant load. The handbook's Vpp = I/(2 f C)
//   (I/(f C) half wave), RMS Vpp/(2 sqrt 3) as a sawtooth, lets the capacitor
//   discharge for the whole period; it does not: the diode conducts from where
//   the rising sine meets the capacitor until just past the peak. At 1 % RMS that
//   cuts the ripple by about 8 %, so the figures take the discharge from the
//   diode's cut-off to where the sine meets the capacitor again, and the RMS of
//   that waveform (the handbook's figure stays in the tooltip).
// - The bank is the capacitor string: n capacitors in series so that the no-load
//   voltage puts each at most at its rating, m such strings in parallel so that
//   the bank reaches the filter capacitance; every later figure takes the bank as
//   built. An equalising resistor across each capacitor; all of them together are
//   the bleeder.
// - Bleeder: the bank discharges from the no-load voltage exponentially through
//   it, t = R C ln(Unl / Usafe).
// - Step-start: an RC charge from zero leaves in the series resistor exactly the
//   energy it leaves in the capacitor, 1/2 C Unl^2; the inrush is Unl / R.
// - Glitch resistor: a short across the tube puts the bank's no-load voltage on
//   it alone, so R >= Unl / Ilimit; in operation it carries the plate current.
// - Cooling air (rule of thumb, Eimac): CFM = 3160 x P[kW] / dT[F] at sea level and
//   25 C inlet; the same mass of air is needed wherever the amplifier stands, so
//   the volume and the back-pressure both grow with 1/density. Density from the
//   barometric formula of the standard atmosphere and the absolute inlet temperature.
// No window toolkit.
#pragma once

#include <optional>
#include <vector>

namespace anodyne::supply {

enum class Rectifier { FullWave, HalfWave };

// The builder's entries. Empty optional entries are proposed by the calculation.
struct SupplyEntries {
    double mainsHz = 50;
    Rectifier rectifier = Rectifier::FullWave;
    std::optional<double> filterUf;            // the filter capacitance; empty: proposed for the ripple target
    double rippleTargetPercent = 1.0;          // RMS ripple, % of Ua
    double noLoadRisePercent = 10;             // the no-load voltage over Ua
    double capacitorUf = 470;                  // each filter capacitor
    double capacitorVolts = 450;               // and its voltage rating
    std::optional<int> capacitorsInSeries;     // empty: the least the no-load voltage allows
    double bleederSeconds = 30;                // discharge target: this long ...
    double safeVolts = 50;                     // ... down to this voltage
    std::optional<double> equalisingOhms;      // each; empty: the E12 value next below the need
    double stepStartOhms = 50;                 // series resistor on the high-voltage side
    double faultAmps = 40;                     // fault-current limit of the glitch resistor
    double glitchRatingWatts = 25;             // the glitch resistor's power rating
    double inletCelsius = 25;
    double altitudeMetres = 0;
    double airRiseCelsius = 15;                // cooling air's temperature rise
    std::optional<double> backPressureInH2O;   // the data sheet's, at sea level and 25 C; empty: none shown
    std::optional<double> ratedDissipationWatts; // one tube's rating; empty: the design's
};

// What the supply feeds: the design at its operating point.
struct SupplyLoad {
    double plateVolts = 0;        // Ua
    double plateAmps = 0;         // all tubes
    double plateDissipation = 0;  // W, all tubes, at the operating point
    int tubes = 1;
};

enum class SupplyFault {
    None,
    NoLoad,            // Ua or the plate current not above zero, or not finite
    BadEntry,          // an entry outside what it can be (not finite, not above zero)
    SafeNotBelowNoLoad // the bank's no-load voltage is already at or below the safe voltage
};

enum class SupplyWarningKind {
    BleederSlow,          // value: seconds to the safe voltage, limit: the target
    CapacitorOverRating,  // value: volts on each capacitor at no load, limit: its rating
    GlitchOverRating,     // value: the glitch resistor's watts, limit: its rating
    DissipationOverRating // value: one tube's dissipation at the operating point, limit: its rating
};

struct SupplyWarning {
    SupplyWarningKind kind;
    double value;
    double limit;
};

struct SupplyFigures {
    SupplyFault fault = SupplyFault::NoLoad; // figures made by supplyFigures only

    double plateVolts = 0;       // Ua
    double noLoadVolts = 0;
    double loadAmps = 0;
    // Filter and ripple
    double filterUf = 0;         // asked for: entered, or proposed for the ripple target
    bool filterProposed = false;
    double rippleVpp = 0;        // V, with the bank as built
    double handbookVpp = 0;      // V, I / (2 f C) with the bank as built
    double rippleRmsPercent = 0; // of Ua
    double rippleDb = 0;         // RMS ripple against Ua
    // The capacitor string
    int inSeries = 0;
    bool inSeriesProposed = false;
    double voltsPerCapacitor = 0; // at no load
    double stringUf = 0;
    int strings = 0;              // in parallel
    double bankUf = 0;
    double equalisingNeedOhms = 0; // each, for the discharge target
    double equalisingOhms = 0;     // each, chosen
    bool equalisingProposed = false;
    double equalisingWatts = 0;    // each, at no load
    // Stored energy and bleeder
    double storedJoules = 0;       // at no load
    double bleederNeedOhms = 0;    // for the target
    double bleederOhms = 0;        // with the chosen equalising resistors
    double bleederWatts = 0;       // at Ua
    double dischargeSeconds = 0;   // to the safe voltage, with the chosen resistors
    // Step-start
    double stepJoules = 0;
    double inrushAmps = 0;
    // Glitch resistor
    double glitchOhms = 0;
    double glitchWatts = 0;        // at the plate current
    double glitchJoules = 0;       // one discharge of the bank
    // Cooling air, one tube
    double dissipationWatts = 0;   // the power cooled: the rating, or the design's
    bool dissipationRated = false;
    double designDissipationWatts = 0; // one tube at the operating point
    double densityRatio = 1;       // air at the inlet against sea level, 25 C
    double seaLevelCfm = 0;
    double cfm = 0;
    double cubicMetresPerHour = 0;
    double totalCfm = 0;           // all tubes
    bool backPressureGiven = false;
    double backPressureInH2O = 0;  // at the inlet's air
    double backPressurePa = 0;
    std::vector<SupplyWarning> warnings;

    bool ok() const { return fault == SupplyFault::None; }
};

SupplyFigures supplyFigures(const SupplyEntries& entries, const SupplyLoad& load);

// The pieces, for the tests and whoever needs one alone.
// The handbook's peak-to-peak ripple, I/(2 f C) or I/(f C).
double handbookRippleVpp(double amps, double mainsHz, double farads, Rectifier rectifier);
struct Ripple {
    double vpp = 0; // V
    double rms = 0; // V, about the mean
};
// The ripple of the rectifier and capacitor model, from a sine of `peakVolts`.
Ripple ripple(double amps, double mainsHz, double farads, double peakVolts, Rectifier rectifier);
// The air at `altitudeMetres` and `inletCelsius` against sea level at 25 C.
double airDensityRatio(double altitudeMetres, double inletCelsius);
// Eimac's rule: cubic feet per minute at sea level and 25 C for `watts` and a rise of `riseCelsius`.
double seaLevelCfm(double watts, double riseCelsius);
// The E12 value at or below `ohms`.
double e12AtOrBelow(double ohms);

inline constexpr double kCubicMetresPerHourPerCfm = 1.699010796;
inline constexpr double kPascalPerInH2O = 249.08891;

} // namespace anodyne::supply
