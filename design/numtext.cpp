#include "numtext.h"

#include "apperror.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace anodyne {
namespace {

// A decimal 0.d1d2... x 10^point of a magnitude; no digits means zero. Digits past
// the end read as zeros.
struct Decimal {
    std::string digits;
    int point = 0;
};

// The exact decimal expansion of |v| (finite). With a mantissa of b bits, v x 2^(b - e)
// is whole and b - e decimals show every digit. Most quantities are stored floats:
// the fewer bits a value needs, the fewer digits to print.
Decimal exactDecimal(long double v)
{
    int e = 0;
    std::frexp(v, &e);
    const auto asDouble = static_cast<double>(v);
    const int bits = static_cast<float>(v) == v ? 24 : asDouble == v ? 53 : 64;
    const int decimals = std::max(0, bits - e);
    std::string text(static_cast<std::size_t>(std::max(e, 1) + decimals + 2), '\0'); // e bits: at most e digits
    char* const end = text.data() + text.size();
    const auto res = bits < 64 ? std::to_chars(text.data(), end, std::fabs(asDouble), std::chars_format::fixed, decimals)
                               : std::to_chars(text.data(), end, std::fabs(v), std::chars_format::fixed, decimals);
    text.resize(static_cast<std::size_t>(res.ptr - text.data()));
    const std::size_t dot = std::min(text.find('.'), text.size());
    Decimal d{std::move(text.erase(dot, 1)), static_cast<int>(dot)};
    const std::size_t lead = std::min(d.digits.find_first_not_of('0'), d.digits.size());
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero.
void roundTo(Decimal& d, int keep)
{
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (!up)
        return;
    while (!d.digits.empty() && d.digits.back() == '9')
        d.digits.pop_back();
    if (d.digits.empty()) { // all nines, or nothing kept: one unit at the next place up
        d.digits = "1";
        ++d.point;
    } else {
        ++d.digits.back();
    }
}

// Digit of d at a place counted from the decimal point (0 = first after it, -1 = units).
char digitAt(const Decimal& d, int place)
{
    const int index = d.point + place;
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
}

// Units (at least "0"), then `decimals` places after the separator.
void appendPlaces(std::string& out, const Decimal& d, int decimals, char separator)
{
    if (d.point <= 0)
        out.push_back('0');
    for (int i = -d.point; i < 0; ++i)
        out.push_back(digitAt(d, i));
    if (decimals > 0)
        out.push_back(separator);
    for (int i = 0; i < decimals; ++i)
        out.push_back(digitAt(d, i));
}

std::string nonFinite(long double v)
{
    if (std::isnan(v))
        return "NAN";
    return v < 0 ? "-INF" : "INF";
}

std::string_view trimmed(std::string_view t)
{
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

} // namespace

std::string fixedText(long double value, int decimals, char separator)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    Decimal d = exactDecimal(value);
    roundTo(d, 18);
    roundTo(d, d.point + decimals);
    std::string out = value < 0 && !d.digits.empty() ? "-" : "";
    appendPlaces(out, d, decimals, separator);
    return out;
}

std::string generalText(long double value, char separator)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    if (value == 0.0L)
        return "0";
    Decimal d = exactDecimal(value);
    roundTo(d, 15);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    std::string out = value < 0 ? "-" : "";
    if (d.point > 15 || d.point < -4) {
        out.push_back(d.digits[0]);
        if (d.digits.size() > 1)
            out.append(1, separator).append(d.digits, 1);
        return out + 'E' + integerText(d.point - 1);
    }
    appendPlaces(out, d, std::max(0, static_cast<int>(d.digits.size()) - d.point), separator);
    return out;
}

std::string integerText(std::int64_t value)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::optional<long double> tryParseNumber(std::string_view text, char separator)
{
    std::string t(trimmed(text));
    // from_chars alone would also read "inf" and "nan": after the sign come digits or the separator.
    const std::size_t first = !t.empty() && (t.front() == '+' || t.front() == '-') ? 1 : 0;
    if (first >= t.size() || !((t[first] >= '0' && t[first] <= '9') || t[first] == separator))
        return std::nullopt;
    if (t.front() == '+') // from_chars takes no plus sign
        t.erase(0, 1);
    if (separator != '.' && t.find('.') != std::string::npos)
        return std::nullopt;
    std::replace(t.begin(), t.end(), separator, '.');
    long double v = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size())
        return std::nullopt;
    return v;
}

long double parseNumber(std::string_view text, char separator)
{
    const auto v = tryParseNumber(text, separator);
    if (!v)
        raiseNotAFloat(std::string(text));
    return *v;
}

std::optional<std::int64_t> tryParseInteger(std::string_view text)
{
    std::string_view t = trimmed(text);
    const bool plus = !t.empty() && t.front() == '+';
    if (plus)
        t.remove_prefix(1);
    if (t.empty() || t.front() == '+' || (plus && t.front() == '-'))
        return std::nullopt;
    std::int64_t v = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size())
        return std::nullopt;
    return v;
}

} // namespace anodyne
