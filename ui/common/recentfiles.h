// What the program remembers between runs about its data files: the folder the
// file dialogs last showed and the files last opened or saved, newest first.
// Kept in the user's settings (report/settings.h).
#pragma once

#include <QStringList>

namespace anodyne::ui {

// The folder of the last file chosen in a file dialog; empty before the first.
QString lastDataFolder();
void setLastDataFolder(const QString& folder);

// The files last opened or saved, newest first, at most as many as the settings keep (8). Read
// defensively: an entry longer than a path can be, or not an absolute file name,
// is dropped (hand-edited or damaged settings must not slow or break the menu).
QStringList recentDataFiles();
// Puts the file at the head of the list (once) and drops the oldest beyond the count.
void rememberDataFile(const QString& path);
void forgetDataFile(const QString& path);

} // namespace anodyne::ui
