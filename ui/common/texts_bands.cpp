#include "ui/common/texts.h"

#include <QCoreApplication>

#include <array>

namespace anodyne::ui {
namespace {

// In the order of BandText.
constexpr std::array kBandTexts{
    QT_TRANSLATE_NOOP("BandTable", "Band Table"),
    QT_TRANSLATE_NOOP("BandTable", "Tuning capacitor minimum, pF"),
    QT_TRANSLATE_NOOP("BandTable", "Copy"),
    QT_TRANSLATE_NOOP("BandTable", "Export CSV..."),
    QT_TRANSLATE_NOOP("BandTable",
                      "Every band is designed with the main window's entries and both \"Check Q\" boxes off. Where a "
                      "network cannot be built, its loaded Q is raised as repeated clicks on the schematic would "
                      "raise it. Marked rows: Co1 below the tuning capacitor minimum, or no design (see the tip)."),
    QT_TRANSLATE_NOOP("BandTable", "Export CSV"),
    QT_TRANSLATE_NOOP("BandTable", "Comma-separated values(*.csv)"),
    QT_TRANSLATE_NOOP("BandTable", "%1 MHz"),
    QT_TRANSLATE_NOOP("BandTable", "Band"),
    QT_TRANSLATE_NOOP("BandTable", "Frequency (MHz)"),
    QT_TRANSLATE_NOOP("BandTable", "Input Q"),
    QT_TRANSLATE_NOOP("BandTable", "Ci1 (pF)"),
    QT_TRANSLATE_NOOP("BandTable", "Li (uH)"),
    QT_TRANSLATE_NOOP("BandTable", "Ci2 (pF)"),
    QT_TRANSLATE_NOOP("BandTable", "Input SWR"),
    QT_TRANSLATE_NOOP("BandTable", "Output Q"),
    QT_TRANSLATE_NOOP("BandTable", "Co1 (pF)"),
    QT_TRANSLATE_NOOP("BandTable", "Lo (uH)"),
    QT_TRANSLATE_NOOP("BandTable", "Co2 (pF)"),
    QT_TRANSLATE_NOOP("BandTable", "Output SWR"),
    QT_TRANSLATE_NOOP("BandTable", "Co1 peak (V)"),
    QT_TRANSLATE_NOOP("BandTable", "Lo current (A RMS)"),
    QT_TRANSLATE_NOOP("BandTable", "2f attenuation (dB)"),
    QT_TRANSLATE_NOOP("BandTable", "3f attenuation (dB)"),
    QT_TRANSLATE_NOOP("BandTable", "Note"),
    QT_TRANSLATE_NOOP("BandTable", "no loaded Q up to %1 builds the input network"),
    QT_TRANSLATE_NOOP("BandTable", "no loaded Q up to %1 builds the output network"),
    QT_TRANSLATE_NOOP("BandTable", "the input network cannot be built: stray capacitance too high"),
    QT_TRANSLATE_NOOP("BandTable", "the output network cannot be built: stray capacitance too high"),
    QT_TRANSLATE_NOOP("BandTable", "input Q raised to %1"),
    QT_TRANSLATE_NOOP("BandTable", "output Q raised to %1"),
    QT_TRANSLATE_NOOP("BandTable", "Co1 %1 pF is below the tuning capacitor minimum of %2 pF"),
    QT_TRANSLATE_NOOP("BandTable", "Close"),
    QT_TRANSLATE_NOOP("BandTable", "Pi-L C1 (pF)"),
    QT_TRANSLATE_NOOP("BandTable", "Pi-L L1 (uH)"),
    QT_TRANSLATE_NOOP("BandTable", "Pi-L C2 (pF)"),
    QT_TRANSLATE_NOOP("BandTable", "Pi-L L2 (uH)"),
    QT_TRANSLATE_NOOP("BandTable", "Pi-L 2f (dB)"),
    QT_TRANSLATE_NOOP("BandTable", "Pi-L 3f (dB)"),
    QT_TRANSLATE_NOOP("BandTable", "Pi-L C1 %1 pF is below the tuning capacitor minimum of %2 pF"),
    QT_TRANSLATE_NOOP("BandTable", "Q for the tuning capacitor"),
    QT_TRANSLATE_NOOP("BandTable",
                      "Sets each checked band's output Q to the least, in steps of 0.1 from the main window's Qol, "
                      "that keeps the tuning capacitor at or above the minimum over the band's edges and every load "
                      "up to the tank builder's SWR, its plate choke included: the Q the tank builder names."),
    QT_TRANSLATE_NOOP("BandTable", "no output Q up to %1 keeps the tuning capacitor at %2 pF or more"),
    QT_TRANSLATE_NOOP("BandTable",
                      "Output Q: type a band's own Q; a Q in italics is the main window's Qol. Clear the cell to go "
                      "back to Qol."),
    // %1 band, %2 the text typed
    QT_TRANSLATE_NOOP("BandTable", "%1 MHz: \"%2\" is not a number; the row stays as it was"),
    // %1 band, %2 typed MHz, %3 %4 the field's range, %5 the row's frequency
    QT_TRANSLATE_NOOP("BandTable",
                      "%1 MHz: %2 MHz is outside the frequency field's range, %3 to %4 MHz; the row keeps %5 MHz"),
    // %1 band, %2 typed MHz, %3 %4 the band's edges, %5 the row's frequency
    QT_TRANSLATE_NOOP("BandTable",
                      "%1 MHz: %2 MHz lies outside the band's edges, %3 to %4 MHz; the row keeps %5 MHz"),
    // %1 band, %2 typed Q, %3 %4 the field's range
    QT_TRANSLATE_NOOP("BandTable",
                      "%1 MHz: an output Q of %2 is outside the Qol field's range, %3 to %4; the row's Q stays as "
                      "it was"),
};
static_assert(kBandTexts.size() == static_cast<std::size_t>(BandText::RefusedQRange) + 1);

const char* source(BandText which) { return kBandTexts.at(static_cast<std::size_t>(which)); }

} // namespace

QString text(BandText which) { return QCoreApplication::translate("BandTable", source(which)); }

QString sourceText(BandText which) { return QString::fromUtf8(source(which)); }

} // namespace anodyne::ui
