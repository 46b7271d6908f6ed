#include "ui/tank/tanktext.h"

#include "ui/common/spinfield.h"
#include "ui/tank/tanksettings.h"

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

QString general(double v, char separator)
{
    return QString::fromStdString(generalText(static_cast<long double>(v), separator));
}

QString bandName(const tank::TankPlan& plan, int band, char separator)
{
    return band >= 0 && static_cast<std::size_t>(band) < plan.bands.size()
               ? QString::fromStdString(withSeparator(plan.bands[static_cast<std::size_t>(band)].name, separator))
               : QString();
}

QString quoted(const QString& field, QChar delimiter)
{
    if (!field.contains(delimiter) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\r')) &&
        !field.contains(QLatin1Char('\n')))
        return field;
    QString out = field;
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString tableText(const tank::TankPlan& plan, QChar delimiter, char separator, Wording wording)
{
    QString out;
    const auto line = [&](const QStringList& fields) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out += delimiter;
            out += quoted(fields[i], delimiter);
        }
        out += QStringLiteral("\r\n");
    };
    line(tankTableHeader(wording));
    for (std::size_t b = 0; b < plan.bands.size(); ++b)
        line(tankRowCells(plan, b, separator, wording));
    return out;
}

} // namespace

QString coilRoleWording(tank::CoilRole role, Wording wording)
{
    switch (role) {
    case tank::CoilRole::HighBand: return word(T::RoleHighBand, wording);
    case tank::CoilRole::Main: return word(T::RoleMain, wording);
    case tank::CoilRole::Output: return word(T::RoleOutput, wording);
    }
    return {};
}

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

namespace {

// The Pi-L's output coil as the builder winds it: its conductor, and its form's diameter.
QString outputConductorWording(const tank::TankPlan& plan, char separator, Wording wording)
{
    for (const tank::CoilSummary& c : plan.coils)
        if (c.role == tank::CoilRole::Output)
            return conductorWording(c.winding.conductor, separator, wording);
    return QStringLiteral("-");
}

QString outputFormWording(const tank::TankPlan& plan, char separator)
{
    for (const tank::CoilSummary& c : plan.coils)
        if (c.role == tank::CoilRole::Output)
            return fixed(c.winding.formDiameterMm, 1, separator);
    return QStringLiteral("-");
}

} // namespace

QString tankWarningWording(const tank::TankPlan& plan, const tank::TankWarning& w, char separator, Wording wording)
{
    const QString band = bandName(plan, w.band, separator);
    const QString coil = coilRoleWording(w.coil, wording);
    switch (w.kind) {
    case tank::TankWarningKind::TapsClose:
        return word(T::WarnTapsClose, wording)
            .arg(band, bandName(plan, w.otherBand, separator), fixed(w.value, 2, separator), coil, general(w.limit, separator));
    case tank::TankWarningKind::UnusedTurnsResonate:
        return word(plan.unusedTurns == tank::UnusedTurns::Shorted ? T::WarnUnusedResonateShorted
                                                                    : T::WarnUnusedResonate,
                    wording)
            .arg(band, fixed(w.value, 2, separator), general(w.limit * 100, separator));
    case tank::TankWarningKind::CoilOverheats:
        if (w.coil == tank::CoilRole::Output)
            return word(T::WarnOverheatsOutput, wording)
                .arg(band, fixed(w.value, 3, separator), general(w.limit, separator),
                     general(tank::kCoilHeatTransfer, separator), general(tank::kCoilTemperatureRise, separator),
                     outputConductorWording(plan, separator, wording), outputFormWording(plan, separator));
        return word(T::WarnOverheats, wording)
            .arg(band, coil, fixed(w.value, 3, separator), general(w.limit, separator),
                 general(tank::kCoilHeatTransfer, separator), general(tank::kCoilTemperatureRise, separator));
    case tank::TankWarningKind::TapBeyondCoil:
        return word(T::WarnTapBeyond, wording).arg(band, coil, fixed(w.value, 2, separator), fixed(w.limit, 2, separator));
    case tank::TankWarningKind::TapUnderOneTurn:
        return word(T::WarnTapUnderOne, wording).arg(band, fixed(w.value, 1, separator), coil);
    case tank::TankWarningKind::ShortedRemainderUnderOneTurn:
        return word(T::WarnShortedUnderOne, wording).arg(band, fixed(w.value, 1, separator), coil);
    case tank::TankWarningKind::TuningBelowMinimum: {
        const double needed = w.band >= 0 && static_cast<std::size_t>(w.band) < plan.bands.size()
                                  ? plan.bands[static_cast<std::size_t>(w.band)].neededQ
                                  : 0.0;
        if (needed > 0)
            return word(T::WarnTuningBelow, wording)
                .arg(band, fixed(w.value, 1, separator), general(w.limit, separator), fixed(needed, 1, separator));
        return word(T::WarnTuningBelowNoQ, wording)
            .arg(band, fixed(w.value, 1, separator), general(w.limit, separator),
                 general(tank::kMaxNeededQ, separator));
    }
    case tank::TankWarningKind::NoMatchWithinSwr:
        return word(T::WarnNoMatch, wording).arg(band, general(w.value, separator));
    case tank::TankWarningKind::LoadingNegative:
        return word(T::WarnLoadingNegative, wording).arg(band, general(w.value, separator));
    }
    return {};
}

QString tankRowFaultWording(const tank::TankPlan& plan, std::size_t band, char separator, Wording wording)
{
    const tank::TankBandRow& r = plan.bands[band];
    const QString name = QString::fromStdString(r.name);
    const QString coil = coilRoleWording(r.faultCoil, wording);
    switch (r.fault) {
    case tank::TankRowFault::None: return {};
    case tank::TankRowFault::FrequencyOutsideBand:
        return word(T::RowFaultOutsideBand, wording)
            .arg(name, fixed(r.mhz, 3, separator), fixed(r.lowMHz, 3, separator), fixed(r.highMHz, 3, separator));
    case tank::TankRowFault::TapOutsideCoil:
        return word(T::RowFaultTapOutside, wording)
            .arg(name, fixed(r.faultValue, 1, separator), coil, fixed(r.faultLimit, 1, separator));
    case tank::TankRowFault::NoTuning: return word(T::RowFaultNoTuning, wording).arg(name);
    case tank::TankRowFault::TubeCapacitanceTooLarge:
        if (r.faultLimit > 0)
            return word(T::RowFaultTubeCapacitance, wording)
                .arg(name, fixed(r.faultValue, 1, separator), fixed(r.faultLimit, 1, separator));
        return word(T::RowFaultTubeCapacitanceNoQ, wording)
            .arg(name, fixed(r.faultValue, 1, separator), general(tank::kMaxNeededQ, separator));
    case tank::TankRowFault::LoadingNotPositive:
        return word(T::RowFaultLoading, wording).arg(name, fixed(r.faultValue, 1, separator));
    case tank::TankRowFault::CoilLossTooHigh:
        if (r.faultCoil == tank::CoilRole::Output)
            return word(T::RowFaultCoilLossOutput, wording)
                .arg(name, fixed(r.faultValue, 1, separator), fixed(r.faultLimit, 1, separator),
                     outputConductorWording(plan, separator, wording), outputFormWording(plan, separator));
        return word(T::RowFaultCoilLoss, wording)
            .arg(name, coil, fixed(r.faultValue, 1, separator), fixed(r.faultLimit, 1, separator));
    case tank::TankRowFault::UnloadedQTooLow:
        if (r.faultCoil == tank::CoilRole::Output)
            return word(T::RowFaultUnloadedQOutput, wording)
                .arg(name, fixed(r.faultValue, 0, separator), fixed(r.faultLimit, 1, separator),
                     outputConductorWording(plan, separator, wording), outputFormWording(plan, separator));
        return word(T::RowFaultUnloadedQ, wording)
            .arg(name, coil, fixed(r.faultValue, 0, separator), fixed(r.faultLimit, 1, separator));
    case tank::TankRowFault::NotFinite: return word(T::RowFaultNotFinite, wording).arg(name);
    }
    return {};
}

QString tankFaultWording(const tank::TankPlan& plan, Wording wording)
{
    switch (plan.fault) {
    case tank::TankFault::None: return {};
    case tank::TankFault::NoBands: return word(T::FaultNoBands, wording);
    case tank::TankFault::BadBand:
        return plan.faultBand < 0 ? word(T::FaultBadBandNoCoil, wording)
                                  : word(T::FaultBadBand, wording)
                                        .arg(bandName(plan, plan.faultBand,
                                                      wording == Wording::Translated ? userDecimalSeparator() : '.'));
    case tank::TankFault::BadWinding: return word(T::FaultBadWinding, wording).arg(coilRoleWording(plan.faultRole, wording));
    case tank::TankFault::BadOptions: return word(T::FaultBadOptions, wording);
    }
    return {};
}

std::vector<std::size_t> warningsOfBand(const tank::TankPlan& plan, std::size_t band)
{
    std::vector<std::size_t> out;
    const int b = static_cast<int>(band);
    for (std::size_t i = 0; i < plan.warnings.size(); ++i)
        if (plan.warnings[i].band == b || plan.warnings[i].otherBand == b)
            out.push_back(i);
    return out;
}

QStringList tankTableHeader(Wording wording)
{
    QStringList header;
    for (int i = static_cast<int>(T::ColumnBand); i <= static_cast<int>(T::ColumnWarnings); ++i)
        header << word(static_cast<T>(i), wording);
    return header;
}

QStringList tankRowCells(const tank::TankPlan& plan, std::size_t band, char separator, Wording wording)
{
    const tank::TankBandRow& r = plan.bands[band];
    if (!r.sound()) {
        QStringList cells = tankTableHeader(wording);
        for (QString& c : cells)
            c.clear();
        cells[0] = QString::fromStdString(r.name);
        cells[1] = fixed(r.mhz, 3, separator);
        cells[2] = fixed(r.lowMHz, 3, separator);
        cells[3] = fixed(r.highMHz, 3, separator);
        cells[4] = fixed(r.loadedQ, 1, separator);
        cells.back() = tankRowFaultWording(plan, band, separator, wording);
        return cells;
    }
    const bool piL = r.l2Uh > 0;
    QStringList warnings;
    for (std::size_t i : warningsOfBand(plan, band))
        warnings << tankWarningWording(plan, plan.warnings[i], separator, wording);
    return {QString::fromStdString(withSeparator(r.name, separator)),
            fixed(r.mhz, 3, separator),
            fixed(r.lowMHz, 3, separator),
            fixed(r.highMHz, 3, separator),
            fixed(r.loadedQ, 1, separator),
            fixed(r.l1Uh, 2, separator),
            fixed(r.tapTurns, 1, separator),
            fixed(r.tuningPf.minPf, 1, separator),
            fixed(r.tuningPf.maxPf, 1, separator),
            fixed(r.loadingPf.minPf, 1, separator),
            fixed(r.loadingPf.maxPf, 1, separator),
            piL ? fixed(r.l2TapTurns, 1, separator) : QString(),
            fixed(r.tuningPeakVolts, 0, separator),
            fixed(r.loadingPeakVolts, 0, separator),
            fixed(r.coilRmsAmps, 2, separator),
            fixed(r.coilPeakVolts, 0, separator),
            fixed(r.coilLossW, 1, separator),
            fixed(r.surfaceLoadWPerCm2, 3, separator),
            fixed(r.unloadedQ, 0, separator),
            warnings.join(QStringLiteral("; "))};
}

QString tankCsv(const tank::TankPlan& plan) { return tableText(plan, QLatin1Char(','), '.', Wording::English); }

QString tankTabbed(const tank::TankPlan& plan, char separator)
{
    return tableText(plan, QLatin1Char('\t'), separator, Wording::Translated);
}

} // namespace anodyne::ui
