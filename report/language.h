// The language the windows and the command line speak: the program's catalogue
// for the user's locale (built from ui/translations at build time and compiled
// in), and Qt's own for its standard dialogs. English is the source language and
// needs no catalogue: under LANG=C or an English locale every text is its source.
#pragma once

#include <QLocale>

namespace anodyne::ui {

// Loads the catalogues for `locale` into the application, in place of any loaded
// before; returns whether the program's own was found.
bool installTranslations(const QLocale& locale);

// Help > Language: the system's language, or one chosen over it, kept in the
// user's settings until changed. It takes effect when the program next starts.
enum class UiLanguage { System, English, German, Russian };
UiLanguage chosenLanguage();
void setChosenLanguage(UiLanguage language);

// The locale the windows speak: the chosen language, or the system's locale
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) when none is chosen. Read before the
// catalogues are installed.
QLocale uiLocale();

} // namespace anodyne::ui
