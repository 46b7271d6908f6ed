// Named tube presets: a tube's own data (plate voltage and current,
// transconductance, input and output capacitance, type, optionally a count),
// from the program's built-in list or the user's own file.
//
// The user's file is small readable UTF-8 text that can be copied to another
// machine: one section per tube, "key = value" lines, numbers with "." as the
// decimal point, lines starting with '#' or ';' ignored:
//
//   [My tetrode]
//   Ua = 1500
//   Ia = 0.5
//   S = 30
//   Cin = 35.1
//   Cot = 10
//   type = tetrode
//   count = 1        (optional)
//   source = ...     (optional: where the figures come from)
//
// A damaged file (unreadable, too large, not text, a bad line, a value out of
// its field's range, a name twice) is reported as a fault kind with its line,
// never thrown. The strays Cip and Cop belong to the circuit and are not part of
// a preset.
#pragma once

#include "design/defaults.h"
#include "design/entries.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace anodyne {

struct TubePreset {
    std::string name;
    long double Ua = 0;  // V
    long double Ia = 0;  // A, one tube
    long double S = 0;   // mA/V, one tube
    long double Cin = 0; // pF, one tube
    long double Cot = 0; // pF, one tube
    TubeKind tube = TubeKind::Unset;  // Unset: the preset leaves the type (and efficiency) alone
    std::optional<long double> count; // tubes in parallel (Tq)
    std::string source;               // the datasheet or handbook the figures come from
};

enum class PresetFault {
    None,
    Unreadable,   // the file exists but cannot be read
    TooLarge,     // larger than kMaxPresetFileSize
    NotText,      // not UTF-8 text (binary bytes, control characters)
    BadLine,      // neither a section, a "key = value" line, a comment nor blank
    UnknownKey,   // a key that is not a preset's
    BadValue,     // a number that is not one, a type that is neither triode nor tetrode
    OutOfRange,   // a number outside its field's range
    MissingValue, // a section without Ua, Ia, S, Cin or Cot
    BadName,      // an empty, too long or bracketed section name
    DuplicateName // two sections with one name (letter case aside)
};

inline constexpr std::size_t kMaxPresetFileSize = std::size_t{256} * 1024U;
inline constexpr std::size_t kMaxPresetNameLength = 64; // characters

struct LoadedPresets {
    std::vector<TubePreset> presets; // empty when the file is damaged
    PresetFault fault = PresetFault::None;
    int line = 0;                    // the faulty line, counted from 1 (0: the whole file)
};

// The tubes the program brings. An entry is here only with its source cited
// beside every figure.
std::vector<TubePreset> builtInTubePresets();

// The file's text read, and written (the presets in their order).
LoadedPresets parseUserPresets(std::string_view text);
std::string formatUserPresets(const std::vector<TubePreset>& presets);

// The user's file: a missing file holds no presets and is no fault.
LoadedPresets loadUserPresets(const std::string& path);
// Replaces the file safely (never half written); raises ErrorKind::CannotCreate.
// Returns false, the file untouched, when the presets would make a file larger
// than kMaxPresetFileSize: loading would refuse it, and every saved tube with it.
bool saveUserPresets(const std::string& path, const std::vector<TubePreset>& presets);

// Whether a name can name a preset: trimmed, 1 to kMaxPresetNameLength
// characters, valid UTF-8 without control characters or brackets.
bool validPresetName(std::string_view name);
// Names compared without letter case (Latin and Cyrillic) and outer blanks.
bool samePresetName(std::string_view a, std::string_view b);
std::optional<TubePreset> findTubePreset(std::string_view name, const std::vector<TubePreset>& presets);

// The entries a preset sets: Ua, Ia, S, Cin, Cot; the tube type and its
// efficiency when it names a type; the tube count when it gives one.
EntrySet tubePresetEntries(const TubePreset& preset);
// Sets those entries in `entries`, each as its field shows it once set, and
// returns which it set (for writeEntries).
EntrySet applyTubePreset(const TubePreset& preset, DesignEntries& entries);
// A preset of the tube the entries hold (without a count).
TubePreset tubePresetFrom(const DesignEntries& entries, std::string name);

} // namespace anodyne
