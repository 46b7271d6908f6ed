#include "report/tubepresetsource.h"

#include <QDir>
#include <QStandardPaths>

namespace anodyne::ui {

QString userTubePresetsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("tubes.ini"));
}

} // namespace anodyne::ui
