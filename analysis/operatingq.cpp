// A Pi is two L networks back to back through a virtual resistance Rv: seen from the
// plate, Re with C1 across it is Rv in series with a reactance, Rv = Re / (1 + Q1^2),
// Q1 = Re / XC1 (the program's loaded Q); the load side brings Ra up to the same Rv
// with Q2 = Ra / XC2. The coil carries both halves, XL = Rv (Q1 + Q2), so the
// operating Q handbooks quote is XL / Rv. The network's parts as designed, lossless,
// at the design frequency.
#include "operatingq.h"

#include <cmath>
#include <numbers>

namespace anodyne::analysis {

PiQFigures piQFigures(const DesignState& s)
{
    PiQFigures q;
    const long double w = 2.0L * std::numbers::pi_v<long double> * static_cast<long double>(s.Fr) * 1e6L;
    const long double c1 = (static_cast<long double>(s.Co1) + static_cast<long double>(s.Ct)) * 1e-12L;
    const long double re = s.Re;
    const long double xl = w * static_cast<long double>(s.Lo) * 1e-6L;
    if (!(w > 0) || !(c1 > 0) || !(re > 0) || !(xl > 0) || !std::isfinite(w * c1 * re * xl))
        return q;
    q.loadedQ = re * w * c1;
    q.virtualOhm = re / (1.0L + q.loadedQ * q.loadedQ);
    q.operatingQ = xl / q.virtualOhm;
    q.valid = std::isfinite(q.operatingQ);
    return q;
}

} // namespace anodyne::analysis
