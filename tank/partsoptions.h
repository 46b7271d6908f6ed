// The parts a builder buys around the tank: the two variables, the feed, the plate
// choke and the parasitic suppressor.
#pragma once

#include "padders.h"
#include "platecircuit.h"

namespace anodyne::tank {

struct PartsOptions {
    VariableCapacitor tuning = kDefaultTuningVariable;
    VariableCapacitor loading = kDefaultLoadingVariable;
    Feed feed = Feed::Shunt;
    PlateChoke choke;
    Suppressor suppressor;
    double anodeLeadNh = kDefaultAnodeLeadNh;
};

} // namespace anodyne::tank
