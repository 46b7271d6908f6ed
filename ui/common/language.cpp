#include "ui/common/language.h"

#include "report/settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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

} // namespace

// The settings keep the choice by the names of the schema's row, in the order of UiLanguage.
UiLanguage chosenLanguage() { return static_cast<UiLanguage>(settings::choice(settings::Key::Language)); }

void setChosenLanguage(UiLanguage language)
{
    settings::setChoice(settings::Key::Language, static_cast<int>(language));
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
