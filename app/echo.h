// A value the user gave (a file name, an option's value) as an error line may
// repeat it: control characters and the bidirectional controls escaped, bytes that are not UTF-8 shown as \xNN,
// and a long one cut with an ellipsis, so that a line on the terminal stays one
// line and cannot drive the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace anodyne::cli {

inline constexpr std::size_t kEchoLimit = 200; // characters

// UTF-8 text: at most `limit` characters of `bytes`, escaped, then "…" when cut.
std::string echoed(std::string_view bytes, std::size_t limit = kEchoLimit);

} // namespace anodyne::cli
