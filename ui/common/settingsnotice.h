// What the user is told about the remembered settings: once at start-up, the
// values that were out of their ranges and what they became; once in a run, that
// the settings file cannot be written.
#pragma once

#include "report/settings.h"

#include <QString>

#include <vector>

namespace anodyne::ui {

// The box's text for the corrections, each naming its key, the value stored and
// what it is now, in the user's notation; empty for none.
QString correctionsWording(const std::vector<settings::Correction>& corrections, char separator);

// Holds every stored value to its rule and says which were corrected, in one box.
void correctSettingsAtStartup();

// From now on, the first write to the settings file that fails is said in a box
// (after the action that wrote it); later ones are not.
void watchSettingsWrites();

} // namespace anodyne::ui
