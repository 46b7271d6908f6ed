// The tank for the band plan: every checked band designed by the band runner with
// the main window's entries, each designed band's Pi (its coil current and peak
// voltage from the design sheet's lossless model) handed to the tank builder.
// No window toolkit, so that the command line can build the same tank.
#pragma once

#include "ui/common/tankchoice.h"

#include "analysis/bandrunner.h"
#include "design/designstate.h"
#include "design/entries.h"
#include "tank/partsplan.h"
#include "tank/tank.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace anodyne::ui {

struct TankRun {
    std::vector<analysis::BandRow> rows; // the runner's rows: the checked bands in order
    std::vector<tank::TankBand> bands;   // the rows that could be designed and analysed
    std::vector<std::size_t> rowOfBand;  // each band's row
    std::vector<std::size_t> leftOut;    // rows with no design, or none the sheet could analyse
    tank::TankPlan plan;
    tank::PartsPlan parts; // the padders and the plate circuit, per band of the plan
};

// A band of the runner as the tank builder takes it: the Pi's (or with the Pi-L chosen
// the Pi-L's) coils, its coil's current and voltage from the lossless model, and the
// choice's edges; none where the row has no design the sheet can analyse.
std::optional<tank::TankBand> tankBandOf(const analysis::BandRow& row, const analysis::BandChoice* choice,
                                         const TankChoice& output);

// With the Pi-L chosen, each band's plate coil is the Pi-L's L1 (tapped on the
// coils as for the Pi) and its L2 a coil of its own; the capacitor ranges are
// taken with both coils fixed.
TankRun runTank(const DesignEntries& entries, const DesignState& before,
                const std::vector<analysis::BandChoice>& choices, const tank::TankOptions& options,
                const TankChoice& output = {});

} // namespace anodyne::ui
