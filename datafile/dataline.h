// Line 5 of an .amp file: the fixed-column line of entries that the program
// reads back.
//
// Writing: each of the 15 field texts is inserted at its column into a line of
// 128 spaces, so the values stand under the header words. A number is written
// in general format in the user's locale. A text is chosen so that loading it
// shows exactly what setting the value shows (the value rounded once to the
// field's decimals), and so that a blank stays before the next field wherever a
// text that short can carry the value; only the widest shown values (a plate
// current of 10 A and more, a frequency of 1000 MHz and more, with a third
// decimal) fill their whole room, as they always have.
//
// Reading: a numeric field runs from its column up to the next field's column
// (the last one to the end of the line), so every value that fits its room reads
// back whole. "." and "," are both taken as the decimal separator. The whole
// line is checked before anything is handed to the window: a bad field raises
// ErrorKind::NotANumber with its characters, and nothing is set.
#pragma once

#include "design/entries.h"
#include "design/networkmethod.h"
#include "design/numericfield.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace anodyne {

inline constexpr std::size_t kDataFieldCount = 15;

// "Ua,V  Ia,A  S,mA/V  ..." : the header above the data line (90 characters).
inline constexpr const char* kAmpColumnHeader =
    "Ua,V  Ia,A  S,mA/V  Ci,pF  Cip,pF  Co,pF  Cop,pF  F,MHz   Type Num Ric Rin  Ra   Qin  Qou ";

// Where field i (0-based, in file order) starts in the data line.
inline constexpr std::array<std::size_t, kDataFieldCount> kDataColumns{0,  6,  12, 20, 27, 35, 42, 50,
                                                                       58, 63, 67, 71, 76, 81, 86};

// Field indexes of the texts that are not numbers.
inline constexpr std::size_t kTypeField = 8;
inline constexpr std::size_t kRicField = 10;
inline constexpr std::size_t kRaField = 12;
inline constexpr std::size_t kRaReadLength = 4; // the load impedance gets exactly these characters back

// The numeric entries the line holds, in file order (fields 1-8, 10, 12, 14, 15).
inline constexpr std::size_t kEntryCount = 12;
inline constexpr std::array<Field, kEntryCount> kEntryFields{Field::Ua,  Field::Ia, Field::S,   Field::Cin,
                                                             Field::Cip, Field::Cot, Field::Cop, Field::Fr,
                                                             Field::Tq,  Field::Rin, Field::Qil, Field::Qol};

using DataFieldTexts = std::array<std::string, kDataFieldCount>;
using EntryValues = std::array<long double, kEntryCount>;

// Everything a save writes, taken from the window as it stands.
struct AmpSnapshot {
    EntryValues values{};              // the fields' values, in the order of kEntryFields
    std::string ra;                    // load impedance as typed
    bool calculateRin = true;          // "Calculate"
    TubeKind tube = TubeKind::Triode;  // Unset when neither or both type buttons are checked
    NetworkMethod inputMethod = NetworkMethod::Standard;  // Zorvex also when no button is checked
    NetworkMethod outputMethod = NetworkMethod::Standard;
    std::string remarks;               // only ever part of a new file's name
    char separator = '.';
    // Component captions as shown on the schematic, and the unit label beside C2 of the input.
    std::string ci1, li, ci2, ci2Unit, co1, lo, co2;
};

// Everything line 5 hands back to the window, already checked.
struct AmpEntries {
    EntryValues values{};             // in the order of kEntryFields
    std::string ra;                   // the load impedance's four characters
    std::optional<bool> rinCalculate; // "+" / "-"; anything else leaves the box
    TubeKind tube = TubeKind::Unset;  // Unset leaves the type and the efficiency
};

// Characters a field may take before it touches the next one (unlimited for the last).
std::size_t dataFieldRoom(std::size_t field);

// The number a field's characters hold, read with either separator; nothing if none.
std::optional<long double> readFieldNumber(std::string_view chars);

// The text of `v` for a numeric field with `room` characters: the general text,
// or the most precise shorter one, that reads back to what setting `v` shows
// in the field. Keeps one character of the room blank when it can.
std::string fieldNumberText(Field field, long double v, std::size_t room, char separator);

// The 15 field texts: numbers limited to their field's range first (as loading
// would limit them anyway), the load impedance as typed but cut to the
// characters loading takes and with control characters blanked.
DataFieldTexts dataFieldTexts(const AmpSnapshot& s);

// Inserts the texts at their columns into 128 spaces, one after another in field
// order; an inserted text shifts the rest of the line to the right.
std::string buildDataLine(const DataFieldTexts& texts);

// Parses and checks the whole data line; raises the conversion error of the first
// bad numeric field and returns nothing then. The error's detail shows the field's
// characters as read, control bytes as "?"; for the last field, which runs to the
// end of the line, without the padding blanks and cut after 64 characters.
AmpEntries readDataLine(std::string_view line);

} // namespace anodyne
