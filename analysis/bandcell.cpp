#include "bandcell.h"

#include "design/numericfield.h"
#include "design/numtext.h"

#include <cmath>
#include <optional>

namespace anodyne::analysis {
namespace {

// A field's bound as the field reads it back from its own text: 0.005 typed is the
// field's least frequency, though the double 0.005 is a hair above the long double.
long double fieldBound(const NumericFieldSpec& rule, double bound)
{
    return readFieldValue(rule, fieldValueText(rule, static_cast<long double>(bound), '.'), '.');
}

BandCellCheck inField(Field field, std::string_view typed, char separator)
{
    const NumericFieldSpec& rule = fieldSpec(field);
    BandCellCheck c;
    const std::optional<long double> v = tryParseNumber(typed, separator);
    if (!v || std::isnan(*v)) {
        c.fault = BandCellFault::NotANumber;
        return c;
    }
    c.value = *v;
    c.least = fieldBound(rule, rule.minimum);
    c.most = fieldBound(rule, rule.maximum);
    if (!(*v >= c.least && *v <= c.most)) {
        c.fault = BandCellFault::OutsideField;
        return c;
    }
    c.value = readFieldValue(rule, fieldValueText(rule, *v, '.'), '.');
    return c;
}

} // namespace

BandCellCheck checkBandFrequency(const BandChoice& row, std::string_view typed, char separator)
{
    BandCellCheck c = inField(Field::Fr, typed, separator);
    if (!c.accepted())
        return c;
    // A row is its band: a frequency outside the band's edges is most likely a slip
    // (18.1 in the 1.8 MHz row), and the tank would be built for the wrong band.
    if (row.lowMhz > 0 && row.highMhz >= row.lowMhz && !(c.value >= row.lowMhz && c.value <= row.highMhz)) {
        c.fault = BandCellFault::OutsideBand;
        c.least = row.lowMhz;
        c.most = row.highMhz;
    }
    return c;
}

BandCellCheck checkBandOutputQ(std::string_view typed, char separator) { return inField(Field::Qol, typed, separator); }

} // namespace anodyne::analysis
