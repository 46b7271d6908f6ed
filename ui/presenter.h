// The one presenter of the design: what the window's controls say goes into the
// typed entries, and a typed result comes out as labels, field texts, greyed and
// hidden controls, focus and boxes, exactly as the window has always shown them.
#pragma once

#include "controls.h"

#include "design/entries.h"
#include "design/results.h"

#include <QString>

namespace anodyne::ui {

// The window's controls as the presenter sees them; the main window implements it
// on its widgets, the presenter's tests on a small fake.
class WindowView {
public:
    virtual ~WindowView() = default;
    // Labels, edits and numeric fields: the text as it stands / replaced as given.
    virtual QString text(Control control) const = 0;
    virtual void setText(Control control, const QString& text) = 0;
    virtual bool isChecked(Control control) const = 0;
    virtual void setVisible(Control control, bool visible) = 0;
    virtual bool isEnabled(Control control) const = 0;
    virtual void setEnabled(Control control, bool enabled) = 0;
    virtual void setFocus(Control control) = 0;
    // The user's decimal separator, used for every number text.
    virtual char decimalSeparator() const = 0;
};

// Sets a numeric field by its own rules (range, decimals).
void setFieldValue(WindowView& view, Control field, long double value);
// A numeric field's value by its own rules.
long double fieldValue(const WindowView& view, Control field);

// Every entry the design reads.
DesignEntries readEntries(const WindowView& view);

// Shows a pass's result: what it stored, in order, with the math notices in
// their places, then how it ended: the Q-step or impossible-network box, or for a
// fault the AppError it was, raised for the handler's error display.
void present(const DesignResult& result, WindowView& view);

// "R - jX Ohm" for an inductive port (X > 0), "R + j|X| Ohm" for a capacitive
// one: the text names the conjugate that would match it. An X of exactly zero has
// no text (empty: the label keeps what it shows).
QString impedanceText(float R, float X, char separator);

} // namespace anodyne::ui
