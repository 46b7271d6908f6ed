// A report row's notes: each a kind with its numbers, worded only when shown, in
// the user's language or as written (CSV), with the user's decimal separator or
// ".". A new kind is one enumerator here and one case in noteText (the compiler
// holds the switch complete).
#pragma once

#include "report/texts.h"

#include <QString>

#include <vector>

namespace anodyne::report {

enum class NoteKind {
    // The band table. `detail` and `numbers` as listed.
    NoQ,                   // detail: 0 input, 1 output; numbers: the Q field's maximum
    Impossible,            // detail: 0 input, 1 output
    DesignFault,           // detail: the ErrorKind; text: the fault's own words
    Unsound,               // detail: the analysis::Unsound kind; numbers: the entry's value
    InputQRaised,          // numbers: the Q used
    OutputQRaised,         // numbers: the Q used
    Co1BelowMinimum,       // numbers: Co1 pF, the minimum pF
    PiLFault,              // detail: the PiLFault; numbers: Rm, Ra, Re, Q, least Q, least Q in steps, least Rm,
                           // C1 total pF, Ct pF
    PiLTuningBelowMinimum, // numbers: the Pi-L's tuning capacitor pF, the minimum pF
    // The tank builder. names: the band, then the other band; detail: the coil (tank::CoilRole).
    TapsClose,             // numbers: turns apart, the least spacing
    UnusedTurnsResonate,   // numbers: resonance MHz, margin (share); detail2: 1 when shorted already,
                           // 2 when shorted already and the high bands have a coil of their own
    CoilOverheats,         // numbers: W/cm2, limit W/cm2
    OutputCoilOverheats,   // numbers: W/cm2, limit W/cm2; names[1]: L2's conductor
    TapBeyondCoil,         // numbers: uH the whole coil gives, uH wanted
    TapUnderOneTurn,       // numbers: turns into its coil
    ShortedUnderOneTurn,   // numbers: turns shorted
    TuningBelowMinimum,    // numbers: least pF, minimum pF, the Q it needs (0: none up to the next number), Q limit
    OutputCapacitanceTooLarge, // numbers: Ct pF, pF the band needs at the plate, the Q it needs (0: none up to
                               // the next number), Q limit
    NoMatchWithinSwr,      // numbers: SWR
    LoadingNegative,       // numbers: SWR
};

struct Note {
    NoteKind kind = NoteKind::NoQ;
    int detail = 0;
    int detail2 = 0;
    std::vector<long double> numbers;
    std::vector<QString> names;
    QString text;
};

QString noteText(const Note& note, ui::Wording wording, char separator);

} // namespace anodyne::report
