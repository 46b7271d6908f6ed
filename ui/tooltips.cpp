#include "tooltips.h"

#include "controls.h"

#include "spinfield.h"

#include "design/numericfield.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <string>

namespace anodyne::ui {
namespace {

struct Tip {
    const char* name;
    const char* text; // the quantity in plain words
    const char* unit; // empty for a plain number
};

// One table for every entry. Numeric fields get their range appended from their settings.
const Tip kTips[] = {
    {"UaSpinEdit", "Plate DC voltage", "V"},
    {"IaSpinEdit", "Plate DC current of one tube", "A"},
    {"SSpinEdit", "Transconductance of one tube", "mA/V"},
    {"CinSpinEdit", "Tube input capacitance, cathode to grid, of one tube", "pF"},
    {"CipSpinEdit", "Stray capacitance of the circuit at the cathode", "pF"},
    {"CotSpinEdit", "Tube output capacitance, plate to grid, of one tube", "pF"},
    {"CopSpinEdit", "Stray capacitance of the circuit at the plate", "pF"},
    {"EffSpinEdit", "Plate efficiency of the stage, as a fraction (each calculation sets it by the tube type)", ""},
    {"FrSpinEdit", "Design frequency", "MHz"},
    {"TqSpinEdit", "Number of tubes in parallel", ""},
    {"RinSpinEdit", "Cathode input resistance, used when \"Calculate\" is off", "Ohm"},
    {"QioSpinEdit", "Unloaded (open) Q of the input network's coil", ""},
    {"QilSpinEdit", "Loaded Q of the input network", ""},
    {"QooSpinEdit", "Unloaded (open) Q of the output network's coil", ""},
    {"QolSpinEdit", "Loaded Q of the output network", ""},
    {"ILFSpinEdit", "Lowest frequency of the input SWR sweep", "MHz"},
    {"IHFSpinEdit", "Highest frequency of the input SWR sweep", "MHz"},
    {"OLFSpinEdit", "Lowest frequency of the output SWR sweep", "MHz"},
    {"OHFSpinEdit", "Highest frequency of the output SWR sweep", "MHz"},
    {"RexEdit", "Output impedance of the exciter that drives the cathode", "Ohm"},
    {"RaEdit", "Load impedance: the antenna feed line or dummy load", "Ohm"},
    {"KiefEdit", "Efficiency of the input network, from its open and loaded Q (calculated)", ""},
    {"KoefEdit", "Efficiency of the output network, from its open and loaded Q (calculated)", ""},
    {"TubeEdit", "Remarks: the tube type or any note, saved with the data", ""},
    {"FrComboBox", "Amateur band frequencies in MHz: the one picked goes into the frequency field", ""},
    {"TRIButton", "Triode or pentode: plate load 0.6 x Ua/Ia, efficiency 0.65", ""},
    {"TETButton", "Tetrode: plate load 0.52 x Ua/Ia, efficiency 0.55", ""},
    {"RinCheckBox", "Calculate the cathode input resistance from the tube data; off: take it from the field", ""},
    {"QiCheckBox", "Check the input network's loaded Q: the calculation ends by putting the Q it really gives into the field", ""},
    {"QoCheckBox", "Check the output network's loaded Q: the calculation ends by putting the Q it really gives into the field", ""},
};

// The five network methods, each with what it is known for. %1 names the source
// end of the network, %2 the far end.
const Tip kMethods[] = {
    {"ARRLButton", "Standard (handbook) Pi-network: the loaded Q is that of the %1 side, R/XC1 = Q", ""},
    {"UA3DAButton",
     "UA3DA: takes the network's efficiency into account, R/XC1 + efficiency x R/XC2 = Q; "
     "for networks whose coil losses matter",
     ""},
    {"IMPButton",
     "Impedance transformer: all three reactances equal the square root of the two resistances; "
     "the loaded Q follows from them and replaces the one entered",
     ""},
    {"W5FDButton", "W5FD: splits the loaded Q between the %1 section and the %2 section, Q1 + Q2 = Q", ""},
    {"ZorvexButton", "Zorvex: the loaded Q is the sum of the two capacitors' Q, R/XC1 + R/XC2 = Q", ""},
};

QString withRange(const Tip& tip, const NumericFieldSpec* settings)
{
    QString text = QString::fromUtf8(tip.text);
    const QString unit = QString::fromLatin1(tip.unit);
    if (!unit.isEmpty())
        text += QStringLiteral(" (%1)").arg(unit);
    if (settings != nullptr) {
        const char sep = userDecimalSeparator();
        text += QStringLiteral(": %1 to %2")
                    .arg(QString::fromStdString(fieldValueText(*settings, settings->minimum, sep)),
                         QString::fromStdString(fieldValueText(*settings, settings->maximum, sep)));
    }
    return text;
}

} // namespace

QString entryToolTip(const QString& name)
{
    for (const Tip& tip : kTips)
        if (name == QLatin1String(tip.name))
            return withRange(tip, numericFieldNamed(tip.name));
    const bool input = name.startsWith(QLatin1String("In"));
    if (input || name.startsWith(QLatin1String("Ou"))) {
        for (const Tip& tip : kMethods)
            if (name.mid(2) == QLatin1String(tip.name))
                return QString::fromUtf8(tip.text)
                    .replace(QLatin1String("%1"), input ? QLatin1String("exciter") : QLatin1String("plate"))
                    .replace(QLatin1String("%2"), input ? QLatin1String("cathode") : QLatin1String("load"));
    }
    return {};
}

void setEntryToolTips(QWidget* root)
{
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty())
            continue;
        const QString tip = entryToolTip(w->objectName());
        if (!tip.isEmpty())
            w->setToolTip(tip);
    }
}

} // namespace anodyne::ui
