// How a numeric entry field holds its value: it keeps no number apart from its
// text, reads the text afresh each time and formats what is set into it.
// The window's spin field and the tests' fake form both use these rules.
#pragma once

#include <string>
#include <string_view>

namespace anodyne {

struct NumericFieldSpec {
    const char* symbol; // the design quantity it enters ("Ua", "Qol", "InSweepLo")
    bool integer;
    int decimals;
    double step;
    double minimum;
    double maximum;
    double start;
};

// The value shown: the number in the text, or the minimum (an integer field's
// minimum truncated) when the text is not such a number. The range is not applied.
long double readFieldValue(const NumericFieldSpec& settings, std::string_view text, char separator);

// The text a field shows after its value is set: limited to the range (unless
// minimum and maximum are equal), then fixed-point with the field's decimals, or
// for an integer field rounded to the nearest whole number, halves to even.
// A NaN cannot be compared with the range and is an invalid operation.
std::string fieldValueText(const NumericFieldSpec& settings, long double value, char separator);

// The numeric entry fields, in the order of their settings table.
enum class Field { Ua, Ia, S, Cin, Cip, Cot, Cop, Eff, Fr, Tq, Rin, Qio, Qil, Qoo, Qol, InSweepLo, InSweepHi,
                   OutSweepLo, OutSweepHi };

const NumericFieldSpec& fieldSpec(Field field);

// What a field holds after `value` is set into it and its text read back:
// readFieldValue(rule, fieldValueText(rule, value, separator), separator), and
// for an unlimited text of `decimals` places readFieldValue(rule, fixedText(...)),
// to the last bit. Where the rounding to the field's places is plain (not within
// a millionth of a place of a half) the value is computed without the text; the
// text decides the rest.
long double fieldRoundTrip(const NumericFieldSpec& rule, long double value, char separator);
long double decimalsRoundTrip(const NumericFieldSpec& rule, long double value, int decimals, char separator);


} // namespace anodyne
