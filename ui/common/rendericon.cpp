// Build tool: draws the application's scalable icon at each size the window
// system is handed, as Qt's SVG icon engine would draw it there, and writes each
// as a PNG. The program starts with these pictures instead of the SVG, so that no
// start pays for loading the SVG engine and drawing the icon four times.
//
//     rendericon ICON.svg OUTPUT_FOLDER SIZE...   (writes OUTPUT_FOLDER/anodyne-pa-SIZE.png)
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fputs("usage: rendericon ICON.svg OUTPUT_FOLDER SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "rendericon: %s is no SVG picture\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int side = QString::fromLatin1(argv[i]).toInt(&ok);
        if (!ok || side < 1 || side > 1024) {
            std::fprintf(stderr, "rendericon: %s is no size\n", argv[i]);
            return 2;
        }
        // The engine keeps the picture's proportions within the square asked for.
        QSize size = renderer.defaultSize();
        size.scale(side, side, Qt::KeepAspectRatio);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString file = QStringLiteral("%1/anodyne-pa-%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(side);
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "rendericon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
