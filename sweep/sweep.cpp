#include "sweep.h"

#include "pievaluation.h"

#include "design/bandproposal.h"
#include "design/extended.h"
#include "design/reactance.h"

namespace anodyne {
namespace {

struct Limits {
    float& lo;
    float& hi;
    const char* loField;
    const char* hiField;
};

Limits limitsOf(SweepSide side, DesignState& s)
{
    if (side == SweepSide::Input)
        return {s.InSweepLo, s.InSweepHi, "ILFSpinEdit", "IHFSpinEdit"};
    return {s.OutSweepLo, s.OutSweepHi, "OLFSpinEdit", "OHFSpinEdit"};
}

// The network's reactances at f from the component values of the last design pass.
// The tube's own capacitance sits at the cathode end of the input network and at the
// plate end of the output network.
void storeReactances(SweepSide side, DesignState& s, float f)
{
    if (side == SweepSide::Input) {
        s.XCi1 = toFloat(capacitiveReactance(s.Ci1, f));
        s.XCi2 = toFloat(capacitiveReactance(Ext(s.Ci2) + s.Ci, f));
        s.XLi = toFloat(inductiveReactance(s.Li, f));
    } else {
        s.XCo1 = toFloat(capacitiveReactance(Ext(s.Co1) + s.Ct, f));
        s.XCo2 = toFloat(capacitiveReactance(s.Co2, f));
        s.XLo = toFloat(inductiveReactance(s.Lo, f));
    }
}

float storedSwr(SweepSide side, const DesignState& s) { return side == SweepSide::Input ? s.InSwr : s.OutSwr; }

} // namespace

void proposeSweepBands(DesignState& s, DesignForm& f)
{
    for (const SweepSide side : {SweepSide::Input, SweepSide::Output}) {
        const SweepLimits proposed = proposeSweepBand(side == SweepSide::Input ? Side::Input : Side::Output, s);
        const Limits limits = limitsOf(side, s);
        f.setText(limits.loField, f.fixed(proposed.lo, 2));
        f.setText(limits.hiField, f.fixed(proposed.hi, 2));
    }
}

std::vector<SweepPoint> runSweep(SweepSide side, DesignState& s, DesignForm& f, PointBuffer& buffer)
{
    constexpr int n = PointBuffer::Columns;
    constexpr int freqRow = PointBuffer::FrequencyRow;
    constexpr int swrRow = PointBuffer::SwrRow;
    const Limits limits = limitsOf(side, s);

    // The band stored before this click: the last proposal, or the limits that the
    // previous sweep took over from the fields.
    const float step = toFloat((Ext(limits.hi) - limits.lo) * 0.05);
    for (int i = 0; i < n; ++i)
        buffer.setCell(i, freqRow, f.fixed((Ext(limits.lo) + Ext(i) * step).value(), 2));

    // Each point is evaluated at the frequency as the buffer shows it.
    for (int i = 0; i < n; ++i) {
        const float mhz = toFloat(f.toNumber(buffer.cell(i, freqRow)));
        storeReactances(side, s, mhz);
        evaluateSide(side, s, f);
        buffer.setCell(i, swrRow, f.fixed(storedSwr(side, s), 4));
    }

    // Only now do the limits in the fields count, for the next click.
    limits.lo = toFloat(f.value(limits.loField));
    limits.hi = toFloat(f.value(limits.hiField));

    std::vector<SweepPoint> points;
    points.reserve(n);
    for (int i = 0; i < n; ++i)
        points.push_back({static_cast<double>(f.toNumber(buffer.cell(i, freqRow))),
                          static_cast<double>(f.toNumber(buffer.cell(i, swrRow)))});
    return points;
}

} // namespace anodyne
