// The design pass on the form interface, for the callers that still address the
// window's controls by name; it reads the entries, runs runDesign and writes the
// result back. To be replaced by the window's presenter.
#pragma once

#include "designform.h"
#include "designstate.h"
#include "entries.h"
#include "networkmethod.h"
#include "results.h"

namespace anodyne {

// The method whose radio button is checked, the buttons tested in their fixed
// order; `prefix` is "In" or "Ou".
NetworkMethod checkedMethod(const DesignForm& form, const char* prefix);

DesignEntries entriesOf(const DesignForm& form);

// Writes what a pass stored into the form, in the order it stored it, and shows its
// boxes; a fault is raised as the AppError it was.
void showResult(const DesignResult& r, DesignForm& form);

// One pass: returns true when it ran to the band proposal of the sweeps.
bool runDesignPass(DesignState& s, DesignForm& form);

// The match labels of one side from the stored results.
void evaluateInputNetwork(DesignState& s, DesignForm& form);
void evaluateOutputNetwork(DesignState& s, DesignForm& form);
std::string impedanceText(float R, float X, const DesignForm& form);

} // namespace anodyne
