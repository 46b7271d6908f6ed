#include "apperror.h"

namespace anodyne {

std::string AppError::text() const
{
    switch (kind_) {
    case ErrorKind::DivisionByZero:
        return "Floating point division by zero";
    case ErrorKind::InvalidOperation:
        return "Invalid floating point operation";
    case ErrorKind::Overflow:
        return "Floating point overflow";
    case ErrorKind::NotANumber:
        return "'" + detail_ + "' is not a valid floating point value";
    case ErrorKind::ListIndex:
        return "List index out of bounds (" + detail_ + ")";
    case ErrorKind::CannotOpen:
        return "Cannot open file " + detail_;
    case ErrorKind::CannotCreate:
        return "Cannot create file " + detail_;
    case ErrorKind::FileLocked:
        return "File " + detail_ + " is being saved by another copy of the program";
    }
    return detail_;
}

} // namespace anodyne
