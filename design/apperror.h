// The program's one error type.
//
// Everything that ends a handler early carries what went wrong as a kind, and
// where a kind needs it the detail the user reads with it (the text that is not a
// number, a file's name), and for a file that could not be written the reason as
// the system words it. The window words it (ui/common/texts.h errorWording) and shows it.
#pragma once

#include <stdexcept>
#include <string>

namespace anodyne {

enum class ErrorKind {
    DivisionByZero,   // x / 0
    InvalidOperation, // 0 / 0, inf - inf, a comparison meeting a NaN, a value no field can hold
    Overflow,         // a finite result that became infinite, a float store that overflowed
    NotANumber,       // detail: the text that is not a number
    ListIndex,        // detail: the missing line's index (an .amp file too short)
    CannotOpen,       // detail: the file's name
    CannotCreate,     // detail: the file's name; reason: why, in the system's words
    FileLocked,       // detail: the file's name; another copy of the program is saving into it
};

class AppError : public std::runtime_error {
public:
    explicit AppError(ErrorKind kind, std::string detail = {}, std::string reason = {})
        : std::runtime_error(detail), kind_(kind), detail_(std::move(detail)), reason_(std::move(reason))
    {
    }
    ErrorKind kind() const { return kind_; }
    const std::string& detail() const { return detail_; }
    // Why a file could not be written, as the system words it ("No space left on
    // device", "Permission denied"); empty for every other error.
    const std::string& reason() const { return reason_; }

private:
    ErrorKind kind_;
    std::string detail_;
    std::string reason_;
};

[[noreturn]] inline void raise(ErrorKind kind, std::string detail = {}, std::string reason = {})
{
    throw AppError(kind, std::move(detail), std::move(reason));
}

// Raises an arithmetic fault of the checked arithmetic. Out of line and marked
// cold: the checks it ends sit in every operation of the pass, and the compiler
// inlines those only while their fault path stays a plain call.
[[noreturn, gnu::cold, gnu::noinline]] void raiseArithmeticFault(ErrorKind kind);

// The arithmetic faults by their kinds, for the checked arithmetic.
namespace errtext {
inline constexpr ErrorKind DivisionByZero = ErrorKind::DivisionByZero;
inline constexpr ErrorKind InvalidOperation = ErrorKind::InvalidOperation;
inline constexpr ErrorKind Overflow = ErrorKind::Overflow;
} // namespace errtext

// A text that is not a number.
[[noreturn]] inline void raiseNotAFloat(const std::string& text) { raise(ErrorKind::NotANumber, text); }

} // namespace anodyne
