// Number texts and parsing: the rules every label and field relies on.
#include "design/numericfield.h"
#include "design/numtext.h"
#include "design/apperror.h"

#include <QtTest>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

using namespace anodyne;

// Tests the number-text layer: fixed and general formatting, parsing of reals and integers, field
// texts with clamping and rounding, and the fast round-trip helpers. Table rows pin the rounding
// rules: ties on the exact binary value go away from zero, and they also cover separators, NAN/INF
// spelling and the inputs that must be rejected. Two oracle functions build the exact decimal
// expansion with to_chars and round it as digit strings. Seeded random floats, doubles and
// extended sums are checked against those oracles. The final test requires plainFixedValue,
// fieldRoundTrip and decimalsRoundTrip to reproduce, bit for bit, what parsing the written text
// gives, and to raise wherever that route raises.
Q_DECLARE_METATYPE(long double)

class TestNumText : public QObject {
    Q_OBJECT
private slots:
    void fixed_data();
    void fixed();
    void textsAgreeWithExactExpansion();
    void general_data();
    void general();
    void parse_data();
    void parse();
    void parseErrorText();
    void integerParse_data();
    void integerParse();
    void fieldValue_data();
    void fieldValue();
    void fieldValueNaN();
    void roundTripIsTheTextsValue_data();
    void roundTripIsTheTextsValue();
};

void TestNumText::fixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<QString>("expected");
    // 341.25 and 183.75 are exact in binary, so they are true ties and go away from zero.
    QTest::newRow("tie 341.25 away from zero") << 341.25 << 1 << "." << "341.3";
    QTest::newRow("tie 183.75 away from zero") << 183.75 << 1 << "." << "183.8";
    QTest::newRow("negative tie") << -0.125 << 2 << "." << "-0.13";
    // The float 0.65 is stored as 0.64999997615814208984375. At two places it still shows 0.65,
    // but at one place it rounds down to 0.6, because rounding works on the stored value.
    QTest::newRow("float 0.65 two decimals") << double(0.65F) << 2 << "." << "0.65";
    QTest::newRow("float 0.65 one decimal") << double(0.65F) << 1 << "." << "0.6";
    QTest::newRow("decimal comma") << 525.0 << 1 << "," << "525,0";
    QTest::newRow("zero") << 0.0 << 3 << "." << "0.000";
    // -0.04 rounds to 0.0 at one place, and no minus sign is kept on a zero result.
    QTest::newRow("rounds to zero loses sign") << -0.04 << 1 << "." << "0.0";
    QTest::newRow("carry into new digit") << 9.96 << 1 << "." << "10.0";
    QTest::newRow("small") << 0.000123 << 4 << "." << "0.0001";
    QTest::newRow("four decimals") << 1.64044 << 4 << "," << "1,6404";
    QTest::newRow("large") << 123456789.0 << 2 << "." << "123456789.00";
    // Non-finite values are spelled NAN and -INF whatever the number of decimals.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 1 << "." << "NAN";
    QTest::newRow("minus inf") << -std::numeric_limits<double>::infinity() << 1 << "." << "-INF";
}

void TestNumText::fixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, sep);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(fixedText(value, decimals, sep.at(0).toLatin1())), expected);
}

namespace {

// Independent oracle: the exact decimal expansion (to_chars with 80 decimals is
// exact for these magnitudes), rounded half up as digit strings.
struct Digits {
    std::string d; // significant digits
    int point;     // digits before the decimal point
};

// Keeps `keep` significant digits, rounding half up on the first dropped digit and carrying
// through nines. A carry past the leading digit prepends 1 and moves the point right: 9.997 (d
// "9997", point 1) kept at 3 becomes d "1000", point 2, read as 10.00. A negative keep empties the
// digits, and fewer digits than keep leaves x unchanged.
void roundDigits(Digits& x, int keep)
{
    if (keep < 0) {
        x.d.clear();
        return;
    }
    if (static_cast<int>(x.d.size()) <= keep)
        return;
    const bool up = x.d[static_cast<std::size_t>(keep)] >= '5';
    x.d.resize(static_cast<std::size_t>(keep));
    if (!up)
        return;
    int i = keep - 1;
    while (i >= 0 && x.d[static_cast<std::size_t>(i)] == '9')
        x.d[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0)
        ++x.d[static_cast<std::size_t>(i)];
    else {
        x.d.insert(x.d.begin(), '1');
        ++x.point;
    }
}

Digits exactDigits(long double v)
{
    char buf[256];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, 80);
    std::string text(buf, r.ptr);
    const auto dot = text.find('.');
    Digits x{text.substr(0, dot) + text.substr(dot + 1), static_cast<int>(dot)};
    while (!x.d.empty() && x.d.front() == '0') {
        x.d.erase(x.d.begin());
        --x.point;
    }
    return x;
}

// 15 significant digits, no trailing zeros; for magnitudes from 1e-4 to below 1e15.
std::string oracleGeneral(long double v)
{
    Digits x = exactDigits(v);
    // Zero of either sign gives "0" with no minus sign.
    if (x.d.find_first_not_of('0') == std::string::npos)
        return "0";
    roundDigits(x, 15);
    while (!x.d.empty() && x.d.back() == '0')
        x.d.pop_back();
    std::string out = v < 0 ? "-" : "";
    // A point at or below zero gives "0." and then one '0' for each negative index before the
    // digits. For example, d "123" with point −2 becomes "0.00123". A point beyond the digits pads
    // the whole part instead, so d "126" with point 4 gives "1260".
    if (x.point <= 0)
        out += "0";
    for (int i = 0; i < x.point; ++i)
        out.push_back(i < static_cast<int>(x.d.size()) ? x.d[static_cast<std::size_t>(i)] : '0');
    if (static_cast<int>(x.d.size()) > x.point) {
        out.push_back('.');
        for (int i = x.point; i < static_cast<int>(x.d.size()); ++i)
            out.push_back(i >= 0 ? x.d[static_cast<std::size_t>(i)] : '0');
    }
    return out;
}

std::string oracleFixed(long double v, int decimals)
{
    Digits x = exactDigits(v);
    // The value is first rounded to 18 significant digits and then to the requested places. An
    // expansion that reaches a 5 followed by zeros at the 18th digit is therefore treated as a
    // tie.
    roundDigits(x, 18);
    // point + decimals can be zero or negative for small values. At zero, a first digit of 5 or
    // more carries to a single 1 (0.00005 at 4 places gives 0.0001). Below zero, the digits are
    // cleared and the result is all zeros.
    roundDigits(x, x.point + decimals);
    std::string out;
    for (int i = 0; i < x.point; ++i)
        out.push_back(i < static_cast<int>(x.d.size()) ? x.d[static_cast<std::size_t>(i)] : '0');
    if (out.empty())
        out = "0";
    out.push_back('.');
    for (int i = 0; i < decimals; ++i) {
        const int idx = x.point + i;
        out.push_back(idx >= 0 && idx < static_cast<int>(x.d.size()) ? x.d[static_cast<std::size_t>(idx)] : '0');
    }
    // A minus sign is added only when a non-zero digit survives, which matches the "rounds to zero
    // loses sign" row.
    if (v < 0 && out.find_first_not_of("0.") != std::string::npos)
        out.insert(out.begin(), '-');
    return out;
}

} // namespace

// Floats of every magnitude the program shows, ties included (values with few
// fractional bits), against the exact expansion: fixed and general texts.
void TestNumText::textsAgreeWithExactExpansion()
{
    // A fixed seed makes every run draw the same values, so a failure can be reproduced.
    std::mt19937 rng(20261211);
    // Magnitudes range from 10^−3.9 ≈ 1.26e-4 to 10^14.9 ≈ 7.9e14, inside the range oracleGeneral
    // is written for.
    std::uniform_real_distribution<double> exponent(-3.9, 14.9);
    std::uniform_int_distribution<int> decimals(1, 4);
    for (int i = 0; i < 200000; ++i) {
        float f = static_cast<float>(std::pow(10.0, exponent(rng)));
        if (i % 4 == 1) // a value with few fractional bits: exact decimal ties
            f = static_cast<float>(std::ldexp(std::round(std::ldexp(double(f), 6)), -6));
        if (i % 2 == 1)
            f = -f;
        const int n = decimals(rng);
        // The general text is checked for every value. The fixed text is checked with a custom
        // failure message that shows the value to 17 significant digits and the decimals used.
        QCOMPARE(QString::fromStdString(generalText(f, '.')), QString::fromStdString(oracleGeneral(f)));
        const std::string got = fixedText(f, n, '.');
        const std::string want = oracleFixed(f, n);
        if (got != want)
            QFAIL(qPrintable(QStringLiteral("%1 with %2 decimals: %3, expected %4")
                                 .arg(double(f), 0, 'g', 17).arg(n).arg(QString::fromStdString(got),
                                                                         QString::fromStdString(want))));
    }
    // Doubles (quantities worked out in double) carry more digits than any float.
    for (int i = 0; i < 50000; ++i) {
        double d = std::pow(10.0, exponent(rng));
        if (i % 4 == 1) // a tie with more fractional bits than a float holds
            d = std::ldexp(std::round(std::ldexp(d, 40)), -40);
        if (i % 2 == 1)
            d = -d;
        const int n = decimals(rng) + 10;
        QCOMPARE(QString::fromStdString(generalText(d, '.')), QString::fromStdString(oracleGeneral(d)));
        QCOMPARE(QString::fromStdString(fixedText(d, n, '.')), QString::fromStdString(oracleFixed(d, n)));
    }
    // Extended sums (the Q-step message adds a double to a float) take the slow path.
    for (int i = 0; i < 2000; ++i) {
        // The float product is widened to long double before the double 0.1 is added, so the sum
        // is formed in long double. It is checked at three places.
        const long double v = static_cast<long double>(static_cast<float>(i) * 0.1F) + 0.1;
        QCOMPARE(QString::fromStdString(fixedText(v, 3, '.')), QString::fromStdString(oracleFixed(v, 3)));
    }
}

void TestNumText::general_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 1260.0L << "." << "1260";
    QTest::newRow("fraction") << 14.05L << "." << "14.05";
    // 14.05 as a float is slightly above 14.05, so 15 significant digits show that difference
    // instead of hiding it.
    QTest::newRow("float 14.05 shows its digits") << static_cast<long double>(14.05F) << "." << "14.0500001907349";
    // The double 0.1 added in long double is not exactly 3.1, but its 15-digit rounding is.
    QTest::newRow("3 + 0.1") << 3.0L + 0.1 << "." << "3.1";
    QTest::newRow("3.1f + 0.1 just below 3.2") << static_cast<long double>(3.1F) + 0.1 << "." << "3.19999990463257";
    QTest::newRow("3.25 + 0.1") << static_cast<long double>(3.25F) + 0.1 << "." << "3.35";
    QTest::newRow("4.5 + 0.5") << 5.0L << "." << "5";
    QTest::newRow("decimal comma") << 0.5L << "," << "0,5";
    QTest::newRow("negative") << -2.75L << "." << "-2.75";
    QTest::newRow("zero") << 0.0L << "." << "0";
    // Magnitudes outside the fixed range switch to mantissa, E and exponent, with the chosen
    // separator in the mantissa. 0.00001 is still written in fixed form.
    QTest::newRow("exponent large") << 1e20L << "." << "1E20";
    QTest::newRow("exponent small") << 1.5e-7L << "," << "1,5E-7";
    QTest::newRow("smallest fixed") << 0.00001L << "." << "0.00001";
    QTest::newRow("fifteen digits whole") << 123456789012345.0L << "." << "123456789012345";
}

void TestNumText::general()
{
    QFETCH(long double, value);
    QFETCH(QString, sep);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(generalText(value, sep.at(0).toLatin1())), expected);
}

void TestNumText::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");
    QTest::newRow("integer") << "50" << "." << true << 50.0;
    QTest::newRow("blanks around") << "  50.9  " << "." << true << 50.9;
    QTest::newRow("signs") << "-2.7" << "." << true << -2.7;
    QTest::newRow("plus") << "+3" << "." << true << 3.0;
    QTest::newRow("exponent") << "1.5e3" << "." << true << 1500.0;
    QTest::newRow("exponent sign") << "25E-1" << "." << true << 2.5;
    QTest::newRow("leading separator") << ".5" << "." << true << 0.5;
    QTest::newRow("trailing separator") << "5." << "." << true << 5.0;
    QTest::newRow("decimal comma") << "1,5" << "," << true << 1.5;
    // Only the chosen separator is accepted. The other one makes the text invalid in both
    // directions.
    QTest::newRow("comma under dot") << "1,5" << "." << false << 0.0;
    QTest::newRow("dot under comma") << "1.5" << "," << false << 0.0;
    QTest::newRow("empty") << "" << "." << false << 0.0;
    QTest::newRow("blank") << "   " << "." << false << 0.0;
    QTest::newRow("lone sign") << "-" << "." << false << 0.0;
    QTest::newRow("lone separator") << "." << "." << false << 0.0;
    QTest::newRow("hex") << "0x1A" << "." << false << 0.0;
    // Hex, inf, nan and grouped thousands are all rejected, although some standard parsers accept
    // them.
    QTest::newRow("inf") << "inf" << "." << false << 0.0;
    QTest::newRow("nan") << "nan" << "." << false << 0.0;
    QTest::newRow("thousands") << "1,000.5" << "." << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << "." << false << 0.0;
    QTest::newRow("two signs") << "+-1" << "." << false << 0.0;
    QTest::newRow("inner blank") << "1 0" << "." << false << 0.0;
    QTest::newRow("out of range") << "1e99999" << "." << false << 0.0;
    // Only spaces count as surrounding blanks, so a leading tab makes the text invalid.
    QTest::newRow("tab is not a blank") << "\t5" << "." << false << 0.0;
}

void TestNumText::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, sep);
    QFETCH(bool, valid);
    QFETCH(double, expected);
    const auto v = tryParseNumber(text.toStdString(), sep.at(0).toLatin1());
    QCOMPARE(v.has_value(), valid);
    if (valid)
        QCOMPARE(static_cast<double>(*v), expected);
}

void TestNumText::parseErrorText()
{
    try {
        // Expected to throw. The error carries kind NotANumber, and its detail holds the offending
        // text unchanged.
        parseNumber("12a", '.');
        QFAIL("no error raised");
    } catch (const AppError& e) {
        QCOMPARE(e.kind(), ErrorKind::NotANumber);
        QCOMPARE(e.detail(), std::string("12a"));
    }
}

void TestNumText::integerParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("plain") << "1050" << true << qint64(1050);
    QTest::newRow("signed blanks") << " -12 " << true << qint64(-12);
    QTest::newRow("plus") << "+7" << true << qint64(7);
    QTest::newRow("fraction") << "1.5" << false << qint64(0);
    QTest::newRow("lone minus") << "-" << false << qint64(0);
    QTest::newRow("two signs") << "+-3" << false << qint64(0);
    // Twenty digits, more than qint64 can hold, so the text is rejected instead of wrapping.
    QTest::newRow("too long") << "99999999999999999999" << false << qint64(0);
}

void TestNumText::integerParse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, expected);
    const auto v = tryParseInteger(text.toStdString());
    QCOMPARE(v.has_value(), valid);
    if (valid)
        QCOMPARE(qint64(*v), expected);
}

void TestNumText::fieldValue_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // Integer fields round half to even: 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("integer half to even down") << "Tq" << 2.5 << "2";
    QTest::newRow("integer half to even up") << "Tq" << 3.5 << "4";
    // The written value is clamped to the field's range, 10000 at most for Ua and 1 at least for
    // Rin.
    QTest::newRow("clamped high") << "Ua" << 20000.0 << "10000";
    QTest::newRow("clamped low") << "Rin" << 0.0 << "1";
    QTest::newRow("decimals") << "Ia" << 0.5 << "0.500";
    QTest::newRow("decimal rounding") << "Qil" << 3.3167 << "3.3";
    QTest::newRow("frequency") << "Fr" << 432.2 << "432.200";
}

// The field whose settings enter the design quantity `symbol`.
const NumericFieldSpec* symbolField(const QString& symbol)
{
    // Scans every field up to OutSweepHi inclusive and returns the first whose symbol matches. It
    // returns nullptr when no field matches.
    for (int i = 0; i <= static_cast<int>(Field::OutSweepHi); ++i)
        if (symbol == QLatin1String(fieldSpec(static_cast<Field>(i)).symbol))
            return &fieldSpec(static_cast<Field>(i));
    return nullptr;
}

void TestNumText::fieldValue()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, expected);
    const NumericFieldSpec* settings = symbolField(field);
    QVERIFY(settings != nullptr);
    QCOMPARE(QString::fromStdString(fieldValueText(*settings, value, '.')), expected);
}

void TestNumText::fieldValueNaN()
{
    const NumericFieldSpec* settings = &fieldSpec(Field::Qil);
    // A NaN value cannot be written as a field text, so fieldValueText raises AppError.
    QVERIFY_THROWS_EXCEPTION(AppError, fieldValueText(*settings, std::nanl(""), '.'));
    // Text that is not a number reads as the minimum; an integer field's minimum truncated.
    QCOMPARE(double(readFieldValue(*settings, "abc", '.')), 1.0);
    QCOMPARE(double(readFieldValue(fieldSpec(Field::Tq), "0.5", '.')), 1.0);
    // Reading does not clamp: Ua accepts 20000 back, although writing the same value gives
    // "10000".
    QCOMPARE(double(readFieldValue(fieldSpec(Field::Ua), "20000", '.')), 20000.0);
}

// The pass and the sweeps read a value back as its text would give it without
// writing the text where the rounding is plain. Against the text itself, to the
// last bit: values right beside every half of the last place (floats, doubles
// and long doubles), ties, zero and its sign, negatives, the ends of the range,
// huge and non-finite values, for every field and for 0 to 4 places.
void TestNumText::roundTripIsTheTextsValue_data()
{
    // Each run is repeated with a decimal point and with a decimal comma.
    QTest::addColumn<char>("separator");
    QTest::newRow("decimal point") << '.';
    QTest::newRow("decimal comma") << ',';
}

void TestNumText::roundTripIsTheTextsValue()
{
    QFETCH(char, separator);
    std::mt19937_64 random(20261213);
    // Signed zeros, exact binary ties, 0.65 and 0.55 (not exact in binary), tiny and huge values,
    // and infinity.
    std::vector<long double> values{0.0L, -0.0L, 0.5L, -0.5L, 0.125L, 2.5L, 0.65L, 0.55L, 1e-30L, 1e9L, 1e12L, 9.5e18L,
                                    std::numeric_limits<long double>::infinity()};
    for (int i = 0; i < 4000; ++i) {
        const int places = static_cast<int>(random() % 5);
        // (n + 0.5)/10^places with n below 2e6 is nominally a decimal tie one place past `places`,
        // for example 12.345 at two places. Its float, double and neighbouring doubles are added,
        // along with a negative value nudged just past the tie and random 64-bit integers scaled
        // by 2^−k for k from 0 to 69.
        const long double half = (static_cast<long double>(random() % 2000000) + 0.5L) / std::pow(10.0L, places);
        values.push_back(half);
        values.push_back(static_cast<float>(half));
        values.push_back(static_cast<double>(half));
        values.push_back(std::nextafter(static_cast<double>(half), 0.0));
        values.push_back(std::nextafter(static_cast<double>(half), 1e300));
        values.push_back(-half * (1.0L + 1e-7L));
        values.push_back(std::ldexp(static_cast<long double>(random()), -static_cast<int>(random() % 70)));
    }
    // Equal including the sign of zero, or both NaN. A +0 result therefore fails where the text
    // gives −0.
    const auto same = [](long double a, long double b) {
        return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
    };
    for (const long double v : values) {
        for (int d = 0; d <= 4; ++d) {
            // plainFixedValue may decline with nullopt. Only when it answers must that answer
            // equal parsing the fixed text.
            const std::optional<long double> fast = plainFixedValue(v, d);
            if (fast) {
                const long double text = parseNumber(fixedText(v, d, separator), separator);
                QVERIFY2(same(*fast, text), qPrintable(QStringLiteral("%1 at %2 places").arg(double(v)).arg(d)));
            }
        }
        for (int f = 0; f <= static_cast<int>(Field::OutSweepHi); ++f) {
            const NumericFieldSpec& field = fieldSpec(static_cast<Field>(f));
            long double expected = 0;
            bool raised = false;
            try {
                // The reference value comes from writing the field's text and reading it back. If
                // that raises, fieldRoundTrip must raise as well.
                expected = readFieldValue(field, fieldValueText(field, v, separator), separator);
            } catch (const AppError&) {
                raised = true;
            }
            if (raised) {
                QVERIFY_THROWS_EXCEPTION(AppError, fieldRoundTrip(field, v, separator));
                continue;
            }
            QVERIFY2(same(fieldRoundTrip(field, v, separator), expected), field.symbol);
            // decimalsRoundTrip at one place must equal reading back the one-place fixed text
            // through the field.
            QVERIFY2(same(decimalsRoundTrip(field, v, 1, separator),
                          readFieldValue(field, fixedText(v, 1, separator), separator)),
                     field.symbol);
        }
    }
    // NaN: the text route raises, and so does the round trip.
    QVERIFY_THROWS_EXCEPTION(AppError, fieldRoundTrip(fieldSpec(Field::Qol), std::nanl(""), separator));
    // NaN has no plain fixed value at any number of places.
    QVERIFY(!plainFixedValue(std::nanl(""), 2));
}

QTEST_GUILESS_MAIN(TestNumText)
#include "tst_numtext.moc"
