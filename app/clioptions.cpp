#include "clioptions.h"

#include "design/numericfield.h"
#include "analysis/pulse.h"
#include "design/numtext.h"
#include "tank/optionranges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace anodyne::cli {
namespace {

bool sameWord(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// The method names as the data file's records write them.
std::optional<NetworkMethod> methodNamed(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, NetworkMethod>, 5> names{{
        {"Standard", NetworkMethod::Standard},
        {"UA3DA", NetworkMethod::UA3DA},
        {"Impedance Transformer", NetworkMethod::ImpedanceTransformer},
        {"W5FD", NetworkMethod::W5FD},
        {"Zorvex", NetworkMethod::Zorvex}}};
    for (const auto& [text, method] : names)
        if (sameWord(name, text))
            return method;
    return std::nullopt;
}

// The least and the greatest value a field takes, as it reads them back from its
// own text: the bounds are inclusive exactly as the field is.
long double fieldBound(Field field, double bound)
{
    const NumericFieldSpec& settings = fieldSpec(field);
    return readFieldValue(settings, fieldValueText(settings, static_cast<long double>(bound), '.'), '.');
}

std::string boundText(Field field, double bound)
{
    return fieldValueText(fieldSpec(field), static_cast<long double>(bound), '.');
}

// A number for a field: in its range, then as the field shows it once set.
std::variant<long double, UsageError> fieldNumber(Field field, const std::string& subject, const std::string& value)
{
    const NumericFieldSpec& settings = fieldSpec(field);
    const std::optional<long double> v = tryParseNumber(value, '.');
    if (!v)
        return UsageError{UsageFault::NotANumber, subject, value, {}, {}};
    if (*v < fieldBound(field, settings.minimum) || *v > fieldBound(field, settings.maximum))
        return UsageError{UsageFault::OutOfRange, subject, value, boundText(field, settings.minimum),
                          boundText(field, settings.maximum)};
    const std::string shown = fieldValueText(settings, *v, '.');
    return readFieldValue(settings, shown, '.');
}

std::string rangeBound(double v) { return generalText(static_cast<long double>(v), '.'); }

// A tank option's number: inside the range the tank builder's field takes, both ends included.
std::variant<double, UsageError> rangedNumber(const std::string& subject, const std::string& value,
                                              tank::OptionRange range)
{
    const std::optional<long double> v = tryParseNumber(value, '.');
    if (!v || std::isnan(static_cast<double>(*v)))
        return UsageError{UsageFault::NotANumber, subject, value, {}, {}};
    if (!range.holds(static_cast<double>(*v)))
        return UsageError{UsageFault::OutOfRange, subject, value, rangeBound(range.least), rangeBound(range.most)};
    return static_cast<double>(*v);
}

struct SettingName {
    std::string_view name;
    Entry entry;
};

// The data file's header names first, in its order, then the entries it does not hold.
constexpr std::array<SettingName, 25> kSettingNames{{
    {"Ua", Entry::Ua}, {"Ia", Entry::Ia}, {"S", Entry::S}, {"Ci", Entry::Cin}, {"Cip", Entry::Cip},
    {"Co", Entry::Cot}, {"Cop", Entry::Cop}, {"F", Entry::Fr}, {"Type", Entry::Tube}, {"Num", Entry::Tq},
    {"Ric", Entry::CalculateRin}, {"Rin", Entry::Rin}, {"Ra", Entry::Ra}, {"Qin", Entry::Qil},
    {"Qou", Entry::Qol}, {"Rex", Entry::Rex}, {"Qio", Entry::Qio}, {"Qoo", Entry::Qoo}, {"Eff", Entry::Eff},
    // The window's own names of the same entries.
    {"Cin", Entry::Cin}, {"Cot", Entry::Cot}, {"Fr", Entry::Fr}, {"Tq", Entry::Tq}, {"Qil", Entry::Qil},
    {"Qol", Entry::Qol},
}};
constexpr std::size_t kListedSettingNames = 19;

// Options that take a value, and those that take none.
constexpr std::array<std::string_view, 13> kValueOptions{"input-method", "output-method", "frequency", "topology",
                                                         "rm", "coil-diameter", "conductor", "tubing", "pitch",
                                                         "load-swr", "set", "tube", "conduction-angle"};
constexpr std::array<std::string_view, 9> kFlagOptions{"help", "help-all", "version", "sheet", "bands", "netlist",
                                                       "tank", "shorted", "supply"};
constexpr std::array<std::string_view, 3> kShortOptions{"-h", "-?", "-v"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& list, std::string_view word)
{
    return std::find(list.begin(), list.end(), word) != list.end();
}

// Applies one option with its value to the request; a fault ends the parse.
std::optional<UsageError> takeValue(Request& r, const std::string& name, const std::string& value)
{
    const std::string subject = "--" + name;
    if (name == "input-method" || name == "output-method") {
        const std::optional<NetworkMethod> m = methodNamed(value);
        if (!m)
            return UsageError{UsageFault::UnknownMethod, subject, value, {}, {}};
        (name == "input-method" ? r.inputMethod : r.outputMethod) = *m;
    } else if (name == "frequency") {
        auto v = fieldNumber(Field::Fr, subject, value);
        if (auto* e = std::get_if<UsageError>(&v))
            return *e;
        r.frequency = std::get<long double>(v);
    } else if (name == "topology") {
        r.topologyGiven = true;
        if (sameWord(value, "pi"))
            r.topology = analysis::OutputTopology::Pi;
        else if (sameWord(value, "pi-l"))
            r.topology = analysis::OutputTopology::PiL;
        else
            return UsageError{UsageFault::UnknownTopology, subject, value, {}, {}};
    } else if (name == "rm") {
        r.imageGiven = true;
        if (sameWord(value, "geometric")) {
            r.image = {analysis::ImageChoice::GeometricMean, analysis::kDefaultImageOhms};
        } else {
            const std::optional<long double> v = tryParseNumber(value, '.');
            if (!v || std::isnan(static_cast<double>(*v)))
                return UsageError{UsageFault::BadImage, subject, value, {}, {}};
            auto ohms = rangedNumber(subject, value, tank::kImageRangeOhm);
            if (auto* e = std::get_if<UsageError>(&ohms))
                return *e;
            r.image = {analysis::ImageChoice::Custom, *v};
        }
    } else if (name == "set") {
        auto s = entrySetting(value);
        if (auto* e = std::get_if<UsageError>(&s))
            return *e;
        r.settings.push_back(std::get<EntrySetting>(s));
    } else if (name == "tube") {
        r.tube = value;
    } else if (name == "conduction-angle") {
        const std::optional<long double> v = tryParseNumber(value, '.');
        if (!v)
            return UsageError{UsageFault::NotANumber, subject, value, {}, {}};
        if (!(*v >= analysis::kLeastConductionDegrees && *v <= analysis::kMostConductionDegrees))
            return UsageError{UsageFault::OutOfRange, subject, value, "90", "360"};
        r.conductionDegrees = static_cast<double>(*v);
    } else {
        const std::pair<std::string_view, std::pair<tank::OptionRange, std::optional<double>*>> tankOptions[] = {
            {"coil-diameter", {tank::kFormDiameterRangeMm, &r.coil.formDiameterMm}},
            {"conductor", {tank::kConductorRangeMm, &r.coil.wireMm}},
            {"tubing", {tank::kConductorRangeMm, &r.coil.tubingMm}},
            {"pitch", {tank::kPitchRangeMm, &r.coil.pitchMm}},
            {"load-swr", {tank::kLoadSwrRange, &r.loadSwr}},
        };
        for (const auto& [option, target] : tankOptions)
            if (name == option) {
                auto v = rangedNumber(subject, value, target.first);
                if (auto* e = std::get_if<UsageError>(&v))
                    return *e;
                *target.second = std::get<double>(v);
            }
    }
    return std::nullopt;
}

// What the options say together, once all are read.
std::optional<UsageError> checkTogether(const Request& r)
{
    if (r.mode == Mode::Help || r.mode == Mode::Version)
        return std::nullopt;
    if (r.mode == Mode::None)
        return UsageError{UsageFault::NoMode, {}, {}, {}, {}};
    // Every band of --bands and --tank is designed at its own frequency.
    if (r.frequency && (r.mode == Mode::Bands || r.mode == Mode::Tank))
        return UsageError{UsageFault::FrequencyForBands, "--frequency", {}, {}, {}};
    if (r.imageGiven && r.topology != analysis::OutputTopology::PiL)
        return UsageError{UsageFault::ImageNeedsPiL, "--rm", {}, {}, {}};
    if (r.mode != Mode::Tank) {
        const std::pair<bool, const char*> tankOnly[] = {{r.coil.formDiameterMm.has_value(), "--coil-diameter"},
                                                         {r.coil.wireMm.has_value(), "--conductor"},
                                                         {r.coil.tubingMm.has_value(), "--tubing"},
                                                         {r.coil.pitchMm.has_value(), "--pitch"},
                                                         {r.loadSwr.has_value(), "--load-swr"},
                                                         {r.shorted, "--shorted"}};
        for (const auto& [given, option] : tankOnly)
            if (given)
                return UsageError{UsageFault::NotForMode, option, {}, {}, {}};
        if (!r.parts.firstGiven.empty())
            return UsageError{UsageFault::NotForMode, r.parts.firstGiven, {}, {}, {}};
    }
    if (r.coil.wireMm && r.coil.tubingMm)
        return UsageError{UsageFault::TwoConductors, "--conductor", {}, {}, {}};
    if (r.conductionDegrees && r.mode != Mode::Sheet && r.mode != Mode::Bands)
        return UsageError{UsageFault::NotForSheetOrBands, "--conduction-angle", {}, {}, {}};
    return std::nullopt;
}

std::string numberWord(double v)
{
    return generalText(static_cast<long double>(v), '.');
}

} // namespace

std::variant<EntrySetting, UsageError> entrySetting(const std::string& nameAndValue)
{
    const std::size_t eq = nameAndValue.find('=');
    if (eq == std::string::npos)
        return UsageError{UsageFault::SetWithoutValue, "--set", nameAndValue, {}, {}};
    const std::string name = nameAndValue.substr(0, eq);
    const std::string value = nameAndValue.substr(eq + 1);
    const auto it = std::find_if(kSettingNames.begin(), kSettingNames.end(),
                                 [&](const SettingName& n) { return sameWord(n.name, name); });
    if (it == kSettingNames.end())
        return UsageError{UsageFault::UnknownEntry, name, value, {}, {}};
    const std::string subject(it->name);
    EntrySetting s;
    s.entry = it->entry;
    switch (s.entry) {
    case Entry::Tube:
        if (sameWord(value, "TRI"))
            s.tube = TubeKind::Triode;
        else if (sameWord(value, "TET"))
            s.tube = TubeKind::Tetrode;
        else
            return UsageError{UsageFault::BadChoice, subject, value, "TRI", "TET"};
        return s;
    case Entry::CalculateRin:
        if (value != "+" && value != "-")
            return UsageError{UsageFault::BadChoice, subject, value, "+", "-"};
        s.on = value == "+";
        return s;
    case Entry::Ra:
    case Entry::Rex:
        if (!tryParseNumber(value, '.'))
            return UsageError{UsageFault::NotANumber, subject, value, {}, {}};
        s.text = value;
        return s;
    default: {
        auto v = fieldNumber(fieldOf(s.entry), subject, value);
        if (auto* e = std::get_if<UsageError>(&v))
            return *e;
        s.number = std::get<long double>(v);
        return s;
    }
    }
}

void applySettings(const std::vector<EntrySetting>& settings, DesignEntries& entries)
{
    // An efficiency set on the command line holds whatever the tube type, before
    // or after it: the pass would otherwise put the type's in its place.
    const bool effSet = std::any_of(settings.begin(), settings.end(),
                                    [](const EntrySetting& s) { return s.entry == Entry::Eff; });
    if (effSet)
        entries.efficiencyOfType = false;
    for (const EntrySetting& s : settings) {
        switch (s.entry) {
        case Entry::Tube:
            entries.tube = s.tube;
            if (!effSet)
                entries.Eff = readFieldValue(
                    fieldSpec(Field::Eff),
                    fieldValueText(fieldSpec(Field::Eff), tubeRules(s.tube).efficiency, entries.separator),
                    entries.separator);
            break;
        case Entry::CalculateRin:
            entries.calculateRin = s.on;
            break;
        case Entry::Ra:
            entries.ra = s.text;
            break;
        case Entry::Rex:
            entries.rex = s.text;
            break;
        default:
            numericEntry(entries, fieldOf(s.entry)) = s.number;
            break;
        }
    }
}

tank::TankOptions tankOptionsOf(const Request& r, const tank::TankOptions& base)
{
    tank::TankOptions o = base;
    if (r.loadSwr)
        o.loadSwr = *r.loadSwr;
    if (r.shorted)
        o.unusedTurns = tank::UnusedTurns::Shorted;
    if (r.coil.given()) {
        o.highBandCoil = false;
        if (r.coil.formDiameterMm)
            o.mainCoil.formDiameterMm = *r.coil.formDiameterMm;
        if (r.coil.wireMm)
            o.mainCoil.conductor = tank::roundWireMm(*r.coil.wireMm);
        if (r.coil.tubingMm)
            o.mainCoil.conductor = tank::tubingMm(*r.coil.tubingMm);
        if (r.coil.pitchMm)
            o.mainCoil.pitchMm = *r.coil.pitchMm;
    }
    return o;
}

std::vector<std::string> settingNames()
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kListedSettingNames; ++i)
        names.emplace_back(kSettingNames[i].name);
    return names;
}

Parsed parseArguments(const std::vector<std::string>& arguments)
{
    Request r;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            if (r.file)
                return UsageError{UsageFault::TwoFiles, {}, arg, {}, {}};
            r.file = arg;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        Mode asked = Mode::None;
        if (among(kShortOptions, arg)) {
            asked = arg == "-v" ? Mode::Version : Mode::Help;
        } else if (arg.starts_with("--")) {
            const std::size_t eq = arg.find('=');
            const std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            if (among(kValueOptions, name) || isTankPartsOption(name)) {
                std::string value;
                if (eq != std::string::npos) {
                    value = arg.substr(eq + 1);
                } else if (i + 1 < arguments.size()) {
                    value = arguments[++i];
                } else {
                    return UsageError{UsageFault::MissingValue, "--" + name, {}, {}, {}};
                }
                if (auto e = isTankPartsOption(name) ? takeTankPartsValue(r.parts, name, value) : takeValue(r, name, value))
                    return *e;
                continue;
            }
            if (!among(kFlagOptions, name))
                return UsageError{UsageFault::UnknownOption, eq == std::string::npos ? arg : arg.substr(0, eq), {},
                                  {}, {}};
            if (eq != std::string::npos)
                return UsageError{UsageFault::UnexpectedValue, "--" + name, arg.substr(eq + 1), {}, {}};
            if (name == "shorted") {
                r.shorted = true;
                continue;
            }
            asked = name == "help" || name == "help-all" ? Mode::Help
                    : name == "version"                  ? Mode::Version
                    : name == "sheet"                    ? Mode::Sheet
                    : name == "bands"                    ? Mode::Bands
                    : name == "netlist"                  ? Mode::Netlist
                    : name == "supply"                   ? Mode::Supply
                                                         : Mode::Tank;
        } else {
            return UsageError{UsageFault::UnknownOption, arg, {}, {}, {}};
        }
        // Help and the version win over everything else; two outputs are one too many.
        if (asked == Mode::Help || r.mode == Mode::Help)
            r.mode = Mode::Help;
        else if (asked == Mode::Version || r.mode == Mode::Version)
            r.mode = Mode::Version;
        else if (r.mode != Mode::None && r.mode != asked)
            return UsageError{UsageFault::TwoModes, {}, {}, {}, {}};
        else
            r.mode = asked;
    }
    if (auto e = checkTogether(r))
        return *e;
    // The pitch against the conductor it winds, the builder's own when none is given.
    if (r.coil.pitchMm) {
        const double conductor = r.coil.wireMm ? *r.coil.wireMm : r.coil.tubingMm ? *r.coil.tubingMm : 0;
        if (conductor > 0 && !(*r.coil.pitchMm > conductor))
            return UsageError{UsageFault::PitchNotAboveWire, "--pitch", numberWord(*r.coil.pitchMm),
                              numberWord(conductor), {}};
    }
    return r;
}

bool wantsCommandLine(const std::vector<std::string>& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) {
        return (a.starts_with("--") && a.size() > 2) || among(kShortOptions, a);
    });
}

std::optional<std::string> windowFile(const std::vector<std::string>& arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // A word after a one-dash option is that option's value (-platform offscreen).
        const bool valueOfOption = i > 0 && arguments[i - 1].size() > 1 && arguments[i - 1][0] == '-' &&
                                   arguments[i - 1][1] != '-';
        if (!a.empty() && a[0] != '-' && !valueOfOption)
            return a;
    }
    return std::nullopt;
}

} // namespace anodyne::cli
