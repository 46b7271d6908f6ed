#include "bandproposal.h"

#include "extended.h"

namespace anodyne {

SweepLimits proposeSweepBand(Side side, DesignState& s)
{
    const bool input = side == Side::Input;
    float& band = input ? s.InBand : s.OutBand;
    float& half = input ? s.InHalfBand : s.OutHalfBand;
    float& lo = input ? s.InSweepLo : s.OutSweepLo;
    float& hi = input ? s.InSweepHi : s.OutSweepHi;
    band = toFloat(input ? Ext(s.Fr) / (Ext(10.0) * s.Qil) : Ext(s.Fr) / (Ext(2.0) * s.Qol));
    half = toFloat(Ext(band) * 0.5);
    lo = toFloat(Ext(s.Fr) - half);
    hi = toFloat(Ext(s.Fr) + half);
    return {lo, hi};
}

} // namespace anodyne
