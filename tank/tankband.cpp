#include "tankband.h"

#include "design/bands.h"

namespace anodyne::tank {

BandEdges defaultBandEdges(std::string_view name)
{
    for (const AmateurBand& b : kAmateurBands)
        if (name == b.name)
            return {true, b.lowMHz, b.highMHz};
    return {};
}

TankBand piTankBand(const DesignState& s, const std::string& name, double coilRmsAmps, double coilPeakVolts)
{
    TankBand b;
    b.name = name;
    b.mhz = static_cast<double>(s.Fr);
    const BandEdges edges = defaultBandEdges(name);
    b.lowMHz = edges.found ? edges.lowMHz : b.mhz;
    b.highMHz = edges.found ? edges.highMHz : b.mhz;
    b.loadedQ = static_cast<double>(s.Qol);
    b.reOhm = static_cast<double>(s.Re);
    b.raOhm = static_cast<double>(s.Ra);
    b.ctPf = static_cast<double>(s.Ct);
    b.coutPf = static_cast<double>(s.Tq) * static_cast<double>(s.Cot);
    b.l1Uh = static_cast<double>(s.Lo);
    b.coilRmsAmps = coilRmsAmps;
    b.coilPeakVolts = coilPeakVolts;
    b.uaVolts = static_cast<double>(s.Ua);
    b.prfWatts = static_cast<double>(s.Prf);
    return b;
}

} // namespace anodyne::tank
