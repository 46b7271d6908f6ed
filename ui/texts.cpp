#include "texts.h"

#include <QCoreApplication>

#include <array>

namespace anodyne::ui {
namespace {

constexpr std::array kTexts{
    QT_TRANSLATE_NOOP("Texts", "V"),
    QT_TRANSLATE_NOOP("Texts", "A"),
    QT_TRANSLATE_NOOP("Texts", "W"),
    QT_TRANSLATE_NOOP("Texts", " Ohm"),
    QT_TRANSLATE_NOOP("Texts", "pF"),
    QT_TRANSLATE_NOOP("Texts", "ma/V"),
    QT_TRANSLATE_NOOP("Texts", "uHn"),
    QT_TRANSLATE_NOOP("Texts", "%1-j%2"),
    QT_TRANSLATE_NOOP("Texts", "%1 - j%2 Ohm"),
    QT_TRANSLATE_NOOP("Texts", "%1 + j%2 Ohm"),
    QT_TRANSLATE_NOOP("Texts", "SWR %1"),
    QT_TRANSLATE_NOOP("Texts", "Q-factor set now to %1"),
    QT_TRANSLATE_NOOP("Texts", "Unrealized Input Network!"),
    QT_TRANSLATE_NOOP("Texts", "Unrealized Output Network!"),
    QT_TRANSLATE_NOOP("Texts", "Sorry, impossible for given Rex/Rin. Stray circuit capacitance is too high."),
    QT_TRANSLATE_NOOP("Texts", "Sorry, impossible for given Re/Ra. Stray circuit capacitance is too high."),
    QT_TRANSLATE_NOOP("Texts", "sqrt: DOMAIN error"),
};
static_assert(kTexts.size() == static_cast<std::size_t>(Text::SqrtDomain) + 1);

QString tr(const char* source) { return QCoreApplication::translate("Texts", source); }

} // namespace

QString text(Text which) { return tr(kTexts.at(static_cast<std::size_t>(which))); }

QString errorWording(ErrorKind kind, const QString& detail)
{
    switch (kind) {
    case ErrorKind::DivisionByZero:
        return tr(QT_TRANSLATE_NOOP("Texts", "Floating point division by zero"));
    case ErrorKind::InvalidOperation:
        return tr(QT_TRANSLATE_NOOP("Texts", "Invalid floating point operation"));
    case ErrorKind::Overflow:
        return tr(QT_TRANSLATE_NOOP("Texts", "Floating point overflow"));
    case ErrorKind::NotANumber:
        return tr(QT_TRANSLATE_NOOP("Texts", "'%1' is not a valid floating point value")).arg(detail);
    case ErrorKind::ListIndex:
        return tr(QT_TRANSLATE_NOOP("Texts", "List index out of bounds (%1)")).arg(detail);
    case ErrorKind::CannotOpen:
        return tr(QT_TRANSLATE_NOOP("Texts", "Cannot open file %1")).arg(detail);
    case ErrorKind::CannotCreate:
        return tr(QT_TRANSLATE_NOOP("Texts", "Cannot create file %1")).arg(detail);
    case ErrorKind::FileLocked:
        return tr(QT_TRANSLATE_NOOP("Texts", "File %1 is being saved by another copy of the program")).arg(detail);
    }
    return detail;
}

} // namespace anodyne::ui
