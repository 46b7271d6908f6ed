// The command line's arguments read into a request, without a toolkit: the
// output asked for, the data file (its bytes as given), the entries to set and
// the options of the Pi-L and the tank. Every fault is a kind with the texts it
// names; the command line words it (cliwords.h).
#pragma once

#include "analysis/pil.h"
#include "design/defaults.h"
#include "design/entries.h"
#include "design/networkmethod.h"
#include "tank/tank.h"

#include "clitankparts.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace anodyne::cli {

enum class Mode { None, Help, Version, Sheet, Bands, Netlist, Tank, Supply };

// One --set NAME=VALUE, checked: the entry and its new value.
struct EntrySetting {
    Entry entry = Entry::Ua;
    long double number = 0;       // numeric entries, already as their field shows it
    std::string text;             // Ra and Rex: the number as typed
    bool on = false;              // CalculateRin
    TubeKind tube = TubeKind::Unset;
};

// The plate coil of --tank as the options give it; unset figures are the builder's.
struct CoilOptions {
    std::optional<double> formDiameterMm;
    std::optional<double> wireMm;   // round wire
    std::optional<double> tubingMm; // tubing, outside diameter
    std::optional<double> pitchMm;
    bool given() const { return formDiameterMm || wireMm || tubingMm || pitchMm; }
};

struct Request {
    Mode mode = Mode::None;
    std::optional<std::string> file; // bytes as given
    std::optional<std::string> tube; // a tube preset's name
    std::vector<EntrySetting> settings;
    std::optional<NetworkMethod> inputMethod;
    std::optional<NetworkMethod> outputMethod;
    std::optional<long double> frequency; // MHz, as the field shows it
    analysis::OutputTopology topology = analysis::OutputTopology::Pi;
    bool topologyGiven = false; // else a band plan beside the file may choose it
    analysis::ImageResistance image;
    bool imageGiven = false;
    CoilOptions coil;
    std::optional<double> loadSwr;
    bool shorted = false;
    std::optional<double> conductionDegrees; // --sheet and --bands: the tube's pulse for the emitted harmonics
    TankPartsRequest parts; // the parts around the tank, --tank only
};

enum class UsageFault {
    UnknownOption,      // subject: the option
    MissingValue,       // subject
    UnexpectedValue,    // subject: an option that takes none, given one
    NoMode,
    TwoModes,
    TwoFiles,           // value: the second file
    UnknownMethod,      // value
    NotANumber,         // subject, value
    OutOfRange,         // subject, value, low, high: inclusive, as the field writes them
    PitchNotAboveWire,  // value: the pitch, low: the conductor's diameter
    UnknownTopology,    // value
    BadImage,           // value: not "geometric" nor a number above zero
    ImageNeedsPiL,      // --rm without --topology pi-l
    ImageOutOfRange,    // value: Rm, low: Ra, high: Re (found once the design is done)
    SetWithoutValue,    // value: the argument without "="
    UnknownEntry,       // subject: the name
    BadChoice,          // subject, value, low and high: the two choices
    TwoConductors,      // --conductor and --tubing
    NotForMode,         // subject: a --tank option given for another output
    FrequencyForBands,  // --frequency with --bands or --tank
    UnknownTube,        // value
    NotForSheetOrBands, // subject: an option of --sheet and --bands given for another output
    BadCapacitorRange,  // subject, value: not MIN:MAX:KV
    BadBandQ,           // value, low, high: the Q's range
    UnknownBand,        // value: the band, low: the bands there are
    BadFeed,            // value: not shunt nor series
    WindingPitch,       // subject: the pitch option, value: the pitch, low: the conductor's diameter
    WindingConductors,  // subject, value: the two conductor options given together
};

struct UsageError {
    UsageFault fault = UsageFault::UnknownOption;
    std::string subject;
    std::string value;
    std::string low;
    std::string high;
};

using Parsed = std::variant<Request, UsageError>;

// The arguments after the program's name, as bytes.
Parsed parseArguments(const std::vector<std::string>& arguments);

// One --set value ("Ua=2500"); the names are those of the data file's header line
// (Ci, Co, F, Num, Qin, Qou, Type, Ric ...) plus Rex, Qio, Qoo and Eff, in any case.
std::variant<EntrySetting, UsageError> entrySetting(const std::string& nameAndValue);

// The tank builder's options as the request gives them, the builder's own where it
// gives none; a coil option makes the main coil the only plate coil.
// The tank builder's options: `base` (the defaults, or a band plan's) with the
// request's coil, SWR and unused-turns options over it.
tank::TankOptions tankOptionsOf(const Request& request, const tank::TankOptions& base = {});

// The settings over the entries, in order.
void applySettings(const std::vector<EntrySetting>& settings, DesignEntries& entries);

// The names --set takes, in the header line's order (for the help).
std::vector<std::string> settingNames();

// Whether the arguments ask for the command line: a long option (-- and a word,
// known or not, so that an unknown one is reported without a display) or one of
// its short options. A lone data file opens the window instead.
bool wantsCommandLine(const std::vector<std::string>& arguments);

// The data file the window opens at start: the one word that is no option nor a
// one-dash option's value (-style fusion); none when there is no such word.
std::optional<std::string> windowFile(const std::vector<std::string>& arguments);

} // namespace anodyne::cli
