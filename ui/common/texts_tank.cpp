#include "ui/common/texts.h"

#include <QCoreApplication>

#include <array>

namespace anodyne::ui {
namespace {

// In the order of TankText.
constexpr std::array kTankTexts{
    QT_TRANSLATE_NOOP("TankBuilder", "&Tank Builder..."),
    QT_TRANSLATE_NOOP("TankBuilder", "Tank Builder"),
    QT_TRANSLATE_NOOP("TankBuilder", "Copy"),
    QT_TRANSLATE_NOOP("TankBuilder", "Export CSV..."),
    QT_TRANSLATE_NOOP("TankBuilder", "Export CSV"),
    QT_TRANSLATE_NOOP("TankBuilder", "Comma-separated values(*.csv)"),
    QT_TRANSLATE_NOOP("TankBuilder", "Bands"),
    QT_TRANSLATE_NOOP("TankBuilder", "Coil and capacitors"),
    QT_TRANSLATE_NOOP("TankBuilder", "Main coil"),
    QT_TRANSLATE_NOOP("TankBuilder", "High bands on a coil of their own"),
    QT_TRANSLATE_NOOP("TankBuilder", "Tank"),
    QT_TRANSLATE_NOOP("TankBuilder", "Form diameter (inside), mm"),
    QT_TRANSLATE_NOOP("TankBuilder", "Conductor"),
    QT_TRANSLATE_NOOP("TankBuilder", "Size"),
    QT_TRANSLATE_NOOP("TankBuilder", "Pitch, mm"),
    QT_TRANSLATE_NOOP("TankBuilder", "Round wire, AWG"),
    QT_TRANSLATE_NOOP("TankBuilder", "Round wire, mm"),
    QT_TRANSLATE_NOOP("TankBuilder", "Tubing, outside mm"),
    QT_TRANSLATE_NOOP("TankBuilder", "From band, MHz"),
    QT_TRANSLATE_NOOP("TankBuilder", "Unused turns"),
    QT_TRANSLATE_NOOP("TankBuilder", "Open"),
    QT_TRANSLATE_NOOP("TankBuilder", "Shorted"),
    QT_TRANSLATE_NOOP("TankBuilder", "Load SWR"),
    QT_TRANSLATE_NOOP("TankBuilder", "Tuning capacitor minimum, pF"),
    QT_TRANSLATE_NOOP("TankBuilder", "Warnings"),
    QT_TRANSLATE_NOOP("TankBuilder", "No warnings."),
    QT_TRANSLATE_NOOP("TankBuilder", "Plate"),
    QT_TRANSLATE_NOOP("TankBuilder", "%1 turns"),
    QT_TRANSLATE_NOOP("TankBuilder", "Band"),
    QT_TRANSLATE_NOOP("TankBuilder", "Frequency (MHz)"),
    QT_TRANSLATE_NOOP("TankBuilder", "Low edge (MHz)"),
    QT_TRANSLATE_NOOP("TankBuilder", "High edge (MHz)"),
    QT_TRANSLATE_NOOP("TankBuilder", "Output Q"),
    QT_TRANSLATE_NOOP("TankBuilder", "L1 (uH)"),
    QT_TRANSLATE_NOOP("TankBuilder", "Tap (turns)"),
    QT_TRANSLATE_NOOP("TankBuilder", "C1 min (pF)"),
    QT_TRANSLATE_NOOP("TankBuilder", "C1 max (pF)"),
    QT_TRANSLATE_NOOP("TankBuilder", "C2 min (pF)"),
    QT_TRANSLATE_NOOP("TankBuilder", "C2 max (pF)"),
    QT_TRANSLATE_NOOP("TankBuilder", "L2 tap (turns)"),
    QT_TRANSLATE_NOOP("TankBuilder", "C1 peak (V)"),
    QT_TRANSLATE_NOOP("TankBuilder", "C2 peak (V)"),
    QT_TRANSLATE_NOOP("TankBuilder", "Coil current (A RMS)"),
    QT_TRANSLATE_NOOP("TankBuilder", "Coil peak (V)"),
    QT_TRANSLATE_NOOP("TankBuilder", "Coil loss (W)"),
    QT_TRANSLATE_NOOP("TankBuilder", "Surface load (W/cm2)"),
    QT_TRANSLATE_NOOP("TankBuilder", "Unloaded Q"),
    QT_TRANSLATE_NOOP("TankBuilder", "Warnings"),
    QT_TRANSLATE_NOOP("TankBuilder", "high-band coil"),
    QT_TRANSLATE_NOOP("TankBuilder", "main coil"),
    QT_TRANSLATE_NOOP("TankBuilder", "output coil"),
    // %1 %2 bands, %3 turns apart, %4 the coil, %5 the least spacing
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: its tap is %3 turns from that of %2 MHz on the %4; taps closer than %5 turn cannot "
                      "both be soldered on: give one of the bands another loaded Q"),
    // %1 band, %2 resonance, %3 margin in percent
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: the unused turns past the tap resonate at %2 MHz, within %3 % of the band's edges: "
                      "short them, or wind the high bands on a coil of their own"),
    // %1 band, %2 coil, %3 load, %4 limit, %5 h, %6 rise
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: the %2 dissipates %3 W/cm2 of its conductor's surface, above %4 W/cm2 (free convection "
                      "at %5 W/(m2 K) for a %6 K rise above the cabinet's air): use a thicker conductor"),
    // %1 band, %2 coil, %3 uH the whole coil gives, %4 uH wanted
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: the whole %2 gives only %3 uH where %4 uH are wanted: wind it on a larger form or "
                      "with a smaller pitch"),
    // %1 band, %2 turns, %3 coil
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: the tap is only %2 turns into the %3, under one turn, where the leads count as much "
                      "as the coil"),
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: only %2 turns of the %3 are shorted past the tap, under one turn, where the "
                      "shorting strap counts as much as the turns"),
    // %1 band, %2 least pF, %3 minimum pF, %4 the Q it would need
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: the tuning capacitor would have to go down to %2 pF, below its minimum of %3 pF; the "
                      "Q it would need: %4"),
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: the tuning capacitor would have to go down to %2 pF, below its minimum of %3 pF; no "
                      "loaded Q up to %4 reaches the minimum"),
    // %1 band, %2 the SWR the ranges hold up to
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: every load only up to SWR %2: beyond, some cannot be tuned with the coil at this "
                      "tap; the capacitor ranges hold up to SWR %2"),
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: every load only up to SWR %2: beyond, some need a negative loading capacitance; the "
                      "capacitor ranges hold up to SWR %2"),
    QT_TRANSLATE_NOOP("TankBuilder", "No band to build the tank for: check bands in the band table."),
    QT_TRANSLATE_NOOP("TankBuilder", "The %1 MHz band's network has a figure the tank cannot be built from."),
    QT_TRANSLATE_NOOP("TankBuilder", "No coil of this winding gives the inductance the bands want."),
    QT_TRANSLATE_NOOP("TankBuilder",
                      "The %1 cannot be wound: the pitch must be at least the conductor's diameter, and the "
                      "conductor thinner than the form."),
    QT_TRANSLATE_NOOP("TankBuilder",
                      "The load SWR must be at least 1, the tuning capacitor minimum not negative, and the high "
                      "bands' first frequency above zero."),
    // %1 band, %2 the band table's note
    QT_TRANSLATE_NOOP("TankBuilder", "%1 MHz: no design at this band (%2); left out of the tank"),
    QT_TRANSLATE_NOOP("TankBuilder", "round wire %1 mm"),
    QT_TRANSLATE_NOOP("TankBuilder", "round wire AWG %2 (%1 mm)"),
    QT_TRANSLATE_NOOP("TankBuilder", "tubing %1 mm outside"),
    QT_TRANSLATE_NOOP("TankBuilder", "What to buy and wind"),
    // %1 %2 range, %3 volts
    QT_TRANSLATE_NOOP("TankBuilder", "Tuning capacitor: %1 to %2 pF, %3 V peak (the plate's DC included)."),
    // %1 %2 range, %3 volts, %4 SWR
    QT_TRANSLATE_NOOP("TankBuilder", "Loading capacitor: %1 to %2 pF, %3 V peak (into loads up to SWR %4)."),
    // %1 role, %2 form, %3 conductor, %4 pitch, %5 turns, %6 length, %7 conductor length, %8 uH,
    // %9 at MHz, %10 self-capacitance, %11 self-resonance
    QT_TRANSLATE_NOOP("TankBuilder",
                      "The %1: %5 turns of %3 on a %2 mm form at %4 mm pitch, %6 mm long, %7 m of conductor (leads "
                      "not included); %8 uH at %9 MHz; self-capacitance %10 pF, self-resonance %11 MHz."),
    // %1 the list of taps
    QT_TRANSLATE_NOOP("TankBuilder", "Taps, in turns from the plate end: %1."),
    // %1 band, %2 turns, %3 coil, %4 turns into that coil
    QT_TRANSLATE_NOOP("TankBuilder", "%1 MHz at %2 (%4 into the %3)"),
    QT_TRANSLATE_NOOP("TankBuilder", "Unused turns past a tap are left %1."),
    QT_TRANSLATE_NOOP("TankBuilder",
                      "The unloaded Q is an upper bound: a real coil in a cabinet, near its walls and with its "
                      "leads and switch, reaches less."),
    QT_TRANSLATE_NOOP("TankBuilder",
                      "Model: the network values are those of the lossless Pi; the coil's losses come from the skin "
                      "effect with Medhurst's proximity factor, and its inductance from the current sheet with "
                      "Rosa's corrections at RF."),
    QT_TRANSLATE_NOOP("TankBuilder", "The tank is built for the Pi network."),
    QT_TRANSLATE_NOOP("TankBuilder",
                      "The tank is built for the Pi-L network: L1 tapped on the coils above, L2 a coil of its own "
                      "for each band (its turns in the table); the capacitor ranges hold with both coils fixed."),
    QT_TRANSLATE_NOOP("TankBuilder", "Close"),
    // %1 band, %2 its frequency, %3 %4 its edges
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: no figures: its frequency %2 MHz lies outside the band's edges, %3 to %4 MHz"),
    // %1 band, %2 turns into the coil, %3 coil, %4 its turns
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: no figures: its tap would lie %2 turns into the %3 of %4 turns, outside the coil"),
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: no figures: not even the nominal load can be tuned across the band with the coil at "
                      "this tap"),
    // %1 band, %2 pF the tuning capacitor would need, %3 the output Q that works
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: no figures: the tube's output capacitance alone is more than the band needs (the "
                      "tuning capacitor would have to be %2 pF); use output Q %3"),
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: no figures: the tube's output capacitance alone is more than the band needs (the "
                      "tuning capacitor would have to be %2 pF), and no output Q up to %3 helps"),
    // %1 band, %2 pF
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: no figures: the loading capacitor would have to be %2 pF, not above zero"),
    // %1 band, %2 coil, %3 W dissipated, %4 W of output
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: no figures: the %2 would dissipate %3 W, not less than the %4 W of output it passes: "
                      "use a thicker conductor or a larger form"),
    // %1 band, %2 coil, %3 its unloaded Q, %4 the loaded Q
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: no figures: the %2's unloaded Q of %3 is not above the loaded Q of %4: use a thicker "
                      "conductor or a larger form"),
    QT_TRANSLATE_NOOP("TankBuilder", "%1 MHz: no figures: a figure of this band is not a finite number"),
    // Shorted already: the advice is the coil of its own. %1 band, %2 resonance, %3 margin in percent
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: the shorted turns past the tap resonate at %2 MHz, within %3 % of the band's edges: "
                      "wind the high bands on a coil of their own, or let it take over from a lower band"),
    // L2's winding is not chosen in this window. %1 band, %2 load, %3 limit, %4 h, %5 rise, %6 its conductor,
    // %7 its form's diameter
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: the output coil L2 dissipates %2 W/cm2 of its conductor's surface, above %3 W/cm2 "
                      "(free convection at %4 W/(m2 K) for a %5 K rise above the cabinet's air); its winding (%6 on a "
                      "%7 mm form) is not chosen in this window: a lower Rm makes L2 smaller, or choose the Pi"),
    // %1 band, %2 W dissipated, %3 W of output, %4 L2's conductor, %5 its form's diameter
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: no figures: the output coil L2 would dissipate %2 W, not less than the %3 W of output "
                      "it passes; its winding (%4 on a %5 mm form) is not chosen in this window: a lower Rm makes L2 "
                      "smaller, or choose the Pi"),
    // %1 band, %2 its unloaded Q, %3 the loaded Q, %4 L2's conductor, %5 its form's diameter
    QT_TRANSLATE_NOOP("TankBuilder",
                      "%1 MHz: no figures: the output coil L2's unloaded Q of %2 is not above the loaded Q of %3; its "
                      "winding (%4 on a %5 mm form) is not chosen in this window: a lower Rm makes L2 smaller, or "
                      "choose the Pi"),
};
static_assert(kTankTexts.size() == static_cast<std::size_t>(TankText::RowFaultUnloadedQOutput) + 1);

const char* source(TankText which) { return kTankTexts.at(static_cast<std::size_t>(which)); }

} // namespace

QString text(TankText which) { return QCoreApplication::translate("TankBuilder", source(which)); }

QString sourceText(TankText which) { return QString::fromUtf8(source(which)); }

} // namespace anodyne::ui
