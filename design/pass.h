// The design pass as a function: entries in, results out.
#pragma once

#include "entries.h"
#include "results.h"

namespace anodyne {

// One click on the schematic. `before` is the state the previous pass left (the
// plate load survives a pass with no tube type chosen).
DesignResult runDesign(const DesignEntries& entries, const DesignState& before = {});

} // namespace anodyne
