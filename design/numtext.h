// Number texts, independent of the C library's locale state.
//
// The user's decimal separator is passed in; nothing here reads or changes the
// process locale. Fixed-point texts follow the display rule of the program: the
// value's decimal expansion is first taken to 18 significant digits, then rounded
// half away from zero at the last decimal shown (341.25 -> "341.3"). The general
// text is the value rounded to 15 significant digits without trailing zeros
// ("1260", "3.19999990463257"); very large or small values use the short
// exponent form ("1E20", "1.5E-7"). Non-finite values read "NAN", "INF", "-INF".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace anodyne {

std::string fixedText(long double value, int decimals, char separator);
std::string generalText(long double value, char separator);
// The value fixedText(value, decimals, separator) reads back as (tryParseNumber),
// to the last bit, computed without the text where its rounding is plain: |value|
// rounded half away from zero to at most 4 places, the digits below 10^9, and not
// within a millionth of a place of a half. None where the text must decide.
std::optional<long double> plainFixedValue(long double value, int decimals);
std::string integerText(std::int64_t value);

// A number written with "." as the program keeps it (a band's name "1.8", an entry
// of the band list) in the user's separator: "1,8".
std::string withSeparator(std::string_view text, char separator);

// A number as typed: blanks, an optional sign, digits with at most one separator,
// an optional exponent, blanks. Empty text, hex, "inf", "nan" and thousands
// separators are not numbers. Values beyond the long double range are refused.
std::optional<long double> tryParseNumber(std::string_view text, char separator);

// As tryParseNumber, but raises ErrorKind::NotANumber with the text as its detail.
long double parseNumber(std::string_view text, char separator);

// A whole number as typed into an integer field: blanks, an optional sign, digits, blanks.
std::optional<std::int64_t> tryParseInteger(std::string_view text);

} // namespace anodyne
