// Where the user's tube presets are kept: read by the Tube menu and by --tube.
#pragma once

#include <QString>

namespace anodyne::ui {

// The user's presets file: tubes.ini in the application's data folder.
QString userTubePresetsPath();

} // namespace anodyne::ui
