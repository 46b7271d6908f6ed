// The File menu's data-file work on the window: the entries and captions a save
// writes, taken from the controls, and the loaded entries set into them.
#pragma once

#include "datafile/dataline.h"

#include <QString>

#include <string>

namespace anodyne {
class DesignForm;
}

namespace anodyne::ui {

// The window's entries, choices, remarks and component captions as they stand.
AmpSnapshot ampSnapshot(const DesignForm& form);

// Sets the controls from checked entries: the spin edits in field order with
// RaEdit after RinSpinEdit, "Calculate" (whose click handler runs when its state
// changes), then the tube type with its efficiency (triode 0.65, tetrode 0.55).
void applyEntries(const AmpEntries& entries, DesignForm& form);

// File > "Save Data" once the dialog returned `path`; returns the file written.
std::string saveData(const DesignForm& form, const QString& path);
// File > "Open" once the dialog returned `path`.
void openData(DesignForm& form, const QString& path);

} // namespace anodyne::ui
