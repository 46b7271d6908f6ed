#include "ui/tank/tanktext.h"

#include "ui/tank/tanksettings.h"

#include "report/tanktable.h"

#include "design/numtext.h"
#include "tank/match.h"

namespace anodyne::ui {
namespace {

using T = TankText;

QString word(T which, Wording wording) { return wording == Wording::Translated ? text(which) : sourceText(which); }

QString fixed(double v, int decimals, char separator)
{
    return QString::fromStdString(fixedText(static_cast<long double>(v), decimals, separator));
}

} // namespace

QString conductorWording(const tank::Conductor& c, char separator, Wording wording)
{
    const QString mm = fixed(c.diameterMm, 2, separator);
    if (c.kind == tank::ConductorKind::Tubing)
        return word(T::ConductorTubing, wording).arg(mm);
    const int gauge = awgOfDiameter(c.diameterMm);
    if (gauge < -3)
        return word(T::ConductorRoundWire, wording).arg(mm);
    // 1/0 to 4/0 are written as such.
    const QString name = gauge <= 0 ? QStringLiteral("%1/0").arg(1 - gauge) : QString::number(gauge);
    return word(T::ConductorRoundWireAwg, wording).arg(mm, name);
}

QString tankWarningWording(const tank::TankPlan& plan, const tank::TankWarning& w, char separator, Wording wording)
{
    return report::noteText(tankWarningNote(plan, w), wording, separator);
}

QStringList tankTableHeader(const tank::TankPlan& plan, Wording wording)
{
    return report::headerFields(tankReport(plan), wording);
}

} // namespace anodyne::ui
