#include "filehandlers.h"

#include "controls.h"

#include "datafile/ampfile.h"
#include "designform.h"

#include <QFile>

#include <string_view>

namespace anodyne::ui {
namespace {

const char* controlOf(Field field) { return objectName(fieldControl(field)); }
const char* name(Control control) { return objectName(control); }

// The checked button of a method group, tested in the group's order; none reads as Zorvex.
NetworkMethod checkedMethod(const DesignForm& form, bool input)
{
    for (const NetworkMethod m : {NetworkMethod::Standard, NetworkMethod::UA3DA, NetworkMethod::ImpedanceTransformer,
                                  NetworkMethod::W5FD})
        if (form.isChecked(name(methodButton(input, m))))
            return m;
    return NetworkMethod::Zorvex;
}

} // namespace

AmpSnapshot ampSnapshot(const DesignForm& form)
{
    AmpSnapshot s;
    for (std::size_t i = 0; i < kEntryCount; ++i)
        s.values[i] = form.value(controlOf(kEntryFields[i]));
    s.ra = form.text(name(Control::RaEdit));
    s.calculateRin = form.isChecked(name(Control::RinCheckBox));
    const bool tri = form.isChecked(name(Control::TRIButton));
    const bool tet = form.isChecked(name(Control::TETButton));
    s.tube = tri && !tet ? TubeKind::Triode : tet && !tri ? TubeKind::Tetrode : TubeKind::Unset;
    s.inputMethod = checkedMethod(form, true);
    s.outputMethod = checkedMethod(form, false);
    s.remarks = form.text(name(Control::TubeEdit));
    s.separator = form.decimalSeparator();
    s.ci1 = form.text(name(Control::Ci1Label));
    s.li = form.text(name(Control::LiLabel));
    s.ci2 = form.text(name(Control::Ci2Label));
    s.ci2Unit = form.text(name(Control::Label20));
    s.co1 = form.text(name(Control::Co1Label));
    s.lo = form.text(name(Control::LoLabel));
    s.co2 = form.text(name(Control::Co2Label));
    return s;
}

void applyEntries(const AmpEntries& e, DesignForm& form)
{
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        form.setValue(controlOf(kEntryFields[i]), e.values[i]);
        if (kEntryFields[i] == Field::Rin)
            form.setText(name(Control::RaEdit), e.ra);
    }
    if (e.rinCalculate)
        form.setChecked(name(Control::RinCheckBox), *e.rinCalculate);
    if (e.tube == TubeKind::Triode) {
        form.setChecked(name(Control::TRIButton), true);
        form.setChecked(name(Control::TETButton), false);
        form.setValue(name(Control::EffSpinEdit), 0.65L);
    } else if (e.tube == TubeKind::Tetrode) {
        form.setChecked(name(Control::TETButton), true);
        form.setChecked(name(Control::TRIButton), false);
        form.setValue(name(Control::EffSpinEdit), 0.55L);
    }
}

std::string saveData(const DesignForm& form, const QString& path)
{
    return saveAmplifierData(ampSnapshot(form), QFile::encodeName(path).toStdString());
}

void openData(DesignForm& form, const QString& path)
{
    applyEntries(loadAmplifierData(QFile::encodeName(path).toStdString()), form);
}

} // namespace anodyne::ui
