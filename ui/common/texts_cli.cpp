#include "ui/common/texts.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace anodyne::ui {
namespace {

// In the order of CliText (checked below).
constexpr std::array kCliTexts{
    std::pair{CliText::HelpUsage, QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options] [FILE.amp]")},
    std::pair{CliText::HelpAbout, QT_TRANSLATE_NOOP("CommandLine", "Designs a grounded-grid tube amplifier's output and input networks without a window. The "
                   "entries are the program's start-up values, or those of an .amp file as File > Open loads them, "
                   "then a tube preset, then each --set. A lone FILE.amp opens the window with that file.")},
    std::pair{CliText::HelpOptions, QT_TRANSLATE_NOOP("CommandLine", "Options:")},
    std::pair{CliText::HelpSheet, QT_TRANSLATE_NOOP("CommandLine", "Print the design sheet at the design frequency as text.")},
    std::pair{CliText::HelpBands, QT_TRANSLATE_NOOP("CommandLine", "Print the band table of the HF bands as CSV.")},
    std::pair{CliText::HelpNetlist, QT_TRANSLATE_NOOP("CommandLine", "Print the design as an ngspice deck.")},
    std::pair{CliText::HelpTank, QT_TRANSLATE_NOOP("CommandLine", "Print the tank builder's table of the HF bands as CSV: the plate coil's tap and the "
                  "capacitors' ranges over each band.")},
    std::pair{CliText::HelpInputMethod, QT_TRANSLATE_NOOP("CommandLine", "Input network method: Standard, UA3DA, \"Impedance Transformer\", W5FD or Zorvex.")},
    std::pair{CliText::HelpOutputMethod, QT_TRANSLATE_NOOP("CommandLine", "Output network method, named as for --input-method.")},
    std::pair{CliText::HelpFrequency, QT_TRANSLATE_NOOP("CommandLine", "Design frequency in MHz for --sheet and --netlist (\".\" as decimal point).")},
    std::pair{CliText::HelpTopology, QT_TRANSLATE_NOOP("CommandLine", "The output tank: pi (the default) or pi-l.")},
    std::pair{CliText::HelpRm, QT_TRANSLATE_NOOP("CommandLine", "The Pi-L's image resistance: ohms strictly between the load Ra and the plate load Re, or "
                "\"geometric\" for the square root of Re x Ra (default 300).")},
    std::pair{CliText::HelpSet, QT_TRANSLATE_NOOP("CommandLine", "Set an entry, after the file's: %1. Type is TRI or TET, Ric is + (calculate Rin) or -. "
                 "Repeatable.")},
    std::pair{CliText::HelpTube, QT_TRANSLATE_NOOP("CommandLine", "Take a tube preset's entries, after the file's and before each --set.")},
    std::pair{CliText::HelpCoilDiameter, QT_TRANSLATE_NOOP("CommandLine", "--tank, --coil: the diameter of the form the coil is wound on in mm (the inside of "
                          "the winding); with any coil option the tank has one plate coil.")},
    std::pair{CliText::HelpConductor, QT_TRANSLATE_NOOP("CommandLine", "--tank: round wire of this diameter in mm.")},
    std::pair{CliText::HelpTubing, QT_TRANSLATE_NOOP("CommandLine", "--tank: tubing of this outside diameter in mm.")},
    std::pair{CliText::HelpPitch, QT_TRANSLATE_NOOP("CommandLine", "--tank: turn spacing in mm, centre to centre, more than the conductor's diameter.")},
    std::pair{CliText::HelpLoadSwr, QT_TRANSLATE_NOOP("CommandLine", "--tank: the worst load SWR the capacitors must tune (at least 1, default 2).")},
    std::pair{CliText::HelpShorted, QT_TRANSLATE_NOOP("CommandLine", "--tank: unused turns shorted rather than open.")},
    std::pair{CliText::HelpHelp, QT_TRANSLATE_NOOP("CommandLine", "Print this help (also -h, --help-all).")},
    std::pair{CliText::HelpVersion, QT_TRANSLATE_NOOP("CommandLine", "Print the version (also -v).")},
    std::pair{CliText::HelpExitCodes, QT_TRANSLATE_NOOP("CommandLine", "Exit codes: 0 done; 1 no whole, physically sound design (a band table or tank with a "
                       "band that has none), or standard output could not be written; 2 bad arguments or a file "
                       "that cannot be read.")},
    std::pair{CliText::UnknownOption, QT_TRANSLATE_NOOP("CommandLine", "unknown option %1 (see --help)")},
    std::pair{CliText::MissingValue, QT_TRANSLATE_NOOP("CommandLine", "the option %1 needs a value")},
    std::pair{CliText::UnexpectedValue, QT_TRANSLATE_NOOP("CommandLine", "the option %1 takes no value, not \"%2\"")},
    std::pair{CliText::NoMode, QT_TRANSLATE_NOOP("CommandLine", "say what to print: --bands, --sheet, --netlist or --tank (see --help)")},
    std::pair{CliText::TwoModes, QT_TRANSLATE_NOOP("CommandLine", "give only one of --bands, --sheet, --netlist and --tank")},
    std::pair{CliText::TwoFiles, QT_TRANSLATE_NOOP("CommandLine", "one data file at most: \"%1\" is a second one")},
    std::pair{CliText::UnknownMethod, QT_TRANSLATE_NOOP("CommandLine", "unknown method \"%1\": Standard, UA3DA, \"Impedance Transformer\", W5FD or Zorvex")},
    std::pair{CliText::NotANumber, QT_TRANSLATE_NOOP("CommandLine", "%1: \"%2\" is not a number (\".\" as decimal point)")},
    std::pair{CliText::OutOfRange, QT_TRANSLATE_NOOP("CommandLine", "%1: \"%2\" is outside its range from %3 to %4")},
    std::pair{CliText::PitchNotAboveWire, QT_TRANSLATE_NOOP("CommandLine", "--pitch: %1 mm must be more than the conductor's diameter of %2 mm")},
    std::pair{CliText::UnknownTopology, QT_TRANSLATE_NOOP("CommandLine", "unknown topology \"%1\": pi or pi-l")},
    std::pair{CliText::BadImage, QT_TRANSLATE_NOOP("CommandLine", "--rm: \"%1\" is neither ohms above zero nor \"geometric\"")},
    std::pair{CliText::ImageNeedsPiL, QT_TRANSLATE_NOOP("CommandLine", "--rm needs --topology pi-l")},
    std::pair{CliText::ImageOutOfRange, QT_TRANSLATE_NOOP("CommandLine", "--rm: %1 Ohm is not strictly between the load Ra %2 Ohm and the plate load Re %3 Ohm")},
    std::pair{CliText::SetWithoutValue, QT_TRANSLATE_NOOP("CommandLine", "--set: \"%1\" is not NAME=VALUE")},
    std::pair{CliText::UnknownEntry, QT_TRANSLATE_NOOP("CommandLine", "--set: unknown entry \"%1\"; the entries are %2")},
    std::pair{CliText::BadChoice, QT_TRANSLATE_NOOP("CommandLine", "--set: %1 is %3 or %4, not \"%2\"")},
    std::pair{CliText::TwoConductors, QT_TRANSLATE_NOOP("CommandLine", "give only one of --conductor and --tubing")},
    std::pair{CliText::NotForMode, QT_TRANSLATE_NOOP("CommandLine", "the option %1 is for --tank only")},
    std::pair{CliText::FrequencyForBands, QT_TRANSLATE_NOOP("CommandLine", "--frequency: the band table has its own frequencies; --bands and --tank design every band at its own")},
    std::pair{CliText::UnknownTube, QT_TRANSLATE_NOOP("CommandLine", "unknown tube \"%1\"; the tubes are: %2")},
    std::pair{CliText::MoreTubes, QT_TRANSLATE_N_NOOP("CommandLine", "and %n more")},
    std::pair{CliText::DesignFails, QT_TRANSLATE_NOOP("CommandLine", "the design fails: %1")},
    std::pair{CliText::DesignRefused, QT_TRANSLATE_NOOP("CommandLine", "no design: %1")},
    std::pair{CliText::BandsFailed, QT_TRANSLATE_N_NOOP("CommandLine", "%n of %1 bands have no design (see the Note column)")},
    std::pair{CliText::BandRefused, QT_TRANSLATE_NOOP("CommandLine", "band %1: %2")},
    std::pair{CliText::Clamped, QT_TRANSLATE_NOOP("CommandLine", "the file's entries outside their fields' ranges were limited to them: %1")},
    std::pair{CliText::WriteFailed, QT_TRANSLATE_NOOP("CommandLine", "cannot write to standard output: %1")},
    std::pair{CliText::TankFailed, QT_TRANSLATE_NOOP("CommandLine", "no tank: %1")},
    std::pair{CliText::PiLNotFinite, QT_TRANSLATE_NOOP("CommandLine", "the Pi-L cannot be built: an entry is not a finite number")},
    std::pair{CliText::PiLNotPositive, QT_TRANSLATE_NOOP("CommandLine", "the Pi-L cannot be built: Re, Ra, Q, the frequency and Rm must be more than zero")},
    std::pair{CliText::PiLImageOutOfRange, QT_TRANSLATE_NOOP("CommandLine", "the Pi-L cannot be built: Rm %1 Ohm is not strictly between Ra %2 Ohm and Re %3 Ohm")},
    std::pair{CliText::PiLQTooLow, QT_TRANSLATE_NOOP("CommandLine", "the Pi-L cannot be built: at Rm %1 Ohm the output Q must be more than %2 (%3 or more), or "
                    "at Q %4 Rm more than %5 Ohm")},
    std::pair{CliText::PiLNoTuningCapacitor, QT_TRANSLATE_NOOP("CommandLine", "the Pi-L cannot be built: C1 %1 pF is less than the tube's output capacitance with "
                              "strays %2 pF")},
    std::pair{CliText::PiLNoFiniteResponse, QT_TRANSLATE_NOOP("CommandLine", "the Pi-L cannot be built: the network has no finite response")},
    std::pair{CliText::PiLNotDesigned, QT_TRANSLATE_NOOP("CommandLine", "no Pi-L was designed")},
    std::pair{CliText::PiLCannotBeBuilt, QT_TRANSLATE_NOOP("CommandLine", "band %1: %2")},
    std::pair{CliText::TankNoBands, QT_TRANSLATE_NOOP("CommandLine", "no band to build the tank for")},
    std::pair{CliText::TankBadBand, QT_TRANSLATE_NOOP("CommandLine", "band %1 has a figure that is not a positive number")},
    std::pair{CliText::TankNoCoil, QT_TRANSLATE_NOOP("CommandLine", "no coil can be wound for the bands' inductance")},
    std::pair{CliText::TankBadWinding, QT_TRANSLATE_NOOP("CommandLine", "the coil cannot be wound: sizes above zero, the pitch more than the conductor and the "
                        "conductor inside the coil's diameter")},
    std::pair{CliText::TankBadOptions, QT_TRANSLATE_NOOP("CommandLine", "the tank's options are out of range")},
    std::pair{CliText::WarnTapsClose, QT_TRANSLATE_NOOP("CommandLine", "the tap is %1 turns from band %2's")},
    std::pair{CliText::WarnUnusedResonate, QT_TRANSLATE_NOOP("CommandLine", "the unused turns resonate at %1 MHz, near the band")},
    std::pair{CliText::WarnOverheats, QT_TRANSLATE_NOOP("CommandLine", "the coil's conductor carries %1 W/cm2, more than %2 W/cm2")},
    std::pair{CliText::WarnTapBeyondCoil, QT_TRANSLATE_NOOP("CommandLine", "the whole coil gives %1 uH, less than %2 uH")},
    std::pair{CliText::WarnTapUnderOneTurn, QT_TRANSLATE_NOOP("CommandLine", "the tap is %1 turns into its coil, less than one")},
    std::pair{CliText::WarnShortedUnderOneTurn, QT_TRANSLATE_NOOP("CommandLine", "%1 turns shorted, less than one")},
    std::pair{CliText::WarnTuningBelowMinimum, QT_TRANSLATE_NOOP("CommandLine", "the tuning capacitor needs %1 pF, below the minimum of %2 pF")},
    std::pair{CliText::WarnNoMatch, QT_TRANSLATE_NOOP("CommandLine", "every load only up to SWR %1: beyond, some cannot be tuned")},
    std::pair{CliText::WarnLoadingNegative, QT_TRANSLATE_NOOP("CommandLine", "every load only up to SWR %1: beyond, some need a negative loading capacitance")},
    std::pair{CliText::ColumnBand, QT_TRANSLATE_NOOP("CommandLine", "Band")},
    std::pair{CliText::ColumnFrequency, QT_TRANSLATE_NOOP("CommandLine", "Frequency (MHz)")},
    std::pair{CliText::ColumnLowEdge, QT_TRANSLATE_NOOP("CommandLine", "Low edge (MHz)")},
    std::pair{CliText::ColumnHighEdge, QT_TRANSLATE_NOOP("CommandLine", "High edge (MHz)")},
    std::pair{CliText::ColumnOutputQ, QT_TRANSLATE_NOOP("CommandLine", "Output Q")},
    std::pair{CliText::ColumnL1, QT_TRANSLATE_NOOP("CommandLine", "L1 (uH)")},
    std::pair{CliText::ColumnTap, QT_TRANSLATE_NOOP("CommandLine", "Tap (turns)")},
    std::pair{CliText::ColumnC1Min, QT_TRANSLATE_NOOP("CommandLine", "C1 min (pF)")},
    std::pair{CliText::ColumnC1Max, QT_TRANSLATE_NOOP("CommandLine", "C1 max (pF)")},
    std::pair{CliText::ColumnC2Min, QT_TRANSLATE_NOOP("CommandLine", "C2 min (pF)")},
    std::pair{CliText::ColumnC2Max, QT_TRANSLATE_NOOP("CommandLine", "C2 max (pF)")},
    std::pair{CliText::ColumnTuningPeak, QT_TRANSLATE_NOOP("CommandLine", "Tuning peak (V)")},
    std::pair{CliText::ColumnLoadingPeak, QT_TRANSLATE_NOOP("CommandLine", "Loading peak (V)")},
    std::pair{CliText::ColumnCoilCurrent, QT_TRANSLATE_NOOP("CommandLine", "Coil current (A RMS)")},
    std::pair{CliText::ColumnCoilDissipation, QT_TRANSLATE_NOOP("CommandLine", "Coil dissipation (W)")},
    std::pair{CliText::ColumnUnloadedQ, QT_TRANSLATE_NOOP("CommandLine", "Unloaded Q")},
    std::pair{CliText::ColumnL2, QT_TRANSLATE_NOOP("CommandLine", "L2 (uH)")},
    std::pair{CliText::ColumnL2Tap, QT_TRANSLATE_NOOP("CommandLine", "L2 tap (turns)")},
    std::pair{CliText::ColumnNote, QT_TRANSLATE_NOOP("CommandLine", "Note")},
    std::pair{CliText::ColumnC1, QT_TRANSLATE_NOOP("CommandLine", "C1 (pF)")},
    std::pair{CliText::ColumnL2Value, QT_TRANSLATE_NOOP("CommandLine", "L2 (uH)")},
    std::pair{CliText::ColumnC2, QT_TRANSLATE_NOOP("CommandLine", "C2 (pF)")},
    std::pair{CliText::PiLTitle, QT_TRANSLATE_NOOP("CommandLine", "Pi-L output network")},
    std::pair{CliText::PiLHeadline, QT_TRANSLATE_NOOP("CommandLine", "Rm %1 Ohm, output Q %2, at %3 MHz")},
    std::pair{CliText::PiLC1Total, QT_TRANSLATE_NOOP("CommandLine", "C1 total, Ct included")},
    std::pair{CliText::PiLCo1, QT_TRANSLATE_NOOP("CommandLine", "C1, the tuning capacitor")},
    std::pair{CliText::PiLL1, QT_TRANSLATE_NOOP("CommandLine", "L1")},
    std::pair{CliText::PiLC2, QT_TRANSLATE_NOOP("CommandLine", "C2")},
    std::pair{CliText::PiLL2, QT_TRANSLATE_NOOP("CommandLine", "L2")},
    std::pair{CliText::PiLCo1WithUa, QT_TRANSLATE_NOOP("CommandLine", "C1 peak with Ua")},
    std::pair{CliText::PiLC2AtSwr2, QT_TRANSLATE_NOOP("CommandLine", "C2 peak at SWR 2")},
    std::pair{CliText::PiLC2AtSwr3, QT_TRANSLATE_NOOP("CommandLine", "C2 peak at SWR 3")},
    std::pair{CliText::PiLL1Loss, QT_TRANSLATE_NOOP("CommandLine", "L1 dissipation")},
    std::pair{CliText::PiLL2Loss, QT_TRANSLATE_NOOP("CommandLine", "L2 dissipation")},
    std::pair{CliText::PiLHarmonic, QT_TRANSLATE_NOOP("CommandLine", "%1f")},
};

constexpr bool inOrder()
{
    for (std::size_t i = 0; i < kCliTexts.size(); ++i)
        if (static_cast<std::size_t>(kCliTexts[i].first) != i)
            return false;
    return true;
}
static_assert(inOrder() && kCliTexts.size() == static_cast<std::size_t>(CliText::PiLHarmonic) + 1);

const char* source(CliText which) { return kCliTexts.at(static_cast<std::size_t>(which)).second; }

} // namespace

QString text(CliText which) { return QCoreApplication::translate("CommandLine", source(which)); }

QString countText(CliText which, int n)
{
    return QCoreApplication::translate("CommandLine", source(which), nullptr, n);
}
QString text(CliText which, int count) { return QCoreApplication::translate("CommandLine", source(which), nullptr, count); }

QString text(CliText which, Wording wording)
{
    return wording == Wording::Translated ? text(which) : sourceText(which);
}

QString sourceText(CliText which) { return QString::fromUtf8(source(which)); }

} // namespace anodyne::ui
