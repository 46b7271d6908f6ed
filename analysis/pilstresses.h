// What each part of the Pi-L output tank must withstand and how far it pushes the
// harmonics down: the design sheet's figures for the Pi-L. The model is written
// down once, at the top of pilstresses.cpp.
#pragma once

#include "parts.h"
#include "pil.h"

#include "design/designstate.h"

#include <array>
#include <optional>
#include <vector>

namespace anodyne::analysis {

struct PiLStresses {
    PartStress co1;                  // the tuning capacitor alone (C1 total less Ct)
    PartStress l1, c2, l2;
    long double plateRfVoltage = 0;  // V RMS at the plate
    long double imageVoltage = 0;    // V RMS at the Rm node, across C2
    long double loadVoltage = 0;     // V RMS across Ra
    long double co1PeakWithUa = 0;   // V, RF peak plus the plate's DC voltage
    long double c2PeakSwr2 = 0;      // V, same power into a load of SWR 2 at its worst phase
    long double c2PeakSwr3 = 0;      // V, and of SWR 3
    long double plateCurrent = 0;    // A RMS into the network at the plate (Co1 and L1 together)
    long double blockingMinPf = 0;   // pF, reactance at Fr at most 5 % of Re
    long double blockingMinVolts = 0; // V, 1.5 x Ua
    long double l1Loss = 0;          // W in L1 with Qoo as its unloaded Q
    long double l2Loss = 0;          // W in L2, the same
};

// How the tank is driven: the RF output power into Ra, the plate's DC voltage and
// the open Q taken as each coil's unloaded Q.
struct PiLOperation {
    long double prf = 0; // W
    long double ua = 0;  // V
    long double qoo = 0;
};

// `fault` None: every figure holds. Otherwise no figure is given; `design` carries
// the numbers of a design fault (least Q, least Rm, C1 total), or, when only the
// drive is at fault (NotFinite, NotPositive of Prf, Ua, Qoo), the network itself.
struct PiLAnalysis {
    PiLFault fault = PiLFault::NotDesigned;
    PiLDesign design;
    PiLStresses out;
    std::array<Harmonic, 4> harmonics{}; // 2f .. 5f
    std::vector<TransferPoint> transfer;  // 0.5 x Fr .. 5.5 x Fr, kTransferPoints

    bool valid() const { return fault == PiLFault::None; }
};

PiLAnalysis analysePiL(const PiLEntries& entries, const PiLOperation& operation);

// The stresses alone of a designed Pi-L, as analysePiL gives them (no harmonics,
// no curve); none when the design or the drive is at fault.
std::optional<PiLStresses> piLStresses(const PiLDesign& design, const PiLOperation& operation);

// From a finished design: Re, Ra, Fr, Ct, Prf, Ua and Qoo as stored, the loaded Q
// `q` and the chosen image resistance.
PiLAnalysis analysePiL(const DesignState& state, long double q, const ImageResistance& image);

// The largest RMS voltage at the Rm node when the same power `prf` goes into a load
// on the circle of SWR `swr` about Ra, L2 as designed, over every phase.
long double piLImageVoltageAtSwr(const PiLDesign& design, long double prf, long double swr);

} // namespace anodyne::analysis
