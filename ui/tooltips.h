// The tooltips of the main window's entries: what each field holds in plain words,
// its unit and the range it takes, and what each network method is known for.
#pragma once

#include <QString>

class QWidget;

namespace anodyne::ui {

// The tooltip of the control with that object name (an empty text for one without).
// A numeric field's range is written from its settings with the user's separator.
QString entryToolTip(const QString& name);

// Puts the tooltips on every entry and method button under `root`.
void setEntryToolTips(QWidget* root);

} // namespace anodyne::ui
