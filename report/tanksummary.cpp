// What to buy and wind, from a built tank.
#include "report/tankwords.h"

#include "report/partstexts.h"

#include "design/numtext.h"

#include <algorithm>
#include <cmath>

namespace anodyne::ui {
namespace {

using T = TankText;

QString word(T which, Wording wording) { return wording == Wording::Translated ? text(which) : sourceText(which); }

QString fixed(double v, int decimals, char separator)
{
    return QString::fromStdString(fixedText(static_cast<long double>(v), decimals, separator));
}

} // namespace

QStringList tankSummary(const tank::TankPlan& plan, char separator, Wording wording)
{
    if (!plan.ok())
        return {tankFaultWording(plan, wording)};
    QStringList lines;
    const bool piL = std::any_of(plan.bands.begin(), plan.bands.end(),
                                 [](const tank::TankBandRow& b) { return b.l2Uh > 0; });
    lines << word(piL ? T::SummaryPiL : T::SummaryPiOnly, wording);
    const bool anySound = std::any_of(plan.bands.begin(), plan.bands.end(),
                                      [](const tank::TankBandRow& b) { return b.sound(); });
    if (anySound)
        // The feed decides whether the tuning capacitor carries the plate's DC.
        lines << text(plan.feed == tank::Feed::Series ? PartsText::SummaryTuningSeries
                                                      : PartsText::SummaryTuningShunt,
                      wording)
                 .arg(fixed(plan.tuningPf.minPf, 1, separator), fixed(plan.tuningPf.maxPf, 1, separator),
                      fixed(plan.tuningPeakVolts, 0, separator));
    // Every sound band's ranges hold up to its own usable SWR: the least of them holds for all.
    double usableSwr = plan.loadSwr;
    for (const tank::TankBandRow& b : plan.bands)
        if (b.sound())
            usableSwr = std::fmin(usableSwr, b.usableSwr);
    if (anySound)
        lines << word(T::SummaryLoading, wording)
                 .arg(fixed(plan.loadingPf.minPf, 1, separator), fixed(plan.loadingPf.maxPf, 1, separator),
                      fixed(plan.loadingPeakVolts, 0, separator),
                      QString::fromStdString(generalText(static_cast<long double>(usableSwr), separator)));
    for (const tank::CoilSummary& c : plan.coils)
        lines << word(T::SummaryCoil, wording)
                     .arg(coilRoleWording(c.role, wording), fixed(c.winding.formDiameterMm, 1, separator),
                          conductorWording(c.winding.conductor, separator, wording),
                          fixed(c.winding.pitchMm, 2, separator), fixed(c.turns, 1, separator),
                          fixed(c.lengthMm, 0, separator), fixed(c.conductorLengthM, 2, separator),
                          fixed(c.inductanceUh, 2, separator), fixed(c.sizedAtMHz, 3, separator))
                     .arg(fixed(c.selfCapacitancePf, 1, separator), fixed(c.selfResonanceMHz, 1, separator));
    QStringList taps;
    for (const tank::TankBandRow& r : plan.bands)
        if (r.sound())
            taps << word(T::SummaryTap, wording)
                    .arg(QString::fromStdString(withSeparator(r.name, separator)), fixed(r.tapTurns, 1, separator),
                         coilRoleWording(r.tapCoil, wording), fixed(r.tapTurnsInCoil, 1, separator));
    lines << word(T::SummaryTaps, wording).arg(taps.join(QStringLiteral("; ")));
    lines << word(T::SummaryUnused, wording)
                 .arg(word(plan.unusedTurns == tank::UnusedTurns::Shorted ? T::UnusedShorted : T::UnusedOpen, wording)
                          .toLower());
    lines << word(T::SummaryUpperBound, wording);
    lines << (wording == Wording::Translated ? text(CoilText::SummaryInPlace) : sourceText(CoilText::SummaryInPlace))
                 .arg(fixed(plan.qInPlaceFactor, 2, separator), fixed(plan.conductorC, 0, separator),
                      fixed(plan.leadLengthMm, 0, separator));
    lines << word(T::SummaryModel, wording);
    return lines;
}

} // namespace anodyne::ui
