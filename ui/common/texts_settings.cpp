#include "ui/common/texts.h"

#include <QCoreApplication>

#include <array>

namespace anodyne::ui {
namespace {

// In the order of SettingsText.
constexpr std::array kSettingsTexts{
    QT_TRANSLATE_NOOP("Settings", "Settings"),
    QT_TRANSLATE_NOOP("Settings", "These remembered settings were outside their ranges and have been corrected:"),
    QT_TRANSLATE_NOOP("Settings", "%1: %2 is now %3"),
    QT_TRANSLATE_NOOP("Settings", "%1: %2 cannot be used; the default is used"),
    QT_TRANSLATE_NOOP("Settings",
                      "The settings file %1 cannot be written. Your choices hold until the program ends, but will "
                      "not be remembered for the next run."),
};
static_assert(kSettingsTexts.size() == static_cast<std::size_t>(SettingsText::WriteFailed) + 1);

} // namespace

QString text(SettingsText which)
{
    return QCoreApplication::translate("Settings", kSettingsTexts.at(static_cast<std::size_t>(which)));
}

} // namespace anodyne::ui
