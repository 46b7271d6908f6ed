// The --tank options for the parts around the tank: the high-band coil, L2's winding,
// each band's own Q, the feed, the two variables, the plate choke and the parasitic
// suppressor. Read without a toolkit; applied to the tank builder's options.
#pragma once

#include "analysis/bandrunner.h"
#include "tank/tank.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace anodyne::cli {

struct UsageError;

// A coil's figures as options give them; unset ones stay the builder's.
struct WindingOptions {
    std::optional<double> formDiameterMm;
    std::optional<double> wireMm;
    std::optional<double> tubingMm;
    std::optional<double> pitchMm;
    bool given() const { return formDiameterMm || wireMm || tubingMm || pitchMm; }
};

struct TankPartsRequest {
    WindingOptions high;
    std::optional<double> highFromMHz;
    WindingOptions l2;
    std::vector<std::pair<std::string, double>> bandQ;
    std::optional<tank::Feed> feed;
    std::optional<tank::VariableCapacitor> tuning;
    std::optional<tank::VariableCapacitor> loading;
    std::optional<double> chokeUh;
    std::optional<double> chokeQ;
    std::vector<double> chokeResonancesMHz;
    std::optional<double> suppressorNh;
    std::optional<double> suppressorOhm;
    std::optional<double> suppressorWatts;
    std::optional<double> anodeLeadNh;
    // The first option given, for the fault of one given without --tank; empty when none.
    std::string firstGiven;
};

// Whether `name` (without the dashes) is one of these options; all take a value.
bool isTankPartsOption(std::string_view name);

// Reads one of them; a fault names the option and its value.
std::optional<UsageError> takeTankPartsValue(TankPartsRequest& r, const std::string& name, const std::string& value);

// The options over the builder's, and each band's own Q over the band choices. A fault
// (a pitch on its conductor) names the option.
std::optional<UsageError> applyTankParts(const TankPartsRequest& r, tank::TankOptions& options,
                                         std::vector<analysis::BandChoice>& bands);

} // namespace anodyne::cli
