// Whether a finished design makes physical sense. The main window shows what a
// pass computed, math notices and all; everything beyond it (the design sheet,
// the band table, the netlist, the command line) refuses a design that does not
// make sense and says which entry is at fault.
#pragma once

#include "design/entries.h"
#include "design/results.h"

namespace anodyne::analysis {

enum class Unsound {
    None,
    MathNotice,                 // the pass took the square root of a negative number somewhere
    LoadNotPositive,            // Ra, the load impedance (value: its ohms)
    ExciterNotPositive,         // Rex, the input impedance the exciter drives from (value: its ohms)
    InputResistanceNotPositive, // Rin, the cathode's input resistance (value: its ohms)
    LoadNotWhole,               // Ra as typed (value) is no whole number of ohms from 1 to kMostWholeOhms
    ExciterNotWhole,            // Rex, the same
};

// The pass takes Ra and Rex in whole ohms, the fraction cut off, in a 32-bit integer.
inline constexpr long double kMostWholeOhms = 2147483647.0L;

struct Soundness {
    Unsound kind = Unsound::None;
    long double value = 0; // the entry's value, for the wording

    bool sound() const { return kind == Unsound::None; }
};

// Judges a pass that ran to its end; a pass that did not is not a design at all.
Soundness soundnessOf(const DesignResult& result);

// The entry a pass that ended in an arithmetic fault stumbled on, when the pass had
// stored it: Ra or Rex at or below zero (a fraction is stored cut to whole ohms).
// None when the fault names no entry.
Soundness faultCause(const DesignResult& result);

// Judges the impedance entries before a pass: Ra and Rex typed as numbers the pass
// cannot take (at or below zero, a fraction that is cut to 0 Ohm, beyond a 32-bit
// whole number) would end it in an arithmetic fault that names no entry. A text
// that is no number is the pass's own to report.
Soundness entrySoundness(const DesignEntries& entries);

} // namespace anodyne::analysis
