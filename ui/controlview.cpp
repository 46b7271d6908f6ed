#include "controlview.h"

#include "resultlabel.h"
#include "spinfield.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace anodyne::ui {

QWidget* ControlView::widget(Control control) const
{
    auto* w = window_.findChild<QWidget*>(objectNameQ(control));
    if (w == nullptr)
        throw std::logic_error(std::string("The window has no control ") + objectName(control));
    return w;
}

QString ControlView::text(Control control) const
{
    QWidget* w = widget(control);
    if (auto* f = qobject_cast<SpinField*>(w))
        return f->fieldText();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    throw std::logic_error(std::string("Control ") + objectName(control) + " has no text");
}

void ControlView::setText(Control control, const QString& text)
{
    QWidget* w = widget(control);
    if (auto* f = qobject_cast<SpinField*>(w))
        f->setFieldText(text);
    else if (auto* r = qobject_cast<ResultLabel*>(w))
        r->setLabelText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else
        throw std::logic_error(std::string("Control ") + objectName(control) + " has no text");
}

bool ControlView::isChecked(Control control) const
{
    auto* b = qobject_cast<QAbstractButton*>(widget(control));
    if (b == nullptr)
        throw std::logic_error(std::string("Control ") + objectName(control) + " is no button");
    return b->isChecked();
}

void ControlView::setVisible(Control control, bool visible) { widget(control)->setVisible(visible); }

bool ControlView::isEnabled(Control control) const { return widget(control)->isEnabled(); }

void ControlView::setEnabled(Control control, bool enabled) { widget(control)->setEnabled(enabled); }

void ControlView::setFocus(Control control) { widget(control)->setFocus(Qt::OtherFocusReason); }

char ControlView::decimalSeparator() const { return userDecimalSeparator(); }

} // namespace anodyne::ui
