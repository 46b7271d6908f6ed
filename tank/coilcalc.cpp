// The coil calculator's model: the coil on an open bench, nothing near it (no shield,
// no neighbouring coil, no cabinet walls), one end at ground. Its inductance is the
// current sheet with Rosa's corrections at the frequency (coil.cpp), on the diameter
// to the conductor's centre (the form's plus the conductor's); its self-capacitance
// Medhurst's and its apparent inductance L / (1 - w^2 L C) (coillosses.cpp); its RF
// resistance the skin effect with Medhurst's proximity factor, the copper at the
// ambient plus the 50 K the surface rule allows. The free-air Q is the upper bound
// such a coil reaches; the Q in place is it times the user's factor.
#include "coilcalc.h"

#include "coil.h"
#include "coillosses.h"

#include <numbers>

namespace anodyne::tank {

CoilFigures calculateCoil(const CoilQuestion& question)
{
    CoilFigures f;
    CoilQuestion q = question;
    if (!windable(q.winding)) {
        f.fault = CoilFault::BadWinding;
        return f;
    }
    if (!(q.mhz > 0.0) || !std::isfinite(q.mhz)) {
        f.fault = CoilFault::BadFrequency;
        return f;
    }
    if (!(q.qInPlaceFactor > 0.0 && q.qInPlaceFactor <= 1.0) ||
        !(q.ambientC >= kLeastAmbientC && q.ambientC <= kMostAmbientC)) {
        f.fault = CoilFault::BadOptions;
        return f;
    }
    f.conductorC = q.ambientC + kCoilTemperatureRise;
    Winding& w = q.winding;
    w.conductor.temperatureC = f.conductorC;
    if (q.byTurns) {
        if (!(q.turns > 0.0) || !(q.turns <= 1e6)) {
            f.fault = CoilFault::BadTurns;
            return f;
        }
        f.turns = q.turns;
    } else {
        f.turns = turnsForInductance(w, q.inductanceUh, q.mhz);
        if (std::isnan(f.turns)) {
            f.fault = CoilFault::BadInductance;
            return f;
        }
    }
    f.inductanceUh = inductanceUh(w, f.turns, q.mhz);
    f.sheetUh = sheetInductanceUh(w, f.turns);
    f.rosaSelf = rosaSelfCorrection(w, q.mhz);
    f.rosaMutual = rosaMutualCorrection(f.turns);
    f.windingLengthMm = windingLengthMm(w, f.turns);
    f.conductorLengthM = conductorLengthM(w, f.turns);
    f.meanDiameterMm = meanDiameterMm(w);
    f.selfCapacitancePf = selfCapacitancePf(w, f.turns);
    f.selfResonanceMHz = selfResonanceMHz(w, f.turns);
    f.apparentUh = apparentInductanceUh(f.inductanceUh, f.selfCapacitancePf, q.mhz);
    f.resistanceOhm = coilResistanceOhm(w, f.turns, q.mhz);
    f.freeAirQ = 2.0 * std::numbers::pi * q.mhz * f.inductanceUh / f.resistanceOhm;
    f.qInPlace = f.freeAirQ * q.qInPlaceFactor;
    return f;
}

} // namespace anodyne::tank
