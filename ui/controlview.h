// The presenter's view on the real widgets of a window, found by object name.
#pragma once

#include "presenter.h"

class QWidget;

namespace anodyne::ui {

class ControlView final : public WindowView {
public:
    explicit ControlView(QWidget& window) : window_(window) {}

    QString text(Control control) const override;
    void setText(Control control, const QString& text) override;
    bool isChecked(Control control) const override;
    void setVisible(Control control, bool visible) override;
    bool isEnabled(Control control) const override;
    void setEnabled(Control control, bool enabled) override;
    void setFocus(Control control) override;
    char decimalSeparator() const override;

private:
    QWidget* widget(Control control) const;

    QWidget& window_;
};

} // namespace anodyne::ui
