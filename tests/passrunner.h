// Runs one click on the schematic as the window does (entries read from the
// controls, runDesign, the presenter) against a fake form, and records how it
// ended the way the window's error display would see it.
#pragma once

#include "fakeform.h"

#include "design/apperror.h"
#include "design/pass.h"
#include "ui/messages.h"
#include "ui/presenter.h"
#include "ui/texts.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace anodyne::test {

// The fake form as the presenter's view of the window.
class FormView final : public ui::WindowView {
public:
    explicit FormView(FakeForm& form) : f_(form) {}
    QString text(ui::Control c) const override { return QString::fromStdString(f_.text(ui::objectName(c))); }
    void setText(ui::Control c, const QString& t) override { f_.setText(ui::objectName(c), t.toStdString()); }
    bool isChecked(ui::Control c) const override { return f_.isChecked(ui::objectName(c)); }
    void setVisible(ui::Control c, bool on) override { f_.setVisible(ui::objectName(c), on); }
    bool isEnabled(ui::Control c) const override { return f_.isEnabled(ui::objectName(c)); }
    void setEnabled(ui::Control c, bool on) override { f_.setEnabled(ui::objectName(c), on); }
    void setFocus(ui::Control c) override { f_.setFocus(ui::objectName(c)); }
    char decimalSeparator() const override { return f_.sep; }

private:
    FakeForm& f_;
};

struct ClickEnd {
    bool bandProposal = false; // the pass ran to the band proposal
    QString error;             // wording of the error that ended it, empty if none
    DesignResult result;
};

// Shows the boxes of one presentation in the fake: information boxes, and the
// math library's notices as the error boxes they are.
class FakeBoxes {
public:
    explicit FakeBoxes(FakeForm& f)
    {
        ui::setBoxPresenter([&f](const ui::BoxRequest& r) {
            if (r.kind == ui::BoxKind::Information)
                f.boxes.push_back({r.text.toStdString(), r.caption.toStdString()});
            else
                f.mathErrors.push_back(r.text.toStdString());
        });
    }
    ~FakeBoxes() { ui::setBoxPresenter({}); }
    FakeBoxes(const FakeBoxes&) = delete;
    FakeBoxes& operator=(const FakeBoxes&) = delete;
};

inline ClickEnd click(DesignState& s, FakeForm& f)
{
    ClickEnd end;
    FakeBoxes boxes(f);
    FormView view(f);
    end.result = runDesign(ui::readEntries(view), s);
    s = end.result.state;
    end.bandProposal = end.result.complete();
    try {
        ui::present(end.result, view);
    } catch (const AppError& e) {
        end.error = ui::errorWording(e.kind(), QString::fromStdString(e.detail()));
    }
    return end;
}

// Entries as typed: control -> text. Method buttons are given as "In"/"Ou" -> button
// name, check boxes as their name -> "on"/"off", the tube type as its button's name.
using Entries = QMap<QString, QString>;

inline void apply(FakeForm& f, const Entries& entries)
{
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const std::string key = it.key().toStdString();
        const std::string v = it.value().toStdString();
        if (key == "In" || key == "Ou") {
            f.chooseMethod(key, v);
        } else if (key == "TRIButton" || key == "TETButton") { // the tube-type group
            f.checked["TRIButton"] = key == "TRIButton";
            f.checked["TETButton"] = key == "TETButton";
        }
        else if (key.size() > 8 && key.compare(key.size() - 8, 8, "CheckBox") == 0) {
            f.checked[key] = v == "on";
        } else {
            f.texts[key] = v;
        }
    }
}

// Control -> text shown after a pass.
using Expected = QMap<QString, QString>;

// The information boxes a pass showed, each as "caption | text".
inline QStringList boxesOf(const FakeForm& f)
{
    QStringList out;
    for (const auto& b : f.boxes)
        out << QString::fromStdString(b.caption) + " | " + QString::fromStdString(b.text);
    return out;
}

// A reactance as the reference tables give it.
inline QString twoDecimals(float v) { return QString::number(static_cast<double>(v), 'f', 2); }

inline QString shown(const FakeForm& f, const QString& control)
{
    return QString::fromStdString(f.text(control.toStdString()));
}

// Gives the labels a text no calculation writes, to see which ones a pass reaches.
inline void markUntouched(FakeForm& f, std::initializer_list<const char*> labels)
{
    for (const char* l : labels)
        f.texts[l] = "untouched";
}

} // namespace anodyne::test
