#include "operatingpoint.h"

#include "numtext.h"
#include "reactance.h"

namespace anodyne {
void computeOperatingPoint(PassContext& c)
{
    DesignState& s = c.s;
    const DesignEntries& e = c.e;
    s.Ua = toFloat(e.Ua);
    c.show(Shown::Ua);
    s.Ia = toFloat(e.Ia);
    s.Tq = toInt(e.Tq);
    s.Ra = toInt(parseNumber(e.ra, e.separator));
    c.show(Shown::Ra);
    s.Ia = toFloat(Ext(s.Tq) * s.Ia);
    c.show(Shown::Ia);
    s.Pao = toFloat(Ext(s.Ua) * s.Ia);
    c.show(Shown::Pao);

    // Without a tube type chosen, the plate load of the last pass stays and the
    // efficiency is the user's; with one, the efficiency is the type's unless it
    // was set on its own after the type.
    long double eff = e.Eff;
    if (e.tube != TubeKind::Unset) {
        const TubeRules& rules = tubeRules(e.tube);
        s.Re = toFloat(Ext(s.Ua) / s.Ia * rules.plateLoadFactor);
        c.show(Shown::Re);
    }
    if (e.tube != TubeKind::Unset && e.efficiencyOfType) {
        const TubeRules& rules = tubeRules(e.tube);
        c.r.effField = rules.efficiency;
        eff = c.throughField(Field::Eff, c.r.effField);
        c.show(Shown::EffField);
    }
    s.Eff = toFloat(eff);
    s.Prf = toFloat(Ext(s.Ua) * s.Ia * s.Eff);
    c.show(Shown::Prf);
    s.Pad = toFloat(Ext(s.Pao) - s.Prf);
    c.show(Shown::Pad);
    s.Uou = toFloat(sqrtX(Ext(s.Ra) * s.Prf, c));
    c.show(Shown::Uou);

    s.Cot = toFloat(e.Cot);
    s.Cop = toFloat(e.Cop);
    s.Ct = toFloat(Ext(s.Tq) * s.Cot + s.Cop);
    c.show(Shown::Ct);
    s.S = toFloat(e.S);
    s.Stot = toFloat(Ext(s.Tq) * s.S);
    c.show(Shown::S);

    s.Cin = toFloat(e.Cin);
    s.Cip = toFloat(e.Cip);
    s.Fr = toFloat(e.Fr);
    // S is in mA/V; 0.001 makes S x Re a plain number.
    s.GainBase = toFloat((Ext(2.0) * s.S * s.Tq + 1.0) * s.Re * 0.001);
    s.Kp = toFloat(Ext(2.0) * sqrtX(s.GainBase, c));

    s.Rex = toInt(parseNumber(e.rex, e.separator));
    c.show(Shown::Rex);
    s.Qio = toInt(e.Qio);
    s.Qil = toFloat(e.Qil);
    s.Kief = tankEfficiency(s.Qil, s.Qio);
    c.show(Shown::Kief);
    s.Ci = toFloat(Ext(s.Tq) * s.Cin + s.Cip);
    c.show(Shown::Ci);
    s.XCi = toFloat(Ext(kReactanceConstant) / (Ext(s.Ci) * s.Fr));

    if (e.calculateRin)
        automaticInputResistance(c);
}

void automaticInputResistance(PassContext& c)
{
    DesignState& s = c.s;
    c.show(Shown::RinLocked);
    s.RinCalc = toFloat(Ext(s.Re) / s.Kp);
    s.Rin = s.RinCalc;

    // Series equivalent of RinCalc in parallel with the cathode capacitance.
    const Ext r2 = Ext(s.RinCalc) * s.RinCalc;
    const Ext x2 = Ext(s.XCi) * s.XCi;
    c.r.rinSeriesR = toFloat(Ext(s.RinCalc) * s.XCi * s.XCi / (r2 + x2));
    c.r.rinSeriesX = toFloat(Ext(s.XCi) * s.RinCalc * s.RinCalc / (r2 + x2));
    c.show(Shown::RinSeries);

    // The label shows the whole number of ohms; the field takes that number as
    // the label's text gives it, limited to its own range. A Rin that is no
    // number at all has a text that converts to none.
    c.show(Shown::RinCalc);
    // A whole number below 10^15 is its own text's value (all its digits shown,
    // read back exactly); zero reads back without its sign.
    const long double ceiled = ceilX(s.Rin).value();
    c.r.rinField = std::isfinite(ceiled) && std::fabs(ceiled) < 1e15L
                       ? (ceiled == 0 ? 0.0L : ceiled)
                       : parseNumber(generalText(ceiled, c.e.separator), c.e.separator);
    c.throughField(Field::Rin, c.r.rinField);
    c.show(Shown::RinField);
    computeDriveLevel(c);
}

void manualInputResistance(PassContext& c)
{
    c.r.manualRin = c.e.Rin;
    c.s.Rin = toFloat(c.e.Rin);
    c.show(Shown::RinManual);
    computeDriveLevel(c);
}

void computeDriveLevel(PassContext& c)
{
    DesignState& s = c.s;
    s.RexRin = toFloat(Ext(s.Rex) / s.Rin);
    s.Pi = toFloat(Ext(s.Prf) / s.Kp);
    c.show(Shown::Pi);
    s.Ui = toFloat(sqrtX(Ext(s.Pi) * s.Rin, c));
    c.show(Shown::Ui);
    s.Uin = toFloat(sqrtX(Ext(s.Rex) * s.Pi, c));
    c.show(Shown::Uin);
    s.Iin = toFloat(Ext(s.Ui) / s.Rin);
    c.show(Shown::Iin);
}

} // namespace anodyne
