#include "sweep.h"

#include "design/evaluation.h"
#include "design/numtext.h"
#include "design/reactance.h"

#include <array>

namespace anodyne {
namespace {

constexpr int kPoints = 21;

// The network's reactances at f from the component values of the last design pass.
// The tube's own capacitance sits at the cathode end of the input network and at the
// plate end of the output network.
PiResult evaluateAt(Side side, const DesignState& s, float f, MathErrorDisplay& display)
{
    if (side == Side::Input) {
        const float xc1 = toFloat(capacitiveReactance(s.Ci1, f));
        const float xc2 = toFloat(capacitiveReactance(Ext(s.Ci2) + s.Ci, f));
        const float xl = toFloat(inductiveReactance(s.Li, f));
        return evaluatePiNetwork(Ext(s.Rin), xc2, xl, xc1, Ext(s.Rex), display);
    }
    const float xc1 = toFloat(capacitiveReactance(Ext(s.Co1) + s.Ct, f));
    const float xc2 = toFloat(capacitiveReactance(s.Co2, f));
    const float xl = toFloat(inductiveReactance(s.Lo, f));
    return evaluatePiNetwork(Ext(s.Ra), xc2, xl, xc1, Ext(s.Re), display);
}

} // namespace

long double throughText(long double value, int decimals, char separator)
{
    if (const std::optional<long double> read = plainFixedValue(value, decimals))
        return *read;
    return parseNumber(fixedText(value, decimals, separator), separator);
}

std::vector<SweepPoint> runSweep(Side side, DesignState& s, LimitFields fields, char separator,
                                 MathErrorDisplay& display)
{
    const bool input = side == Side::Input;
    float& lo = input ? s.InSweepLo : s.OutSweepLo;
    float& hi = input ? s.InSweepHi : s.OutSweepHi;

    // All frequencies first, each as shown with two decimals.
    const float step = toFloat((Ext(hi) - lo) * 0.05);
    std::array<long double, kPoints> mhz{};
    for (int i = 0; i < kPoints; ++i)
        mhz[i] = throughText((Ext(lo) + Ext(i) * step).value(), 2, separator);

    std::array<float, kPoints> swr{};
    for (int i = 0; i < kPoints; ++i)
        swr[i] = evaluateAt(side, s, toFloat(mhz[i]), display).Swr;

    // Only now do the limits in the fields count, for the next click.
    lo = toFloat(fields.lo);
    hi = toFloat(fields.hi);

    // An SWR that is no number has a text that reads as none: the chart gets nothing.
    std::vector<SweepPoint> points;
    points.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i)
        points.push_back({static_cast<double>(mhz[i]), static_cast<double>(throughText(swr[i], 4, separator))});
    return points;
}

} // namespace anodyne
