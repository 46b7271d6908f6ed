// The model behind every figure of the Pi-L's design sheet.
//
// Parts: C1 (the tuning capacitor Co1 in parallel with the tube's output
// capacitance and strays Ct) at the plate, L1 in series to the Rm node, C2 shunt
// at the Rm node, L2 in series to the load node across the load resistance Ra.
// The parts are the closed form's values (pil.cpp), lossless, at Fr.
// Drive: the network delivers the RF output power Prf into Ra at Fr; tank losses
// are neglected, so every current and voltage is an upper bound. Signals are
// sinusoidal: peak = sqrt(2) x RMS, reactive power = I x U (RMS). Co1's figures are
// its own share of C1: Ct's current flows inside the tube and its strays.
// C2 under mismatch: the load Z lies on the circle of SWR S about Ra (centre
// c = Ra (S^2 + 1) / 2S on the real axis, radius r = Ra (S^2 - 1) / 2S) and still
// takes Prf; L2 stays as designed. With I the current in L2 and Z' = Z + jXL2,
// |V(Rm)|^2 = |I|^2 |Z'|^2 = Prf |Z'|^2 / Re(Z) = Prf / Re(1 / Z'). Z' runs over the
// circle of centre C = c + jXL2 and radius r, which 1/Z maps onto the circle of
// centre conj(C) / (|C|^2 - r^2) and radius r / (|C|^2 - r^2) (c > r keeps the
// origin outside); the least Re(1/Z') is (c - r) / (|C|^2 - r^2), so the worst phase
// gives |V(Rm)|^2 = Prf S (Ra^2 + XL2^2) / Ra, which is S x Prf x Rm when L2 is
// exact.
// Harmonics: the tube is an ideal current source at the plate; the attenuation at
// n x Fr is 20 log10(|Vload(n Fr)| / |Vload(Fr)|) for the same plate current.
// Coil loss: the output open Q Qoo as each coil's unloaded Q, P = I^2 x X / Q.
// Blocking capacitor: as for the Pi (reactance at most 5 % of Re, 1.5 x Ua).
#include "pilstresses.h"

#include <cmath>
#include <numbers>

namespace anodyne::analysis {
namespace {

using namespace phasor;

PiLFault operationFault(const PiLOperation& op)
{
    for (const long double v : {op.prf, op.ua, op.qoo})
        if (!std::isfinite(v))
            return PiLFault::NotFinite;
    if (op.prf < 0 || !(op.qoo > 0))
        return PiLFault::NotPositive;
    return PiLFault::None;
}

PiLStresses stresses(const PiLDesign& d, const PiLOperation& op)
{
    PiLStresses o;
    const PiLEntries& e = d.entries;
    const PiLValues& v = d.values;
    const long double w = omega(e.mhz);
    // Prf into Ra fixes the load voltage; take it as the phase reference and work
    // back to the plate.
    const Complex vLoad(std::sqrt(op.prf * e.ra), 0.0L);
    const Complex iL2 = vLoad / e.ra;
    const Complex vImage = vLoad + iL2 * coil(v.l2Uh, w);
    const Complex iL1 = iL2 + vImage * capacitor(v.c2Pf, w);
    const Complex vPlate = vImage + iL1 * coil(v.l1Uh, w);
    const Complex iCo1 = vPlate * capacitor(v.co1Pf, w);

    o.co1 = capacitorStress(v.co1Pf, w, vPlate);
    o.l1 = coilStress(v.l1Uh, w, iL1);
    o.c2 = capacitorStress(v.c2Pf, w, vImage);
    o.l2 = coilStress(v.l2Uh, w, iL2);
    o.plateRfVoltage = std::abs(vPlate);
    o.imageVoltage = std::abs(vImage);
    o.loadVoltage = std::abs(vLoad);
    o.co1PeakWithUa = o.co1.peakVoltage + op.ua;
    o.c2PeakSwr2 = std::numbers::sqrt2_v<long double> * piLImageVoltageAtSwr(d, op.prf, 2.0L);
    o.c2PeakSwr3 = std::numbers::sqrt2_v<long double> * piLImageVoltageAtSwr(d, op.prf, 3.0L);
    o.plateCurrent = std::abs(iCo1 + iL1);
    o.blockingMinPf = 1.0L / (w * kBlockingReactanceShare * e.re) / kPico;
    o.blockingMinVolts = kBlockingVoltageFactor * op.ua;
    o.l1Loss = coilLoss(o.l1, w, op.qoo);
    o.l2Loss = coilLoss(o.l2, w, op.qoo);
    return o;
}

bool allFigures(const PiLAnalysis& a)
{
    const PiLStresses& o = a.out;
    bool ok = allFinite(o.co1) && allFinite(o.l1) && allFinite(o.c2) && allFinite(o.l2);
    for (const long double v : {o.plateRfVoltage, o.imageVoltage, o.co1PeakWithUa, o.c2PeakSwr2, o.c2PeakSwr3,
                                o.plateCurrent, o.blockingMinPf, o.l1Loss, o.l2Loss})
        ok = ok && std::isfinite(v);
    for (const Harmonic& h : a.harmonics)
        ok = ok && std::isfinite(h.db);
    for (const TransferPoint& p : a.transfer)
        ok = ok && std::isfinite(p.db);
    return ok;
}

} // namespace

long double piLImageVoltageAtSwr(const PiLDesign& d, long double prf, long double swr)
{
    const long double ra = d.entries.ra;
    const long double xl2 = d.values.xl2;
    return std::sqrt(prf * swr * (ra * ra + xl2 * xl2) / ra);
}

std::optional<PiLStresses> piLStresses(const PiLDesign& design, const PiLOperation& operation)
{
    if (!design.designed() || operationFault(operation) != PiLFault::None)
        return std::nullopt;
    return stresses(design, operation);
}

PiLAnalysis analysePiL(const PiLEntries& entries, const PiLOperation& operation)
{
    PiLAnalysis a;
    a.design = designPiL(entries);
    a.fault = a.design.fault;
    if (a.fault == PiLFault::None)
        a.fault = operationFault(operation);
    if (a.fault != PiLFault::None)
        return a;

    a.out = stresses(a.design, operation);
    harmonicsAndCurve(
        entries.mhz, [&a](long double mhz) { return piLTransferDb(a.design, mhz); }, a.harmonics, a.transfer);
    if (!allFigures(a)) {
        PiLAnalysis none;
        none.design = a.design;
        none.fault = PiLFault::NoFiniteResponse;
        return none;
    }
    return a;
}

PiLAnalysis analysePiL(const DesignState& s, long double q, const ImageResistance& image)
{
    return analysePiL(piLEntriesOf(s, q, image), {s.Prf, s.Ua, static_cast<long double>(s.Qoo)});
}

} // namespace anodyne::analysis
