#include "echo.h"

#include <cstdint>
#include <cstdio>

namespace anodyne::cli {
namespace {

// The length of the well-formed UTF-8 sequence at `at` and its code point; 0 when
// the bytes there are not one (overlong forms and surrogates included).
std::size_t sequence(std::string_view s, std::size_t at, std::uint32_t& code)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    std::size_t n = 0;
    std::uint32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2; code = lead & 0x1Fu; least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3; code = lead & 0x0Fu; least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4; code = lead & 0x07u; least = 0x10000;
    } else {
        return 0;
    }
    if (at + n > s.size())
        return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(at + i) & 0xC0u) != 0x80u)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return n;
}

// The marks, embeddings, overrides and isolates that reorder the text around them:
// a right-to-left override in a name would turn the rest of the line around.
bool bidiControl(std::uint32_t code)
{
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

std::string hex(std::uint32_t v)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(v & 0xFFu));
    return buf;
}

} // namespace

std::string echoed(std::string_view bytes, std::size_t limit)
{
    std::string out;
    std::size_t characters = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (characters == limit)
            return out + "\xE2\x80\xA6"; // …
        const unsigned char c = static_cast<unsigned char>(bytes[at]);
        std::uint32_t code = 0;
        if (c < 0x80) {
            switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\\': out += "\\\\"; break;
            default:
                if (c < 0x20 || c == 0x7F)
                    out += hex(c);
                else
                    out += static_cast<char>(c);
            }
            ++at;
        } else if (const std::size_t n = sequence(bytes, at, code); n > 0) {
            // C1 controls and the line and paragraph separators are controls too.
            if (code < 0xA0 || code == 0x2028 || code == 0x2029 || bidiControl(code)) {
                char buf[12];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(code));
                out += buf;
            } else {
                out.append(bytes.substr(at, n));
            }
            at += n;
        } else {
            out += hex(c);
            ++at;
        }
        ++characters;
    }
    return out;
}

} // namespace anodyne::cli
