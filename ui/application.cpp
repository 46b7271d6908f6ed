#include "application.h"

#include "palette.h"
#include "programfont.h"

#include <QApplication>
#include <QIcon>
#include <QToolTip>

namespace anodyne::ui {

void prepareApplication()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/anodyne-pa.svg")));
    QApplication::setFont(programFont(11));
    QApplication::setPalette(programPalette());
    QToolTip::setPalette(programPalette());
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace anodyne::ui
