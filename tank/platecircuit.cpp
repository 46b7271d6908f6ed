// The plate circuit's model. Lossless network, tuned so that the plate sees Re at the
// band's design frequency with its nominal load; the plate swings V = sqrt(2 Prf Re)
// peak, the RMS value V/sqrt(2) below.
// Shunt feed: the choke runs from the plate to the (RF-grounded) supply, the blocking
// capacitor from the plate to the network. With the tube's Ct and the choke across the
// plate, the network behind the blocking capacitor takes Y = 1/Re - jwCt - jBchoke
// (tuned to cancel both susceptances; the choke's loss is its own load on the plate),
// and the blocking capacitor carries V |Y|.
// Choke: a winding of inductance L and series resistance wL/Q with its own capacitance
// Cs across it; its current is that in the winding, its loss I^2 R, and the tuning
// capacitor must make up -Im(Ychoke)/w (1/(w^2 L) - Cs for a lossless choke).
// Suppressor: R in parallel with L, in series between the anode (Cout) and the
// network; the network beyond it was tuned with Cout at the anode, so it presents
// Yp = 1/Re - jwCout. With the anode at V: I = V / |Zs + 1/Yp|, the voltage across the
// suppressor I |Zs|, the loss |Vs|^2 / R.
// VHF: the tuning capacitor is a short there; Cout resonates with the anode lead
// inductance at 1/(2 pi sqrt(Llead Cout)), where R || jwL is R (wL)^2/(R^2 + (wL)^2) in
// series: the damping builders compare.
#include "platecircuit.h"

#include "coil.h"
#include "coillosses.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace anodyne::tank {
namespace {

using Complex = std::complex<double>;
double omega(double mhz) { return 2.0 * std::numbers::pi * mhz * 1e6; }

Complex suppressorImpedance(const Suppressor& s, double w)
{
    const Complex xl(0.0, w * s.nh * 1e-9);
    return s.ohm * xl / (s.ohm + xl);
}

// The choke's admittance at w and its winding's figures.
Complex chokeAdmittance(const PlateChoke& c, double mhz, ChokeAt* at)
{
    if (!c.present())
        return {};
    const double w = omega(mhz);
    const double uh = c.wound ? inductanceUh(c.winding, c.turns, mhz) : c.uh;
    const double q = c.wound ? unloadedQ(c.winding, c.turns, mhz) : c.q;
    const double csPf = c.wound ? selfCapacitancePf(c.winding, c.turns) : 0.0;
    const double x = w * uh * 1e-6;
    const Complex z(x / q, x);
    if (at) {
        at->uh = uh;
        at->reactanceOhm = x;
        at->q = q;
    }
    return 1.0 / z + Complex(0.0, w * csPf * 1e-12);
}

} // namespace

ChokeAt chokeAt(const PlateChoke& c, double mhz, double plateRmsVolts)
{
    ChokeAt a;
    if (!c.present())
        return a;
    const Complex y = chokeAdmittance(c, mhz, &a);
    const Complex zWinding(a.reactanceOhm / a.q, a.reactanceOhm);
    a.rmsAmps = plateRmsVolts / std::abs(zWinding);
    a.lossW = a.rmsAmps * a.rmsAmps * zWinding.real();
    a.takesPf = -y.imag() / omega(mhz) * 1e12;
    return a;
}

double chokeSelfResonanceMHz(const PlateChoke& c)
{
    return c.wound && c.turns > 0.0 ? selfResonanceMHz(c.winding, c.turns) : 0.0;
}

double blockingRmsAmps(double mhz, double plateRmsVolts, double reOhm, double ctPf, const ChokeAt& choke)
{
    // The network is tuned to Re and to cancel Ct and the choke's susceptance; the
    // choke's own loss is a load of its own on the plate, not the network's.
    const double w = omega(mhz);
    const Complex y(1.0 / reOhm, w * (choke.takesPf - ctPf) * 1e-12);
    return plateRmsVolts * std::abs(y);
}

SuppressorAt suppressorAt(const Suppressor& s, double mhz, double plateRmsVolts, double reOhm, double coutPf)
{
    SuppressorAt a;
    if (!s.present())
        return a;
    const double w = omega(mhz);
    const Complex zs = suppressorImpedance(s, w);
    const Complex yp(1.0 / reOhm, -w * coutPf * 1e-12);
    a.rmsAmps = plateRmsVolts / std::abs(zs + 1.0 / yp);
    a.rmsVolts = a.rmsAmps * std::abs(zs);
    a.lossW = a.rmsVolts * a.rmsVolts / s.ohm;
    return a;
}

AnodeResonance anodeResonance(const Suppressor& s, double leadNh, double coutPf)
{
    AnodeResonance r;
    if (!(leadNh > 0.0) || !(coutPf > 0.0))
        return r;
    r.mhz = 1.0 / (2.0 * std::numbers::pi * std::sqrt(leadNh * 1e-9 * coutPf * 1e-12)) / 1e6;
    if (s.present()) {
        const Complex zs = suppressorImpedance(s, omega(r.mhz));
        r.seriesOhm = zs.real();
        r.seriesReactanceOhm = zs.imag();
    }
    return r;
}

} // namespace anodyne::tank
