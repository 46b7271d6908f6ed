// The conductor a coil is wound from, and what copper does at radio frequencies: its
// resistivity, its skin depth and the RF resistance of a straight length.
#pragma once

namespace anodyne::tank {

enum class ConductorKind { RoundWire, Tubing };

struct Conductor {
    ConductorKind kind = ConductorKind::Tubing;
    double diameterMm = 6.35; // the wire's diameter, or the tubing's outside diameter
    double temperatureC = 20; // the copper's temperature in use
};

inline constexpr double kCopperResistivity = 1.7241e-8; // Ohm m, annealed copper at 20 degC (IACS)
inline constexpr double kCopperReferenceC = 20;
inline constexpr double kCopperTemperatureCoefficient = 0.00393; // per K, at 20 degC (IACS)

// Annealed copper's resistivity at `celsius`, in Ohm m.
double copperResistivity(double celsius);

// American Wire Gauge (ASTM B258): 0.127 mm x 92^((36 - gauge) / 39); 0, -1, -2, -3 are 1/0 to 4/0.
double awgDiameterMm(int gauge);

Conductor roundWireAwg(int gauge);

// The gauge, 4/0 (-3) to 40, whose diameter `mm` is; kNoGauge for a size that is none.
inline constexpr int kNoGauge = -99;
int awgOfDiameter(double mm);
Conductor roundWireMm(double diameterMm);
Conductor tubingMm(double outsideDiameterMm);

// Copper's skin depth: 66.1 um / sqrt(f in MHz) at 20 degC.
double skinDepthUm(double mhz, double celsius = kCopperReferenceC);

// The share of a round conductor's internal inductance left at `mhz`: 1 with the
// current spread evenly over its section, 2 delta / r once it runs in a skin.
double internalInductanceShare(const Conductor& c, double mhz);

// A straight length of the conductor far from other conductors (a tap's lead to the
// band switch), in nH; lengthMm 0 gives 0.
double straightInductanceNh(const Conductor& c, double lengthMm, double mhz);

// The conductor's RF resistance stretched straight, `lengthM` long, at `mhz`.
double straightResistanceOhm(const Conductor& c, double lengthM, double mhz);

} // namespace anodyne::tank
