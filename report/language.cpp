#include "report/language.h"

#include "report/texttable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace anodyne::ui {
namespace {

QTranslator& program()
{
    static QTranslator t;
    return t;
}

QTranslator& toolkit()
{
    static QTranslator t;
    return t;
}

QSettings settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Anodyne PA"),
                     QStringLiteral("anodyne-pa"));
}

const QString kLanguageKey = QStringLiteral("ui/language");

// The stored names, each beside its language.
constexpr std::array kLanguageNames{
    std::pair{UiLanguage::System, "system"},
    std::pair{UiLanguage::English, "en"},
    std::pair{UiLanguage::German, "de"},
    std::pair{UiLanguage::Russian, "ru"},
};
static_assert(eachValueAtItsPlace(kLanguageNames, UiLanguage::Russian));

} // namespace

UiLanguage chosenLanguage()
{
    const QString stored = settings().value(kLanguageKey).toString();
    for (const auto& [language, name] : kLanguageNames)
        if (stored == QLatin1String(name))
            return language;
    return UiLanguage::System;
}

void setChosenLanguage(UiLanguage language)
{
    settings().setValue(kLanguageKey, QLatin1String(kLanguageNames.at(static_cast<std::size_t>(language)).second));
}

QLocale uiLocale()
{
    switch (chosenLanguage()) {
    case UiLanguage::English:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case UiLanguage::German:
        return QLocale(QLocale::German, QLocale::Germany);
    case UiLanguage::Russian:
        return QLocale(QLocale::Russian, QLocale::Russia);
    case UiLanguage::System:
        break;
    }
    return QLocale::system();
}

bool installTranslations(const QLocale& locale)
{
    QCoreApplication::removeTranslator(&program());
    QCoreApplication::removeTranslator(&toolkit());
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return false;
    if (toolkit().load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkit());
    // The catalogues are compiled in (qt_add_translations) under :/i18n.
    if (!program().load(locale, QStringLiteral("anodyne"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        return false;
    QCoreApplication::installTranslator(&program());
    return true;
}

} // namespace anodyne::ui
