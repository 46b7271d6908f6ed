#include "numtext.h"

#include "apperror.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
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

// The first 18 significant digits of |v| straight from to_chars, which rounds the
// exact value correctly but half to even. That is the display rule's rounding
// unless the exact expansion ends in a 5 at its 19th digit, a tie: only a double
// whose expansion has exactly 19 significant digits can be one, and those (and
// anything not a double, or not clearly away from that count) take the exact route.
// Only the first `needed` digits are kept (the rounding after them looks at one digit
// more, and the 18 digits are already rounded), so short texts stay off the heap.
std::optional<Decimal> eighteenDigits(long double v, int neededAfterPoint)
{
    const double x = std::fabs(static_cast<double>(v));
    if (static_cast<long double>(x) != std::fabs(v) || x == 0.0)
        return std::nullopt;
    int e = 0;
    auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(x, &e), 53));
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    const int q = e - 53 + zeros; // x = m 2^q, m odd
    if (q >= 0) {
        if (x >= 1e18)
            return std::nullopt;
    } else {
        // x = m 5^-q / 10^-q: as many significant digits as the whole number m 5^-q.
        const double log10N = std::log10(static_cast<double>(m)) - q * 0.69897000433601880479;
        if (std::fabs(log10N - std::round(log10N)) < 1e-6 || std::floor(log10N) + 1 == 19)
            return std::nullopt;
    }
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17);
    const std::string_view t(buf, static_cast<std::size_t>(res.ptr - buf)); // d.ddd...e+XX
    int exponent = 0;
    const std::size_t at = t.find('e');
    const char* from = t.data() + at + 1 + (t[at + 1] == '+' ? 1 : 0);
    std::from_chars(from, t.data() + t.size(), exponent);
    char digits[18];
    digits[0] = t[0];
    t.substr(2, 17).copy(digits + 1, 17);
    Decimal d;
    d.point = exponent + 1;
    const int keep = std::clamp(d.point + neededAfterPoint + 1, 1, 18);
    d.digits.assign(digits, static_cast<std::size_t>(keep));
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
    Decimal d;
    if (auto fast = eighteenDigits(value, decimals)) {
        d = std::move(*fast);
    } else {
        d = exactDecimal(value);
        roundTo(d, 18);
    }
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

std::optional<long double> plainFixedValue(long double value, int decimals)
{
    static constexpr std::array<long double, 5> kPowers{1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L};
    if (decimals < 0 || decimals >= static_cast<int>(kPowers.size()) || !std::isfinite(value))
        return std::nullopt;
    const long double power = kPowers[static_cast<std::size_t>(decimals)];
    const long double scaled = std::fabs(value) * power; // within 1e-10 of the true product below 1e9
    if (scaled >= 1e9L)
        return std::nullopt;
    const long double whole = std::floor(scaled);
    const long double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5L) <= 1e-6L)
        return std::nullopt;
    // The text's digits as one whole number over 10^decimals, one division, as
    // tryParseNumber reads it; a value that rounds to zero has no minus sign.
    const long double digits = fraction > 0.5L ? whole + 1 : whole;
    if (digits == 0)
        return 0.0L;
    const long double read = digits / power;
    return value < 0 ? -read : read;
}

std::string integerText(std::int64_t value)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

namespace {

// A plain decimal of at most 19 digits and 27 decimals, the texts the program
// writes itself: its digits are an exact whole number and 10^decimals an exact
// long double, so one division rounds the true value once, as from_chars would,
// at a fraction of the cost. Anything else is left to from_chars.
std::optional<long double> shortDecimal(std::string_view t)
{
    static constexpr std::array<long double, 28> kPowersOfTen = [] {
        std::array<long double, 28> p{};
        long double v = 1;
        for (auto& x : p) {
            x = v;
            v *= 10;
        }
        return p;
    }();
    const bool negative = !t.empty() && t.front() == '-';
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = -1; // no point yet
    for (std::size_t i = negative ? 1 : 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.' && decimals < 0) {
            decimals = 0;
        } else if (c >= '0' && c <= '9' && count < 19) {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            if (decimals >= 0)
                ++decimals;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 || decimals >= static_cast<int>(kPowersOfTen.size()))
        return std::nullopt;
    const long double v = static_cast<long double>(digits) / kPowersOfTen[static_cast<std::size_t>(std::max(decimals, 0))];
    return negative ? -v : v;
}

} // namespace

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
    if (const auto v = shortDecimal(t))
        return *v;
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

std::string withSeparator(std::string_view text, char separator)
{
    std::string out(text);
    for (char& c : out)
        if (c == '.')
            c = separator;
    return out;
}

} // namespace anodyne
