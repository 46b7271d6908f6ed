#include "clioptions.h"

#include "design/numericfield.h"
#include "design/numtext.h"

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

// A size or a ratio for the tank: a finite number, more than zero.
std::variant<double, UsageError> positiveNumber(const std::string& subject, const std::string& value)
{
    const std::optional<long double> v = tryParseNumber(value, '.');
    if (!v || !std::isfinite(static_cast<double>(*v)))
        return UsageError{UsageFault::NotANumber, subject, value, {}, {}};
    if (!(*v > 0))
        return UsageError{UsageFault::NotPositive, subject, value, {}, {}};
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
constexpr std::array<std::string_view, 12> kValueOptions{"input-method", "output-method", "frequency", "topology",
                                                         "rm", "coil-diameter", "conductor", "tubing", "pitch",
                                                         "load-swr", "set", "tube"};
constexpr std::array<std::string_view, 8> kFlagOptions{"help", "help-all", "version", "sheet", "bands", "netlist",
                                                       "tank", "shorted"};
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
            if (!v || !(*v > 0) || !std::isfinite(static_cast<double>(*v)))
                return UsageError{UsageFault::BadImage, subject, value, {}, {}};
            r.image = {analysis::ImageChoice::Custom, *v};
        }
    } else if (name == "set") {
        auto s = entrySetting(value);
        if (auto* e = std::get_if<UsageError>(&s))
            return *e;
        r.settings.push_back(std::get<EntrySetting>(s));
    } else if (name == "tube") {
        r.tube = value;
    } else {
        auto v = positiveNumber(subject, value);
        if (auto* e = std::get_if<UsageError>(&v))
            return *e;
        const double x = std::get<double>(v);
        if (name == "coil-diameter")
            r.coil.formDiameterMm = x;
        else if (name == "conductor")
            r.coil.wireMm = x;
        else if (name == "tubing")
            r.coil.tubingMm = x;
        else if (name == "pitch")
            r.coil.pitchMm = x;
        else if (x < 1)
            return UsageError{UsageFault::SwrBelowOne, subject, value, {}, {}};
        else
            r.loadSwr = x;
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
    for (const EntrySetting& s : settings) {
        switch (s.entry) {
        case Entry::Tube:
            entries.tube = s.tube;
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
