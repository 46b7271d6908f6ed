#include "winding.h"

#include <cmath>

namespace anodyne::tank {

double meanDiameterMm(const Winding& w)
{
    return w.formDiameterMm + w.conductor.diameterMm;
}

bool windable(const Winding& w)
{
    const double d = w.conductor.diameterMm;
    return std::isfinite(w.formDiameterMm) && std::isfinite(d) && std::isfinite(w.pitchMm) && d > 0.0 &&
           w.pitchMm >= d && w.formDiameterMm > 0.0;
}

} // namespace anodyne::tank
