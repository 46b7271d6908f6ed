// Padders. A band needs the variable's share of the capacitance between need.min and
// need.max (over its edges and every load up to the SWR). A variable of min..max with
// a fixed padder P in parallel gives min + P .. max + P, so P must lie in the window
// [need.max - max, need.min - min]: empty when the band's range is wider than the
// variable's swing, and no padder helps where the band needs less than the variable's
// minimum. The padder is a standard E12 value, or two in parallel when no single value
// falls in the window; of those that fit, the one nearest the window's middle leaves
// the variable the most room at both ends for the parts' tolerance.
// Ratings: the padder sits across the variable, so it sees the node's peak voltage
// and carries V/sqrt(2) x w C, largest at the band's high edge.
#include "padders.h"

#include <cmath>
#include <numbers>

namespace anodyne::tank {

const std::vector<double>& e12ValuesPf()
{
    static const std::vector<double> values = [] {
        const double mantissas[] = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
        std::vector<double> v;
        for (double decade = 1; decade <= 1000; decade *= 10)
            for (const double m : mantissas)
                v.push_back(std::round(m * decade * 10.0) / 10.0);
        return v;
    }();
    return values;
}

PadderChoice choosePadder(CapacitorRange need, const VariableCapacitor& v)
{
    PadderChoice c;
    if (!std::isfinite(need.minPf) || !std::isfinite(need.maxPf) || need.minPf > need.maxPf)
        return c;
    if (need.minPf < v.minPf) {
        c.fit = PadderFit::BelowMinimum;
        c.value = need.minPf;
        c.limit = v.minPf;
        return c;
    }
    if (need.maxPf - need.minPf > v.maxPf - v.minPf) {
        c.fit = PadderFit::SwingTooSmall;
        c.value = need.maxPf - need.minPf;
        c.limit = v.maxPf - v.minPf;
        return c;
    }
    if (need.maxPf <= v.maxPf) {
        c.fit = PadderFit::NotNeeded;
        return c;
    }
    const double low = need.maxPf - v.maxPf;
    const double high = need.minPf - v.minPf;
    const double middle = (low + high) / 2.0;
    const std::vector<double>& e12 = e12ValuesPf();
    double best = -1;
    for (const double p : e12)
        if (p >= low && p <= high && (best < 0 || std::fabs(p - middle) < std::fabs(best - middle)))
            best = p;
    if (best > 0) {
        c.fit = PadderFit::Padded;
        c.valuesPf = {best};
        c.totalPf = best;
        return c;
    }
    double bestA = -1;
    double bestB = -1;
    for (std::size_t i = 0; i < e12.size(); ++i)
        for (std::size_t j = i; j < e12.size(); ++j) {
            const double sum = e12[i] + e12[j];
            if (sum >= low && sum <= high &&
                (bestA < 0 || std::fabs(sum - middle) < std::fabs(bestA + bestB - middle))) {
                bestA = e12[j];
                bestB = e12[i];
            }
        }
    if (bestA > 0) {
        c.fit = PadderFit::Padded;
        c.valuesPf = {bestA, bestB};
        c.totalPf = bestA + bestB;
        return c;
    }
    c.fit = PadderFit::NoStandardValue;
    c.value = low;
    c.limit = high;
    return c;
}

double padderRmsAmps(double pf, double peakVolts, double highMHz)
{
    return peakVolts / std::numbers::sqrt2 * 2.0 * std::numbers::pi * highMHz * 1e6 * pf * 1e-12;
}

} // namespace anodyne::tank
