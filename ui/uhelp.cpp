/*
 * Builds the Usage window: a fixed-size top-level window holding a plain text box of usage notes
 * and one button that closes it. The constructor sets the font and navy text colours before
 * setupUi, so the children that setupUi creates start from them. It then fills the text box from
 * helpText. Escape closes the window, and an event filter on the text box swallows Return and
 * Enter. showWindow brings the same window forward each time it is called.
 */
#include "uhelp.h"

#include "programfont.h"
#include "ui_uhelp.h"

#include <QKeyEvent>

namespace anodyne {

namespace {

// The lines are joined with newline characters, and the empty strings give blank lines, including
// one at the very top. Each bullet line starts with a dot character and a tab, so its text lines
// up at the box's first tab stop.
QString helpText()
{
    const QString dot = QString(QChar(0x00B7)) + QLatin1Char('\t');
    const QStringList lines = {
        QString(),
        QStringLiteral("Anodyne Calculator is able to:"),
        dot + QStringLiteral("Calculate Pi-network matching-circuit values. "),
        dot + QStringLiteral("Draw SWR charts. "),
        dot + QStringLiteral("Save calculated data to file. "),
        dot + QStringLiteral("Load saved data from file. "),
        QString(),
        QStringLiteral("Usage is very simple. "),
        QStringLiteral("- Fill or change parameters in an appropriate fields according to tube "),
        QStringLiteral("   datasheet and your amplifier working mode."),
        QStringLiteral("- Click on schematic image to get input and output network values."),
        QStringLiteral("   Do not forget click again if any field or calculation method was changed."),
        QStringLiteral("- Click on charts to view input and output circuit SWR curves."),
        QStringLiteral("   Change sweep frequencies and cklick twice on charts to wiev SWR"),
        QStringLiteral("   curves in a wide or narrow band. Just click twice, not double click."),
        QStringLiteral("- Use menu File to save your amplifier calculated data and to import"),
        QStringLiteral("   from saved earlier. "),
    };
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TFHelp::TFHelp(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TFHelp>())
{
    setFont(programFont(11));
    QPalette navy = palette();
    navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    navy.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    navy.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
    setPalette(navy);

    ui->setupUi(this);
    // The screen position is fixed, and setFixedSize stops the user from resizing the window.
    move(419, 146);
    setFixedSize(439, 284);
    // Open or not, the Help window must not keep the program alive once the
    // main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    QPlainTextEdit* text = ui->RichEdit1;
    QPalette box = text->palette();
    // The box's background takes the palette's highlighted-text colour instead of its own base
    // colour.
    box.setColor(QPalette::Base, box.color(QPalette::HighlightedText));
    text->setPalette(box);
    // Half-inch tab stops, as in the usual rich-text box.
    text->setTabStopDistance(48);
    text->setPlainText(helpText());
    // The box does not take the Enter key: Return never breaks a line of the text.
    text->installEventFilter(this);

    connect(ui->Button1, &QPushButton::clicked, this, &QWidget::close);
}

TFHelp::~TFHelp() = default;

// Works both when the window is hidden and when it is open behind other windows: show it, raise it
// to the top of the stack, then give it keyboard focus.
void TFHelp::showWindow()
{
    show();
    raise();
    activateWindow();
}

void TFHelp::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape closes the window; with any modifier held, the key goes on to the base
    // handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

bool TFHelp::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes Return and Enter before the text box sees them; every other event,
    // and every event of other objects, goes on to the base filter.
    if (watched == ui->RichEdit1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace anodyne
