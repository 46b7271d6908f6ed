#include "ui/common/texts.h"

#include <QCoreApplication>

#include <array>

namespace anodyne::ui {
namespace {

// In the order of CoilText.
constexpr std::array kCoilTexts{
    QT_TRANSLATE_NOOP("CoilCalculator", "C&oil Calculator..."),
    QT_TRANSLATE_NOOP("CoilCalculator", "Coil Calculator"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Find"),
    QT_TRANSLATE_NOOP("CoilCalculator", "The turns for an inductance"),
    QT_TRANSLATE_NOOP("CoilCalculator", "The inductance of a number of turns"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Inductance, uH"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Turns"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Frequency, MHz"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Close-wound (pitch = conductor)"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Q in place / free-air Q"),
    QT_TRANSLATE_NOOP("CoilCalculator",
                      "The free-air Q is the ceiling of a coil on an open bench. Builders measure about half of it "
                      "for wire coils and about three quarters for tubing in a cabinet; the coil's dissipation "
                      "and surface load are taken at the Q in place."),
    QT_TRANSLATE_NOOP("CoilCalculator", "Ambient, °C"),
    QT_TRANSLATE_NOOP("CoilCalculator",
                      "The air around the coil. The copper is taken 50 K warmer, as the surface-load rule allows: "
                      "its resistivity rises 0.393 % per kelvin."),
    QT_TRANSLATE_NOOP("CoilCalculator", "Tap lead, mm"),
    QT_TRANSLATE_NOOP("CoilCalculator",
                      "The lead from each tap to the band switch, of the coil's own conductor: its inductance is "
                      "added to the coil's at the tap."),
    QT_TRANSLATE_NOOP("CoilCalculator",
                      "The diameter of the form or mandrel the coil is wound on: the inside of the winding. The "
                      "conductor's diameter is added to it."),
    QT_TRANSLATE_NOOP("CoilCalculator", "Coil"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Results"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Turns"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Inductance at %1 MHz"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Current sheet %1 uH, Rosa's ks %2, km %3"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Diameter to the conductor's centre"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Winding length"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Conductor length (leads not included)"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Self-capacitance (Medhurst, one end at ground)"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Self-resonance"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Apparent inductance at %1 MHz"),
    QT_TRANSLATE_NOOP("CoilCalculator", "none: the coil resonates by itself below %1 MHz"),
    QT_TRANSLATE_NOOP("CoilCalculator", "RF resistance (copper at %1 °C)"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Free-air Q (upper bound)"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Q in place"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Q in place"),
    QT_TRANSLATE_NOOP("CoilCalculator", "The winding is not usable: every size above zero, the pitch at least the "
                                        "conductor's diameter."),
    QT_TRANSLATE_NOOP("CoilCalculator", "The frequency must be above zero."),
    QT_TRANSLATE_NOOP("CoilCalculator", "No coil of this winding up to a million turns has that inductance."),
    QT_TRANSLATE_NOOP("CoilCalculator", "The turns must be above zero and at most a million."),
    QT_TRANSLATE_NOOP("CoilCalculator", "The Q factor must be above 0 and at most 1, the ambient from -40 to "
                                        "100 °C."),
    QT_TRANSLATE_NOOP("CoilCalculator",
                      "Model: a single-layer air coil on an open bench, no shield, no neighbouring coil, one end at "
                      "ground. Inductance by the current sheet with Rosa's corrections at the frequency, "
                      "self-capacitance from Medhurst's table, losses from the skin effect with Medhurst's "
                      "proximity factor."),
    QT_TRANSLATE_NOOP("CoilCalculator", "Print one coil as CSV (Name,Value,Unit) from --inductance or --turns, "
                                        "--coil-diameter, a conductor, --pitch and --frequency."),
    QT_TRANSLATE_NOOP("CoilCalculator", "--coil: the coil's inductance in uH."),
    QT_TRANSLATE_NOOP("CoilCalculator", "--coil: the number of turns."),
    QT_TRANSLATE_NOOP("CoilCalculator", "--coil: round wire of this American Wire Gauge (-3 for 4/0 to 40)."),
    QT_TRANSLATE_NOOP("CoilCalculator", "%1 is not an option of --coil"),
    QT_TRANSLATE_NOOP("CoilCalculator", "--coil needs %1"),
    QT_TRANSLATE_NOOP("CoilCalculator", "%1 and %2 cannot be given together"),
    QT_TRANSLATE_NOOP("CoilCalculator", "%1: \"%2\" is not a number"),
    QT_TRANSLATE_NOOP("CoilCalculator", "%1: %2 must be more than zero"),
    QT_TRANSLATE_NOOP("CoilCalculator", "--awg: \"%1\" is not a gauge from -3 (4/0) to 40"),
    QT_TRANSLATE_NOOP("CoilCalculator", "--pitch: %1 mm is less than the conductor's %2 mm"),
    QT_TRANSLATE_NOOP("CoilCalculator", "--inductance: no coil of this winding up to a million turns gives %1 uH"),
    QT_TRANSLATE_NOOP("CoilCalculator",
                      "the coil resonates by itself at %1 MHz, below %2 MHz: it is no inductor there"),
    // %1 the factor, %2 the copper's temperature, %3 the lead's length
    QT_TRANSLATE_NOOP("CoilCalculator",
                      "The unloaded Q is the free-air Q; the coil's loss and surface load are taken at the Q in "
                      "place, %1 times it, with the copper at %2 °C. Each tap is chosen for the coil's "
                      "apparent inductance with its self-capacitance and a %3 mm lead to the band switch."),
    // The design sheet's and the band table's two Q figures of the output Pi.
    QT_TRANSLATE_NOOP("CoilCalculator", "Loaded Q = Re / XC1"),
    QT_TRANSLATE_NOOP("CoilCalculator", "Operating Q = XL / Rv, as handbook Pi tables give it"),
    QT_TRANSLATE_NOOP("CoilCalculator",
                      "Loaded Q = Re / XC1, this program's definition. Handbook Pi tables since the mid-1990s give "
                      "the operating Q XL / Rv (= Q1 + Q2), which for the same network is higher: compare a "
                      "table's Q with the design sheet's operating Q."),
};
static_assert(kCoilTexts.size() == static_cast<std::size_t>(CoilText::OutputQTip) + 1);

} // namespace

QString text(CoilText which)
{
    return QCoreApplication::translate("CoilCalculator", kCoilTexts.at(static_cast<std::size_t>(which)));
}

QString sourceText(CoilText which)
{
    return QString::fromUtf8(kCoilTexts.at(static_cast<std::size_t>(which)));
}

} // namespace anodyne::ui
