#include "numericfield.h"

#include "apperror.h"
#include "defaults.h"
#include "numtext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace anodyne {
namespace {

constexpr std::array kFields{
    // symbol, integer, decimals, step, min, max, start
    NumericFieldSpec{"Ua", true, 0, 5, 50, 10000, startup::Ua},
    NumericFieldSpec{"Ia", false, 3, 0.005, 0.01, 20, startup::Ia},
    NumericFieldSpec{"S", false, 1, 0.1, 0.1, 500, startup::S},
    NumericFieldSpec{"Cin", false, 1, 0.1, 0.1, 1000, startup::Cin},
    NumericFieldSpec{"Cip", true, 0, 1, 1, 3000, startup::Cip},
    NumericFieldSpec{"Cot", false, 1, 0.1, 0.1, 1000, startup::Cot},
    NumericFieldSpec{"Cop", true, 0, 1, 1, 3000, startup::Cop},
    NumericFieldSpec{"Eff", false, 2, 0.01, 0.33, 0.99, startup::Eff},
    NumericFieldSpec{"Fr", false, 3, 0.005, 0.005, 1300, startup::Fr},
    NumericFieldSpec{"Tq", true, 0, 1, 1, 12, startup::Tq},
    NumericFieldSpec{"Rin", true, 0, 1, 1, 3000, startup::Rin},
    NumericFieldSpec{"Qio", true, 0, 10, 10, 10000, startup::Qio},
    NumericFieldSpec{"Qil", false, 1, 0.1, 1, 200, startup::Qil},
    NumericFieldSpec{"Qoo", true, 0, 10, 10, 10000, startup::Qoo},
    NumericFieldSpec{"Qol", false, 1, 0.1, 1, 10000, startup::Qol},
    NumericFieldSpec{"InSweepLo", false, 3, 0.01, 0.125, 1350, startup::sweepLimit},
    NumericFieldSpec{"InSweepHi", false, 3, 0.01, 0.125, 1350, startup::sweepLimit},
    NumericFieldSpec{"OutSweepLo", false, 3, 0.01, 0.125, 1350, startup::sweepLimit},
    NumericFieldSpec{"OutSweepHi", false, 3, 0.01, 0.125, 1350, startup::sweepLimit},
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

long double fieldRoundTrip(const NumericFieldSpec& rule, long double value, char separator)
{
    if (std::isnan(value))
        raise(errtext::InvalidOperation);
    if (rule.minimum != rule.maximum)
        value = std::clamp(value, static_cast<long double>(rule.minimum), static_cast<long double>(rule.maximum));
    if (rule.integer) {
        if (!std::isfinite(value) || std::fabs(value) > 9.0e18L)
            raise(errtext::Overflow);
        return static_cast<long double>(static_cast<std::int64_t>(std::nearbyint(value)));
    }
    return decimalsRoundTrip(rule, value, rule.decimals, separator);
}

long double decimalsRoundTrip(const NumericFieldSpec& rule, long double value, int decimals, char separator)
{
    if (const std::optional<long double> read = plainFixedValue(value, decimals); read && !rule.integer)
        return *read;
    return readFieldValue(rule, fixedText(value, decimals, separator), separator);
}


} // namespace anodyne
