#include "numericfield.h"

#include "apperror.h"
#include "numtext.h"

#include <array>
#include <cmath>

namespace anodyne {
namespace {

constexpr std::array kFields{
    // symbol, integer, decimals, step, min, max, start
    NumericFieldSpec{"Ua", true, 0, 5, 50, 10000, 1050},
    NumericFieldSpec{"Ia", false, 3, 0.005, 0.01, 20, 0.5},
    NumericFieldSpec{"S", false, 1, 0.1, 0.1, 500, 2.5},
    NumericFieldSpec{"Cin", false, 1, 0.1, 0.1, 1000, 10},
    NumericFieldSpec{"Cip", true, 0, 1, 1, 3000, 5},
    NumericFieldSpec{"Cot", false, 1, 0.1, 0.1, 1000, 10},
    NumericFieldSpec{"Cop", true, 0, 1, 1, 3000, 30},
    NumericFieldSpec{"Eff", false, 2, 0.01, 0.33, 0.99, 0.65},
    NumericFieldSpec{"Fr", false, 3, 0.005, 0.005, 1300, 14.05},
    NumericFieldSpec{"Tq", true, 0, 1, 1, 12, 1},
    NumericFieldSpec{"Rin", true, 0, 1, 1, 3000, 1},
    NumericFieldSpec{"Qio", true, 0, 10, 10, 10000, 80},
    NumericFieldSpec{"Qil", false, 1, 0.1, 1, 200, 3},
    NumericFieldSpec{"Qoo", true, 0, 10, 10, 10000, 200},
    NumericFieldSpec{"Qol", false, 1, 0.1, 1, 10000, 13},
    NumericFieldSpec{"InSweepLo", false, 3, 0.01, 0.125, 1350, 14.05},
    NumericFieldSpec{"InSweepHi", false, 3, 0.01, 0.125, 1350, 14.05},
    NumericFieldSpec{"OutSweepLo", false, 3, 0.01, 0.125, 1350, 14.05},
    NumericFieldSpec{"OutSweepHi", false, 3, 0.01, 0.125, 1350, 14.05},
};

} // namespace

long double readFieldValue(const NumericFieldSpec& settings, std::string_view text, char separator)
{
    if (settings.integer) {
        if (const auto v = tryParseInteger(text))
            return static_cast<long double>(*v);
        return std::trunc(static_cast<long double>(settings.minimum));
    }
    if (const auto v = tryParseNumber(text, separator))
        return *v;
    return static_cast<long double>(settings.minimum);
}

std::string fieldValueText(const NumericFieldSpec& settings, long double value, char separator)
{
    if (std::isnan(value))
        raise(errtext::InvalidOperation);
    if (settings.minimum != settings.maximum) {
        if (value < settings.minimum)
            value = settings.minimum;
        else if (value > settings.maximum)
            value = settings.maximum;
    }
    if (settings.integer) {
        if (!std::isfinite(value) || std::fabs(value) > 9.0e18L)
            raise(errtext::Overflow);
        return integerText(static_cast<std::int64_t>(std::nearbyint(value)));
    }
    return fixedText(value, settings.decimals, separator);
}

const NumericFieldSpec& fieldSpec(Field field) { return kFields.at(static_cast<std::size_t>(field)); }


} // namespace anodyne
