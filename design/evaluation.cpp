#include "evaluation.h"

namespace anodyne {

PiTargets inputTargets(DesignState& s)
{
    return {s.InR2, s.InX2, s.InR, s.InX, s.InGamma, s.InSwr};
}

PiTargets outputTargets(DesignState& s)
{
    return {s.OutR2, s.OutX2, s.OutR, s.OutX, s.OutGamma, s.OutSwr};
}

void evaluatePiNetwork(Ext RL, float XC2, float XL, float XC1, Ext R0, const PiTargets& out,
                       MathErrorDisplay& display)
{
    // RL in parallel with -jXC2, as a series equivalent.
    const Ext rl2 = RL * RL;
    out.R2 = toFloat(RL * XC2 * XC2 / (rl2 + Ext(XC2) * XC2));
    const float r2 = out.R2;
    out.X2 = toFloat(rl2 * -Ext(XC2) / (rl2 + Ext(XC2) * XC2));
    const float x2 = out.X2;

    // The series branch (inductor and load section) in parallel with -jXC1.
    const float xs = toFloat(Ext(XL) + x2);
    const Ext d = Ext(xs) - XC1;
    out.R = toFloat(Ext(r2) * XC1 * XC1 / (d * d + Ext(r2) * r2));
    const float r = out.R;
    out.X = toFloat((-Ext(XC1) * xs * d - Ext(XC1) * r2 * r2) / (d * d + Ext(r2) * r2));
    const float x = out.X;

    const Ext below = Ext(r) - R0;
    const Ext above = Ext(r) + R0;
    out.Gamma = toFloat(sqrtX((below * below + Ext(x) * x) / (above * above + Ext(x) * x), display));
    const float gamma = out.Gamma;
    out.Swr = toFloat((Ext(1.0) + gamma) / (Ext(1.0) - gamma));
}

PiResult evaluatePiNetwork(Ext RL, float XC2, float XL, float XC1, Ext R0, MathErrorDisplay& display)
{
    PiResult r;
    evaluatePiNetwork(RL, XC2, XL, XC1, R0, PiTargets{r.R2, r.X2, r.R, r.X, r.Gamma, r.Swr}, display);
    return r;
}

} // namespace anodyne
