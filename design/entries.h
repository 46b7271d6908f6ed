// What a design pass reads: every entry of the window, as values.
//
// The numbers are the values their fields show, read by each field's own rules
// (numericfield.h): a text that is not a number reads as the field's minimum, and
// nothing is limited to the field's range. The two impedance edits are kept as
// typed, because the pass converts them itself and a bad text is one of its ends.
#pragma once

#include "networkmethod.h"

#include <string>

namespace anodyne {

// The tube-type radio group; Unset when neither button is checked (the plate
// load and the efficiency then keep what they were).
enum class TubeKind { Triode, Tetrode, Unset };

struct DesignEntries {
    long double Ua = 1050;  // V
    long double Ia = 0.5;   // A, one tube
    long double S = 2.5;    // mA/V, one tube
    long double Cin = 10;   // pF, one tube
    long double Cip = 5;    // pF
    long double Cot = 10;   // pF, one tube
    long double Cop = 30;   // pF
    long double Eff = 0.65L;
    long double Fr = 14.05L; // MHz
    long double Tq = 1;
    long double Rin = 1;    // Ohm, the manual entry (used when calculateRin is off)
    long double Qio = 80;
    long double Qil = 3;
    long double Qoo = 200;
    long double Qol = 13;
    std::string ra = "50";  // Ohm, load impedance as typed
    std::string rex = "50"; // Ohm, exciter impedance as typed
    TubeKind tube = TubeKind::Triode;
    NetworkMethod inputMethod = NetworkMethod::Standard;
    NetworkMethod outputMethod = NetworkMethod::Standard;
    bool calculateRin = true;  // "Calculate": Rin from the power gain
    bool checkInputQ = false;  // "Check Q" of the input network
    bool checkOutputQ = false; // "Check Q" of the output network (wins over the input's)
    char separator = '.';      // the user's decimal separator; number texts round trip through it
};

} // namespace anodyne
