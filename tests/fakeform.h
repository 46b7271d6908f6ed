// A window without a window: the design calculation's view of the main window,
// kept in plain maps, for tests of the toolkit-free core.
#pragma once

#include "ui/controls.h"
#include "ui/designform.h"
#include "design/numericfield.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace anodyne::test {

class FakeForm : public DesignForm, public MathErrorDisplay {
public:
    struct Box {
        std::string text;
        std::string caption;
    };

    explicit FakeForm(char separator = '.') : sep(separator)
    {
        for (const char* name : {"UaSpinEdit", "IaSpinEdit", "SSpinEdit", "CinSpinEdit", "CipSpinEdit",
                                 "CotSpinEdit", "CopSpinEdit", "EffSpinEdit", "FrSpinEdit", "TqSpinEdit",
                                 "RinSpinEdit", "QioSpinEdit", "QilSpinEdit", "QooSpinEdit", "QolSpinEdit",
                                 "ILFSpinEdit", "IHFSpinEdit", "OLFSpinEdit", "OHFSpinEdit"}) {
            const NumericFieldSpec* settings = ui::numericFieldNamed(name);
            texts[name] = fieldValueText(*settings, settings->start, sep);
        }
        texts["RaEdit"] = "50";
        texts["RexEdit"] = "50";
        for (const char* name : {"TRIButton", "RinCheckBox", "InARRLButton", "OuARRLButton"})
            checked[name] = true;
        enabled["RinSpinEdit"] = false;
    }

    // The window before any calculation, as the data file sees it: the component
    // labels show their placeholders and the remarks are empty.
    static FakeForm atStartup(char separator = '.')
    {
        FakeForm f(separator);
        for (const char* label : {"Ci1", "Li", "Ci2", "Co1", "Lo", "Co2"})
            f.texts[std::string(label) + "Label"] = label;
        f.texts["Label20"] = "pF";
        f.texts["TubeEdit"] = "";
        return f;
    }

    long double value(std::string_view field) const override
    {
        return readFieldValue(settings(field), text(field), sep);
    }
    void setValue(std::string_view field, long double v) override
    {
        texts[std::string(field)] = fieldValueText(settings(field), v, sep);
    }
    std::string text(std::string_view control) const override
    {
        require(control);
        const auto it = texts.find(std::string(control));
        return it == texts.end() ? std::string() : it->second;
    }
    void setText(std::string_view control, const std::string& t) override
    {
        require(control);
        texts[std::string(control)] = t;
        writes.emplace_back(control);
    }
    bool isChecked(std::string_view control) const override
    {
        require(control);
        const auto it = checked.find(std::string(control));
        return it != checked.end() && it->second;
    }
    void setChecked(std::string_view control, bool on) override
    {
        require(control);
        checked[std::string(control)] = on;
    }
    void setVisible(std::string_view label, bool on) override
    {
        require(label);
        visible[std::string(label)] = on;
    }
    bool isEnabled(std::string_view field) const override
    {
        require(field);
        const auto it = enabled.find(std::string(field));
        return it == enabled.end() || it->second;
    }
    void setEnabled(std::string_view field, bool on) override
    {
        require(field);
        enabled[std::string(field)] = on;
    }
    void setFocus(std::string_view field) override
    {
        require(field);
        focus = std::string(field);
    }
    void informationBox(const std::string& text, const std::string& caption) override
    {
        boxes.push_back({text, caption});
    }
    void notice(MathNotice) override { mathErrors.emplace_back("sqrt: DOMAIN error"); }
    char decimalSeparator() const override { return sep; }

    // Selects one method button of a group ("In" or "Ou"), clearing the others.
    void chooseMethod(const std::string& prefix, const std::string& button)
    {
        for (const char* b : {"ARRLButton", "UA3DAButton", "IMPButton", "W5FDButton", "ZorvexButton"})
            checked[prefix + b] = false;
        checked[prefix + button] = true;
    }

    char sep;
    std::map<std::string, std::string> texts;
    std::map<std::string, bool> checked;
    std::map<std::string, bool> visible;
    std::map<std::string, bool> enabled;
    std::string focus;
    std::vector<Box> boxes;
    std::vector<std::string> mathErrors;
    std::vector<std::string> writes; // every setText, in order

private:
    // As the real window: a name that is none of its controls is a fault of the
    // caller, not an empty text.
    static void require(std::string_view name)
    {
        if (!ui::controlNamed(name))
            throw std::logic_error("The window has no control " + std::string(name));
    }

    static const NumericFieldSpec& settings(std::string_view field)
    {
        const NumericFieldSpec* s = ui::numericFieldNamed(field);
        if (s == nullptr)
            throw std::logic_error("not a numeric field: " + std::string(field));
        return *s;
    }
};

} // namespace anodyne::test
