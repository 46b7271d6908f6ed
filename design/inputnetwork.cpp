#include "inputnetwork.h"

#include "operatingpoint.h"
#include "reactance.h"

namespace anodyne {
namespace {

Built raiseQ(PassContext& c) { return raiseLoadedQ(c, Side::Input); }

// Ci2 is what is left of the cathode-side capacitance once the tube's own Ci is taken off.
void setCi2(PassContext& c)
{
    c.s.Ci2 = toFloat(capacitanceOf(c.s.XCi2, c.s.Fr) - c.s.Ci);
    c.show(Shown::Ci2);
}
void setCi1(DesignState& s) { s.Ci1 = toFloat(capacitanceOf(s.XCi1, s.Fr)); }
void setLi(PassContext& c)
{
    c.s.Li = toFloat(inductanceOf(c.s.XLi, c.s.Fr));
    c.show(Shown::Li);
}

// Qil = Rex / XCi1: the loaded Q is that of the exciter-side branch.
Built standard(PassContext& c)
{
    DesignState& s = c.s;
    s.XCi1 = toFloat(Ext(s.Rex) / s.Qil);
    setCi1(s);
    c.show(Shown::Ci1);
    if (Ext(s.Ci1) <= 1.0)
        return raiseQ(c);
    const Ext d = Ext(s.Qil) * s.Qil + 1.0 - Ext(s.Rex) / s.Rin;
    if (d <= 0.0)
        return raiseQ(c);
    s.XCi2 = toFloat(Ext(s.Rin) * sqrtX(Ext(s.Rex) / s.Rin / d, c));
    setCi2(c);
    if (Ext(s.Ci2) <= 1.0)
        return raiseQ(c);
    s.XLi = toFloat((Ext(s.Rex) * s.Qil + Ext(s.Rex) * s.Rin / s.XCi2) / (Ext(s.Qil) * s.Qil + 1.0));
    setLi(c);
    return Built::Yes;
}

// Rex / XCi1 + Kief x Rin / XCi2 = Qil: the network's own losses taken into account.
Built ua3da(PassContext& c)
{
    DesignState& s = c.s;
    const Ext t = (Ext(s.Qil) * s.Qil + Ext(s.Kief) * s.Kief + 1.0) * s.RexRin / s.Kief
                  - Ext(s.RexRin) * s.RexRin - 1.0;
    if (t <= 0.0)
        return raiseQ(c);
    s.XCi2 = toFloat((Ext(s.Rex) - Ext(s.Kief) * s.Rin) / (sqrtX(t, c) - s.Qil));
    setCi2(c);
    if (Ext(s.Ci2) <= 1.0)
        return raiseQ(c);
    s.XCi1 = toFloat(Ext(s.Rex) * s.XCi2 / (Ext(s.Qil) * s.XCi2 - Ext(s.Kief) * s.Rin));
    setCi1(s);
    c.show(Shown::Ci1);
    if (Ext(s.Ci1) <= 1.0)
        return raiseQ(c);
    s.XLi = toFloat(Ext(s.Qil) * s.Rin * s.XCi2 * s.XCi2
                    / (Ext(s.Kief) * (Ext(s.Rin) * s.Rin + Ext(s.XCi2) * s.XCi2)));
    setLi(c);
    return Built::Yes;
}

// Three equal reactances, sqrt(Rex x Rin); the loaded Q follows from the ratio
// and replaces the user's entry. Nothing to raise: only stray capacitance can spoil it.
Built impedanceTransformer(PassContext& c)
{
    DesignState& s = c.s;
    const float x = toFloat(sqrtX(Ext(s.Rex) * s.Rin, c));
    s.XCi1 = x;
    s.XCi2 = x;
    s.XLi = x;
    s.RexRin = toFloat(Ext(s.Rex) / s.Rin);
    s.Qil = toFloat((Ext(s.RexRin) + 1.0) / sqrtX(s.RexRin, c));
    c.show(Shown::QilField);
    setLi(c);
    setCi1(s);
    c.show(Shown::Ci1);
    c.r.side = Side::Input;
    if (Ext(s.Ci1) <= 1.0)
        return Built::Impossible;
    s.Ci2 = toFloat(Ext(s.Ci1) - s.Ci);
    c.show(Shown::Ci2);
    if (Ext(s.Ci2) < 0.0)
        return Built::Impossible;
    return Built::Yes;
}

// Qil split into the exciter-side section's Q (InAux1 = Rex / XCi1) and the
// cathode-side section's Q (InAux2 = Rin / XCi2).
Built w5fd(PassContext& c)
{
    DesignState& s = c.s;
    // Minimum Q for the resistance ratio, taken in whole ohms. Without a whole-ohm
    // divisor (Rex of 0, or Rin below 1 ohm) there is no ratio to test against:
    // that is the division by zero it is.
    const auto n = wholeOhmRatioLessOne(s.Rex, toInt(s.Rin));
    if (!n)
        raise(ErrorKind::DivisionByZero);
    if (sqrtX(Ext(*n), c) >= s.Qil)
        return raiseQ(c);

    const Ext diff = Ext(s.Rex) - s.Rin;
    s.InAux1 = toFloat((Ext(s.Rex) * s.Qil - sqrtX(Ext(s.Rex) * s.Rin * s.Qil * s.Qil - diff * diff, c)) / diff);
    s.XCi1 = toFloat(Ext(s.Rex) / s.InAux1);
    setCi1(s);
    if (Ext(s.Ci1) < 0.0)
        return raiseQ(c);
    c.show(Shown::Ci1);
    s.InAux2 = toFloat(Ext(s.Qil) - s.InAux1);
    s.XCi2 = toFloat(Ext(s.Rin) / s.InAux2);
    setCi2(c);
    if (Ext(s.Ci2) <= 1.0)
        return raiseQ(c);
    s.XLi = toFloat(Ext(s.Rex) * s.Qil / (Ext(s.InAux1) * s.InAux1 + 1.0));
    setLi(c);
    return Built::Yes;
}

// Rex / XCi1 + Rin / XCi2 = Qil. The realisability test leaves Kief out, the
// radicand of XCi2 keeps it.
Built zorvex(PassContext& c)
{
    DesignState& s = c.s;
    const Ext qq = Ext(s.Qil) * s.Qil;
    const Ext rr = Ext(s.RexRin) * s.RexRin;
    const Ext t1 = (qq + 1.0) * s.RexRin - rr - 1.0;
    if (t1 <= 0.0)
        return raiseQ(c);
    const Ext t2 = (qq + Ext(s.Kief) * s.Kief + 1.0) * s.RexRin - rr - 1.0;
    s.XCi2 = toFloat((Ext(s.Rex) - s.Rin) / (sqrtX(t2, c) - s.Qil));
    setCi2(c);
    if (Ext(s.Ci2) <= 1.0)
        return raiseQ(c);
    s.XCi1 = toFloat(Ext(s.Rex) * s.XCi2 / (Ext(s.Qil) * s.XCi2 - s.Rin));
    setCi1(s);
    c.show(Shown::Ci1);
    if (Ext(s.Ci1) <= 1.0)
        return raiseQ(c);
    s.XLi = toFloat(Ext(s.Qil) * s.Rin * s.XCi2 * s.XCi2 / (Ext(s.Rin) * s.Rin + Ext(s.XCi2) * s.XCi2));
    setLi(c);
    return Built::Yes;
}

} // namespace

Built designInputNetwork(PassContext& c)
{
    if (!c.e.calculateRin)
        manualInputResistance(c);
    switch (c.e.inputMethod) {
    case NetworkMethod::Standard:
        return standard(c);
    case NetworkMethod::UA3DA:
        return ua3da(c);
    case NetworkMethod::ImpedanceTransformer:
        return impedanceTransformer(c);
    case NetworkMethod::W5FD:
        return w5fd(c);
    case NetworkMethod::Zorvex:
        return zorvex(c);
    }
    return Built::Impossible;
}

void checkInputQ(PassContext& c)
{
    DesignState& s = c.s;
    // Parallel equivalent of InR2 + jInX2: Rin and the cathode-side reactance again,
    // so Q is the cathode-side branch's Rin / XCi2.
    const Ext m = Ext(s.InR2) * s.InR2 + Ext(s.InX2) * s.InX2;
    const float rp = toFloat(m / s.InR2);
    const float xp = toFloat(m / s.InX2);
    const float q = toFloat(Ext(rp) / absX(xp));
    c.r.checkedQ = q;
    c.r.fieldQ = c.throughField(Field::Qil, q);
    c.r.side = Side::Input;
    c.show(Shown::QilChecked);
    s.Kief = tankEfficiency(q, s.Qio);
    c.show(Shown::Kief);
}

} // namespace anodyne
