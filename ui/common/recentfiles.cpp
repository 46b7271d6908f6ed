#include "ui/common/recentfiles.h"

#include "report/settings.h"

#include <QDir>
#include <QFileInfo>

namespace anodyne::ui {

using settings::Key;

QString lastDataFolder() { return settings::path(Key::LastFolder); }

void setLastDataFolder(const QString& folder) { settings::setPath(Key::LastFolder, folder); }

QStringList recentDataFiles() { return settings::paths(Key::RecentFiles); }

void rememberDataFile(const QString& path)
{
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList files = recentDataFiles();
    files.removeAll(file);
    files.prepend(file);
    settings::setPaths(Key::RecentFiles, files);
}

void forgetDataFile(const QString& path)
{
    QStringList files = recentDataFiles();
    files.removeAll(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    settings::setPaths(Key::RecentFiles, files);
}

} // namespace anodyne::ui
