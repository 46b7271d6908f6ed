#include "bandrunner.h"

#include "stresses.h"

#include "design/apperror.h"
#include "design/bands.h"
#include "design/numericfield.h"
#include "design/numtext.h"
#include "design/pass.h"

#include <cmath>

namespace anodyne::analysis {
namespace {

// A network that no Q builds is given up after this many passes even if its Q
// field kept growing (it cannot: the field's range stops it long before).
constexpr int kMaxPasses = 100000;

ErrorKind errorKind(FaultKind kind)
{
    switch (kind) {
    case FaultKind::DivisionByZero:
        return ErrorKind::DivisionByZero;
    case FaultKind::Overflow:
        return ErrorKind::Overflow;
    case FaultKind::NotANumber:
        return ErrorKind::NotANumber;
    case FaultKind::InvalidOperation:
    case FaultKind::None:
        break;
    }
    return ErrorKind::InvalidOperation;
}

FaultKind faultKind(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::DivisionByZero:
        return FaultKind::DivisionByZero;
    case ErrorKind::Overflow:
        return FaultKind::Overflow;
    case ErrorKind::NotANumber:
        return FaultKind::NotANumber;
    default:
        return FaultKind::InvalidOperation;
    }
}

const char* sideName(Side side) { return side == Side::Input ? "input" : "output"; }

BandSheetFigures sheetFigures(const DesignState& s)
{
    BandSheetFigures f;
    const DesignAnalysis a = analyseDesign(s);
    if (!a.valid)
        return f;
    f.valid = true;
    f.co1PeakVolts = a.out.co1.peakVoltage;
    f.loRmsAmps = a.out.lo.rmsCurrent;
    f.attenuation2f = -a.harmonics[0].db;
    f.attenuation3f = -a.harmonics[1].db;
    return f;
}

bool inputDesigned(const BandRow& row)
{
    return row.outcome == BandOutcome::Designed ||
           row.result.stagesCompleted > static_cast<int>(Stage::InputMatch);
}

std::string quoted(const std::string& field, char delimiter)
{
    if (field.find_first_of(std::string{delimiter, '"', '\r', '\n'}) == std::string::npos)
        return field;
    std::string out = "\"";
    for (const char c : field) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::string tableText(const std::vector<BandRow>& rows, char delimiter, char separator, long double co1MinimumPf)
{
    std::string out;
    const auto line = [&](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out.push_back(delimiter);
            out += quoted(fields[i], delimiter);
        }
        out += "\r\n";
    };
    line(bandTableHeader());
    for (const BandRow& r : rows)
        line(bandTableCells(r, separator, co1MinimumPf));
    return out;
}

} // namespace

std::vector<BandChoice> defaultBandChoices()
{
    std::vector<BandChoice> choices;
    choices.reserve(kAmateurBands.size());
    for (const AmateurBand& b : kAmateurBands)
        choices.push_back({b.name, defaultBandFrequency(b), b.hf});
    return choices;
}

BandRow runBand(const DesignEntries& entries, const DesignState& before, const std::string& band, long double mhz,
                long double co1MinimumPf)
{
    BandRow row;
    row.band = band;
    row.mhz = mhz;

    DesignEntries e = entries;
    e.Fr = mhz;
    e.checkInputQ = false;
    e.checkOutputQ = false;

    DesignState start = before;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        try {
            row.result = runDesign(e, start);
        } catch (const AppError& error) {
            row.result = DesignResult{};
            row.result.end = PassEnd::Fault;
            row.result.fault = faultKind(error.kind());
            row.result.faultText = error.detail();
        }
        row.inputQ = e.Qil;
        row.outputQ = e.Qol;
        const DesignResult& r = row.result;
        if (r.end != PassEnd::QStep)
            break;
        // The Q the field holds after the step becomes the entry of the next pass,
        // as the user's next click would read it.
        long double& q = r.side == Side::Input ? e.Qil : e.Qol;
        const double maximum = fieldSpec(r.side == Side::Input ? Field::Qil : Field::Qol).maximum;
        // The step writes its text past the field's range; the runner stops there.
        if (!(r.fieldQ > q) || r.fieldQ > maximum) {
            row.outcome = BandOutcome::NoQ;
            row.side = r.side;
            return row;
        }
        q = r.fieldQ;
        ++row.qSteps;
        row.inputQRaised = e.Qil != entries.Qil;
        row.outputQRaised = e.Qol != entries.Qol;
        start = r.state;
    }

    switch (row.result.end) {
    case PassEnd::Complete:
    case PassEnd::CheckedQ: // not reached: the Check Q boxes are off
        row.outcome = BandOutcome::Designed;
        row.co1BelowMinimum = row.result.state.Co1 < co1MinimumPf;
        row.sheet = sheetFigures(row.result.state);
        break;
    case PassEnd::QStep:
        row.outcome = BandOutcome::NoQ;
        row.side = row.result.side;
        break;
    case PassEnd::Impossible:
        row.outcome = BandOutcome::Impossible;
        row.side = row.result.side;
        break;
    case PassEnd::Fault:
        row.outcome = BandOutcome::Fault;
        break;
    }
    return row;
}

std::vector<BandRow> runBands(const DesignEntries& entries, const DesignState& before,
                              const std::vector<BandChoice>& choices, long double co1MinimumPf)
{
    std::vector<BandRow> rows;
    for (const BandChoice& c : choices)
        if (c.included)
            rows.push_back(runBand(entries, before, c.band, c.mhz, co1MinimumPf));
    return rows;
}

std::string bandRowNote(const BandRow& row, long double co1MinimumPf, char separator)
{
    const auto q = [separator](long double v) { return fixedText(v, 1, separator); };
    switch (row.outcome) {
    case BandOutcome::NoQ: {
        const Field field = row.side == Side::Input ? Field::Qil : Field::Qol;
        return std::string("no loaded Q up to ") + generalText(fieldSpec(field).maximum, separator) + " builds the " +
               sideName(row.side) + " network";
    }
    case BandOutcome::Impossible:
        return std::string("the ") + sideName(row.side) + " network cannot be built: stray capacitance too high";
    case BandOutcome::Fault:
        return AppError(errorKind(row.result.fault), row.result.faultText).text();
    case BandOutcome::Designed:
        break;
    }
    std::string note;
    const auto add = [&note](const std::string& part) { note += (note.empty() ? "" : "; ") + part; };
    if (row.inputQRaised)
        add("input Q raised to " + q(row.inputQ));
    if (row.outputQRaised)
        add("output Q raised to " + q(row.outputQ));
    if (row.co1BelowMinimum)
        add("Co1 " + fixedText(row.result.state.Co1, 1, separator) + " pF is below the tuning capacitor minimum of " +
            generalText(co1MinimumPf, separator) + " pF");
    return note;
}

const std::vector<std::string>& bandTableHeader()
{
    static const std::vector<std::string> header{
        "Band",          "Frequency (MHz)", "Input Q",          "Ci1 (pF)",           "Li (uH)",
        "Ci2 (pF)",      "Input SWR",       "Output Q",         "Co1 (pF)",           "Lo (uH)",
        "Co2 (pF)",      "Output SWR",      "Co1 peak (V)",     "Lo current (A RMS)", "2f attenuation (dB)",
        "3f attenuation (dB)", "Note"};
    return header;
}

std::vector<std::string> bandTableCells(const BandRow& r, char separator, long double co1MinimumPf)
{
    const DesignState& s = r.result.state;
    const bool input = inputDesigned(r);
    const bool output = r.outcome == BandOutcome::Designed;
    const bool sheet = output && r.sheet.valid;
    const auto fixed = [separator](bool shown, long double v, int decimals) {
        return shown ? fixedText(v, decimals, separator) : std::string();
    };
    return {r.band,
            fixed(true, r.mhz, 3),
            fixed(true, r.inputQ, 1),
            fixed(input, s.Ci1, 1),
            fixed(input, s.Li, 2),
            fixed(input, s.Ci2, 1),
            fixed(input, s.InSwr, 2),
            fixed(true, r.outputQ, 1),
            fixed(output, s.Co1, 1),
            fixed(output, s.Lo, 2),
            fixed(output, s.Co2, 1),
            fixed(output, s.OutSwr, 2),
            fixed(sheet, r.sheet.co1PeakVolts, 0),
            fixed(sheet, r.sheet.loRmsAmps, 2),
            fixed(sheet, r.sheet.attenuation2f, 1),
            fixed(sheet, r.sheet.attenuation3f, 1),
            bandRowNote(r, co1MinimumPf, separator)};
}

std::string bandTableCsv(const std::vector<BandRow>& rows, long double co1MinimumPf)
{
    return tableText(rows, ',', '.', co1MinimumPf);
}

std::string bandTableTabbed(const std::vector<BandRow>& rows, char separator, long double co1MinimumPf)
{
    return tableText(rows, '\t', separator, co1MinimumPf);
}

} // namespace anodyne::analysis
