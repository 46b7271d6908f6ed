#include "filehandlers.h"

#include "datafile/ampfile.h"
#include "design/designform.h"
#include "design/driver.h"

#include <QFile>

#include <string_view>

namespace anodyne::ui {
namespace {

const char* controlOf(Field field) { return fieldSpec(field).name; }

} // namespace

AmpSnapshot ampSnapshot(const DesignForm& form)
{
    AmpSnapshot s;
    for (std::size_t i = 0; i < kEntryCount; ++i)
        s.values[i] = form.value(controlOf(kEntryFields[i]));
    s.ra = form.text("RaEdit");
    s.calculateRin = form.isChecked("RinCheckBox");
    const bool tri = form.isChecked("TRIButton");
    const bool tet = form.isChecked("TETButton");
    s.tube = tri && !tet ? TubeKind::Triode : tet && !tri ? TubeKind::Tetrode : TubeKind::Unset;
    s.inputMethod = checkedMethod(form, "In");
    s.outputMethod = checkedMethod(form, "Ou");
    s.remarks = form.text("TubeEdit");
    s.separator = form.decimalSeparator();
    s.ci1 = form.text("Ci1Label");
    s.li = form.text("LiLabel");
    s.ci2 = form.text("Ci2Label");
    s.ci2Unit = form.text("Label20");
    s.co1 = form.text("Co1Label");
    s.lo = form.text("LoLabel");
    s.co2 = form.text("Co2Label");
    return s;
}

void applyEntries(const AmpEntries& e, DesignForm& form)
{
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        form.setValue(controlOf(kEntryFields[i]), e.values[i]);
        if (kEntryFields[i] == Field::Rin)
            form.setText("RaEdit", e.ra);
    }
    if (e.rinCalculate)
        form.setChecked("RinCheckBox", *e.rinCalculate);
    if (e.tube == TubeKind::Triode) {
        form.setChecked("TRIButton", true);
        form.setChecked("TETButton", false);
        form.setValue("EffSpinEdit", 0.65L);
    } else if (e.tube == TubeKind::Tetrode) {
        form.setChecked("TETButton", true);
        form.setChecked("TRIButton", false);
        form.setValue("EffSpinEdit", 0.55L);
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
