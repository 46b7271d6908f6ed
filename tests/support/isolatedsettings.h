// The one way a test gets settings of its own: the organisation and application
// names the program's main sets, and the settings file in a temporary folder
// that goes with the test, empty at the start. Make one before the first window
// (a member of the test object); clear() empties it again between tests.
#pragma once

#include "report/settings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace anodyne::test {

class IsolatedSettings {
public:
    IsolatedSettings()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Anodyne PA"));
        QCoreApplication::setApplicationName(QStringLiteral("anodyne-pa"));
        point(dir_.path());
    }
    ~IsolatedSettings() { settings::setWriteFailureHandler({}); }
    IsolatedSettings(const IsolatedSettings&) = delete;
    IsolatedSettings& operator=(const IsolatedSettings&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString folder() const { return dir_.path(); }
    void clear() { settings::clearAll(); }
    // Moves the settings to another folder (one that cannot be written, say), or back with folder().
    static void point(const QString& folder)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
        settings::clearAll();
    }

private:
    QTemporaryDir dir_;
};

} // namespace anodyne::test
