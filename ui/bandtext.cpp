#include "bandtext.h"

#include "texts.h"

#include "design/numericfield.h"
#include "design/numtext.h"

namespace anodyne::ui {
using namespace analysis;
namespace {

const char* sideName(Side side) { return side == Side::Input ? "input" : "output"; }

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
        return errorWording(errorKindOf(row.result.fault), QString::fromStdString(row.result.faultText)).toStdString();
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

} // namespace anodyne::ui
