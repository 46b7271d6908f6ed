// What a design pass reads: every entry of the window, as values.
//
// The numbers are the values their fields show, read by each field's own rules
// (numericfield.h): a text that is not a number reads as the field's minimum, and
// nothing is limited to the field's range. The two impedance edits are kept as
// typed, because the pass converts them itself and a bad text is one of its ends.
#pragma once

#include "defaults.h"
#include "networkmethod.h"
#include "numericfield.h"

#include <bitset>
#include <cstddef>
#include <string>

namespace anodyne {

struct DesignEntries {
    long double Ua = startup::Ua;   // V
    long double Ia = startup::Ia;   // A, one tube
    long double S = startup::S;     // mA/V, one tube
    long double Cin = startup::Cin; // pF, one tube
    long double Cip = startup::Cip; // pF
    long double Cot = startup::Cot; // pF, one tube
    long double Cop = startup::Cop; // pF
    long double Eff = startup::Eff;
    // The efficiency follows the tube type when a type is chosen (the window's way);
    // false when it was set on its own after the type, and then Eff holds.
    bool efficiencyOfType = true;
    long double Fr = startup::Fr;   // MHz
    long double Tq = startup::Tq;
    long double Rin = startup::Rin; // Ohm, the manual entry (used when calculateRin is off)
    long double Qio = startup::Qio;
    long double Qil = startup::Qil;
    long double Qoo = startup::Qoo;
    long double Qol = startup::Qol;
    std::string ra = startup::ra;   // Ohm, load impedance as typed
    std::string rex = startup::rex; // Ohm, exciter impedance as typed
    TubeKind tube = startup::tube;
    NetworkMethod inputMethod = startup::inputMethod;
    NetworkMethod outputMethod = startup::outputMethod;
    bool calculateRin = startup::calculateRin;  // "Calculate": Rin from the power gain
    bool checkInputQ = startup::checkInputQ;    // "Check Q" of the input network
    bool checkOutputQ = startup::checkOutputQ;  // "Check Q" of the output network (wins over the input's)
    char separator = '.';      // the user's decimal separator; number texts round trip through it
};

// Each entry by name, for saying which of them a file, a preset or the command
// line sets. The numeric ones come first, in the order of their fields (Field).
enum class Entry {
    Ua, Ia, S, Cin, Cip, Cot, Cop, Eff, Fr, Tq, Rin, Qio, Qil, Qoo, Qol,
    Ra, Rex, Tube, InputMethod, OutputMethod, CalculateRin, CheckInputQ, CheckOutputQ,
};
inline constexpr std::size_t kEntryKindCount = static_cast<std::size_t>(Entry::CheckOutputQ) + 1;
inline constexpr std::size_t kNumericEntryCount = static_cast<std::size_t>(Entry::Qol) + 1;

class EntrySet {
public:
    EntrySet() = default;
    static EntrySet all() { return EntrySet(std::bitset<kEntryKindCount>().set()); }
    void add(Entry e) { bits_.set(static_cast<std::size_t>(e)); }
    bool has(Entry e) const { return bits_.test(static_cast<std::size_t>(e)); }
    bool empty() const { return bits_.none(); }

private:
    explicit EntrySet(std::bitset<kEntryKindCount> bits) : bits_(bits) {}
    std::bitset<kEntryKindCount> bits_;
};

// The field of a numeric entry (Ua .. Qol), and the entry of a field that is one.
constexpr Field fieldOf(Entry e) { return static_cast<Field>(e); }
constexpr Entry entryOf(Field f) { return static_cast<Entry>(f); }
constexpr bool isNumeric(Entry e) { return static_cast<std::size_t>(e) < kNumericEntryCount; }

// A numeric entry's value, by its field.
long double& numericEntry(DesignEntries& entries, Field field);
long double numericEntry(const DesignEntries& entries, Field field);

} // namespace anodyne
