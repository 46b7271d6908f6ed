#include "ui/common/application.h"

#include "ui/common/palette.h"
#include "ui/common/programfont.h"

#include <QApplication>
#include <QIcon>
#include <QToolTip>

namespace anodyne::ui {

void prepareApplication()
{
    // The icon drawn at build time at each size the window system is handed.
    QIcon icon;
    for (const int side : {16, 32, 64, 128})
        icon.addFile(QStringLiteral(":/anodyne-pa-%1.png").arg(side), QSize(side, side));
    QApplication::setWindowIcon(icon);
    QApplication::setFont(programFont(11));
    QApplication::setPalette(programPalette());
    QToolTip::setPalette(programPalette());
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace anodyne::ui
