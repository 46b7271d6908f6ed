// The tank builder's entries as the window holds them (a round wire by gauge or by
// millimetres, or tubing), what the builder makes of them, and their keeping
// between runs in the program's settings.
#pragma once

#include "tank/tank.h"

namespace anodyne::ui {

enum class ConductorChoice { RoundWireAwg, RoundWireMm, Tubing };

struct WindingEntries {
    double formDiameterMm = 0;
    ConductorChoice conductor = ConductorChoice::RoundWireAwg;
    int awg = 8;
    double diameterMm = 0; // a round wire's or the tubing's outside diameter
    double pitchMm = 0;
};

struct TankEntries {
    WindingEntries mainCoil;
    bool highBandCoil = true;
    WindingEntries highBandWinding;
    double highBandFromMHz = 0;
    WindingEntries outputCoil; // a Pi-L's L2
    tank::UnusedTurns unusedTurns = tank::UnusedTurns::Open;
    double loadSwr = 0;
    double tuningMinimumPf = 0;
    double qInPlaceFactor = 0;
    double ambientC = 0;
    double leadLengthMm = 0;
};

// The builder's own defaults (tank::TankOptions{}).
TankEntries defaultTankEntries();
// The entries that give `options` (a plan kept beside a data file).
TankEntries tankEntriesOf(const tank::TankOptions& options);
tank::TankOptions tankOptions(const TankEntries& entries);


// The entries of the last run, each one the default where the settings hold none,
// held to its range (report/settings.h).
TankEntries loadTankEntries();
void saveTankEntries(const TankEntries& entries);

} // namespace anodyne::ui
