// How the round-trip fuzz target reads a window's entries from its input bytes,
// and the inverse for the seeds the corpus writer makes. Inputs that run out
// read as zero bytes, so every input is some form.
//
// Per numeric entry, in the order of kEntryFields: one byte choosing how the
// next eight make the value (0: the bits of a double as they are; 1: anywhere
// in the field's range; 2: right beside a rounding half of the field's last
// decimal; 3: up to far outside the range), then the flags byte (Calculate,
// tube kind, decimal comma), one byte per method, the load impedance (a length
// byte, up to six bytes of any value) and the remarks (a length byte, up to
// four printable characters).
#pragma once

#include "datafile/dataline.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace anodyne::fuzz {

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    std::uint8_t byte() { return at_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[at_++]) : 0; }
    std::uint64_t u64()
    {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v = (v << 8) | byte();
        return v;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

inline long double entryValue(Field field, std::uint8_t mode, std::uint64_t bits)
{
    const NumericFieldSpec& rules = fieldSpec(field);
    const long double lo = rules.minimum;
    const long double hi = rules.maximum;
    const long double unitInterval = static_cast<long double>(bits >> 11U) * 0x1p-53L;
    switch (mode % 4U) {
    case 0: {
        const double d = std::bit_cast<double>(bits);
        return std::isfinite(d) ? d : lo;
    }
    case 1:
        return lo + (hi - lo) * unitInterval;
    case 2: {
        const long double unit = std::pow(10.0L, -rules.decimals);
        const auto steps = static_cast<std::uint64_t>((hi - lo) / unit);
        const long double n = static_cast<long double>((bits & 0xFFFFFFFFU) % (steps + 1));
        const long double nudge = (static_cast<long double>((bits >> 32U) % 2001U) - 1000.0L) * 1e-13L;
        return lo + (n + 0.5L) * unit + nudge * unit;
    }
    default:
        return (unitInterval * 4.0L - 1.0L) * hi;
    }
}

inline AmpSnapshot snapshotFromBytes(std::string_view bytes)
{
    ByteReader in(bytes);
    AmpSnapshot s;
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        const std::uint8_t mode = in.byte();
        s.values[i] = entryValue(kEntryFields[i], mode, in.u64());
    }
    const std::uint8_t flags = in.byte();
    s.calculateRin = (flags & 1U) != 0;
    s.tube = static_cast<TubeKind>((flags >> 1U) % 3U);
    s.separator = (flags & 8U) != 0 ? ',' : '.';
    s.inputMethod = static_cast<NetworkMethod>(in.byte() % 5U);
    s.outputMethod = static_cast<NetworkMethod>(in.byte() % 5U);
    for (std::size_t n = in.byte() % 7U; n > 0; --n)
        s.ra += static_cast<char>(in.byte());
    for (std::size_t n = in.byte() % 5U; n > 0; --n)
        s.remarks += static_cast<char>(0x20 + in.byte() % 0x5F);
    s.ci1 = "Ci1";
    s.li = "Li";
    s.ci2 = "Ci2";
    s.ci2Unit = "pF";
    s.co1 = "Co1";
    s.lo = "Lo";
    s.co2 = "Co2";
    return s;
}

// The bytes that read back as `s` (its values as doubles, so seeds name exact cases).
inline std::string bytesOfSnapshot(const AmpSnapshot& s)
{
    std::string out;
    const auto put64 = [&out](std::uint64_t v) {
        for (int shift = 56; shift >= 0; shift -= 8)
            out += static_cast<char>((v >> static_cast<unsigned>(shift)) & 0xFFU);
    };
    for (const long double v : s.values) {
        out += '\0';
        put64(std::bit_cast<std::uint64_t>(static_cast<double>(v)));
    }
    out += static_cast<char>((s.calculateRin ? 1U : 0U) | (static_cast<unsigned>(s.tube) << 1U) |
                             (s.separator == ',' ? 8U : 0U));
    out += static_cast<char>(s.inputMethod);
    out += static_cast<char>(s.outputMethod);
    out += static_cast<char>(s.ra.size());
    out += s.ra;
    out += static_cast<char>(s.remarks.size());
    for (const char c : s.remarks)
        out += static_cast<char>(c - 0x20);
    return out;
}

} // namespace anodyne::fuzz
