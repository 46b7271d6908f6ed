#include "outputnetwork.h"

#include "operatingpoint.h"
#include "reactance.h"

#include <cstdint>

namespace anodyne {
namespace {

// Ra is a whole number of ohms; its square is the exact whole product.
Ext raSquared(const DesignState& s) { return Ext(static_cast<std::int64_t>(s.Ra) * s.Ra); }

Built raiseQ(PassContext& c) { return raiseLoadedQ(c, Side::Output); }

// Co1 is the tuning capacitor: the plate-side capacitance less the ever-present Ct.
void setCo1(PassContext& c)
{
    c.s.Co1 = toFloat(capacitanceOf(c.s.XCo1, c.s.Fr) - c.s.Ct);
    c.show(Shown::Co1);
}
void setCo2(PassContext& c)
{
    c.s.Co2 = toFloat(capacitanceOf(c.s.XCo2, c.s.Fr));
    c.show(Shown::Co2);
}
void setLo(PassContext& c)
{
    c.s.Lo = toFloat(inductanceOf(c.s.XLo, c.s.Fr));
    c.show(Shown::Lo);
}

// The classical Pi-network: Qol = Re / XCo1 at the plate end.
Built standard(PassContext& c)
{
    DesignState& s = c.s;
    s.XCo1 = toFloat(Ext(s.Re) / s.Qol);
    setCo1(c);
    if (!(Ext(s.Co1) > 1.0))
        return raiseQ(c);
    const Ext rest = Ext(s.Qol) * s.Qol + 1.0 - Ext(s.Re) / s.Ra;
    if (!(rest > 0.0))
        return raiseQ(c);
    s.XCo2 = toFloat(Ext(s.Ra) * sqrtX(Ext(s.Re) / s.Ra / rest, c));
    setCo2(c);
    if (!(Ext(s.Co2) > 1.0))
        return raiseQ(c);
    s.XLo = toFloat((Ext(s.Ra) * s.Re / s.XCo2 + Ext(s.Qol) * s.Re) / (Ext(s.Qol) * s.Qol + 1.0));
    setLo(c);
    return Built::Yes;
}

// The network's efficiency Koef enters the formulas.
Built ua3da(PassContext& c)
{
    DesignState& s = c.s;
    const Ext d = (Ext(s.Qol) * s.Qol + Ext(s.Koef) * s.Koef + 1.0) * s.ReRa / s.Koef
                  - Ext(s.ReRa) * s.ReRa - 1.0;
    if (!(d > 0.0))
        return raiseQ(c);
    s.XCo2 = toFloat((Ext(s.Re) - Ext(s.Ra) * s.Koef) / (sqrtX(d, c) - s.Qol));
    setCo2(c);
    if (!(Ext(s.Co2) > 1.0))
        return raiseQ(c);
    s.XCo1 = toFloat(Ext(s.Re) * s.XCo2 / (Ext(s.Qol) * s.XCo2 - Ext(s.Ra) * s.Koef));
    setCo1(c);
    if (!(Ext(s.Co1) > 1.0))
        return raiseQ(c);
    s.XLo = toFloat(Ext(s.Ra) * s.XCo2 * s.XCo2 * s.Qol / ((raSquared(s) + Ext(s.XCo2) * s.XCo2) * s.Koef));
    setLo(c);
    return Built::Yes;
}

// Three equal reactances, sqrt(Ra x Re); the loaded Q follows from the ratio and
// replaces the user's entry. Only the stray capacitance can spoil it.
Built impedanceTransformer(PassContext& c)
{
    DesignState& s = c.s;
    const float x = toFloat(sqrtX(Ext(s.Ra) * s.Re, c));
    s.XLo = x;
    s.XCo2 = x;
    s.XCo1 = x;
    s.ReRa = toFloat(Ext(s.Re) / s.Ra);
    s.Qol = toFloat((Ext(s.ReRa) + 1.0) / sqrtX(s.ReRa, c));
    c.qolField = c.oneDecimalThroughField(Field::Qol, s.Qol);
    c.show(Shown::QolField);
    setLo(c);
    setCo2(c);
    c.r.side = Side::Output;
    if (!(Ext(s.Co2) > 1.0))
        return Built::Impossible;
    s.Co1 = toFloat(Ext(s.Co2) - s.Ct);
    c.show(Shown::Co1);
    if (!(Ext(s.Co1) >= 0.0))
        return Built::Impossible;
    return Built::Yes;
}

// Qol split into the plate-side section's Q (OutAux1 = Re / XCo1) and the
// load-side section's Q (OutAux2 = Ra / XCo2).
Built w5fd(PassContext& c)
{
    DesignState& s = c.s;
    // Quick minimum-Q test on whole ohms. With a plate load below 1 ohm there is no
    // whole-ohm divisor; the test is then skipped and the exact test that follows
    // decides alone, so a realisable network is still found by raising Q.
    if (const auto n = wholeOhmRatioLessOne(toInt(s.Re), s.Ra)) {
        if (!(sqrtX(Ext(*n), c) < s.Qol))
            return raiseQ(c);
    }
    const Ext diff = Ext(s.Re) - s.Ra;
    const Ext radicand = Ext(s.Ra) * s.Re * s.Qol * s.Qol - diff * diff;
    if (!(radicand > 0.0))
        return raiseQ(c);
    s.OutAux1 = toFloat((Ext(s.Re) * s.Qol - sqrtX(radicand, c)) / diff);
    s.XCo1 = toFloat(Ext(s.Re) / s.OutAux1);
    setCo1(c);
    if (!(Ext(s.Co1) > 1.0))
        return raiseQ(c);
    s.OutAux2 = toFloat(Ext(s.Qol) - s.OutAux1);
    s.XCo2 = toFloat(Ext(s.Ra) / s.OutAux2);
    setCo2(c);
    if (!(Ext(s.Co2) > 1.0))
        return raiseQ(c);
    s.XLo = toFloat(Ext(s.Re) * s.Qol / (Ext(s.OutAux1) * s.OutAux1 + 1.0));
    setLo(c);
    return Built::Yes;
}

// The UA3DA construction without the efficiency; the inductor's reactance carries
// a fixed factor of 0.995.
Built zorvex(PassContext& c)
{
    DesignState& s = c.s;
    const Ext d = (Ext(s.Qol) * s.Qol + 1.0) * s.ReRa - Ext(s.ReRa) * s.ReRa - 1.0;
    if (!(d > 0.0))
        return raiseQ(c);
    s.XCo2 = toFloat((Ext(s.Re) - s.Ra) / (sqrtX(d, c) - s.Qol));
    setCo2(c);
    if (!(Ext(s.Co2) > 1.0))
        return raiseQ(c);
    s.XCo1 = toFloat(Ext(s.Re) * s.XCo2 / (Ext(s.Qol) * s.XCo2 - s.Ra));
    setCo1(c);
    if (!(Ext(s.Co1) > 1.0))
        return raiseQ(c);
    s.XLo = toFloat(Ext(0.995) * s.Qol * s.Ra * s.XCo2 * s.XCo2 / (raSquared(s) + Ext(s.XCo2) * s.XCo2));
    setLo(c);
    return Built::Yes;
}

} // namespace

Built designOutputNetwork(PassContext& c)
{
    DesignState& s = c.s;
    s.Qoo = toInt(c.e.Qoo);
    s.Qol = toFloat(c.e.Qol);
    s.Koef = tankEfficiency(s.Qol, s.Qoo);
    c.show(Shown::Koef);
    // Ct is the operating point's; the plate-side label shows it again here.
    c.show(Shown::Ct);
    s.ReRa = toFloat(Ext(s.Re) / s.Ra);
    switch (c.e.outputMethod) {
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

void checkOutputQ(PassContext& c)
{
    DesignState& s = c.s;
    const float oldQ = toFloat(c.qolField); // as the field holds it
    const float ratio = toFloat(Ext(s.Re) / absX(Ext(s.XCo1) + s.XCo2));
    const float newQ = toFloat(Ext(oldQ) / ratio + ratio);
    c.r.checkedQ = newQ;
    c.r.fieldQ = c.throughField(Field::Qol, newQ);
    c.r.side = Side::Output;
    c.show(Shown::QolChecked);
    s.Koef = tankEfficiency(newQ, s.Qoo);
    c.show(Shown::Koef);
}

} // namespace anodyne
