#include "apperror.h"

namespace anodyne {

void raiseArithmeticFault(ErrorKind kind) { throw AppError(kind); }

} // namespace anodyne
