#include "ui/tank/tanksettings.h"

#include <QSettings>

#include <cmath>

namespace anodyne::ui {
namespace {

constexpr int kNoGauge = -99;

QSettings settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Anodyne PA"),
                     QStringLiteral("anodyne-pa"));
}

WindingEntries entriesOf(const tank::Winding& w)
{
    WindingEntries e;
    e.formDiameterMm = w.formDiameterMm;
    e.pitchMm = w.pitchMm;
    e.diameterMm = w.conductor.diameterMm;
    const int gauge = awgOfDiameter(w.conductor.diameterMm);
    if (w.conductor.kind == tank::ConductorKind::Tubing)
        e.conductor = ConductorChoice::Tubing;
    else if (gauge != kNoGauge)
        e.conductor = ConductorChoice::RoundWireAwg;
    else
        e.conductor = ConductorChoice::RoundWireMm;
    e.awg = gauge != kNoGauge ? gauge : 8;
    return e;
}

tank::Winding windingOf(const WindingEntries& e)
{
    tank::Winding w;
    w.formDiameterMm = e.formDiameterMm;
    w.pitchMm = e.pitchMm;
    switch (e.conductor) {
    case ConductorChoice::RoundWireAwg: w.conductor = tank::roundWireAwg(e.awg); break;
    case ConductorChoice::RoundWireMm: w.conductor = tank::roundWireMm(e.diameterMm); break;
    case ConductorChoice::Tubing: w.conductor = tank::tubingMm(e.diameterMm); break;
    }
    return w;
}

double number(const QSettings& s, const QString& key, double fallback, double least, double most)
{
    bool ok = false;
    const double v = s.value(key).toDouble(&ok);
    return ok && std::isfinite(v) && v >= least && v <= most ? v : fallback;
}

WindingEntries loadWinding(const QSettings& s, const QString& prefix, const WindingEntries& fallback)
{
    WindingEntries e;
    e.formDiameterMm = number(s, prefix + QStringLiteral("/formMm"), fallback.formDiameterMm, 1, 1000);
    const double kind = number(s, prefix + QStringLiteral("/conductor"), static_cast<double>(fallback.conductor), 0, 2);
    e.conductor = static_cast<ConductorChoice>(static_cast<int>(kind));
    e.awg = static_cast<int>(number(s, prefix + QStringLiteral("/awg"), fallback.awg, -3, 40));
    e.diameterMm = number(s, prefix + QStringLiteral("/diameterMm"), fallback.diameterMm, 0.05, 100);
    e.pitchMm = number(s, prefix + QStringLiteral("/pitchMm"), fallback.pitchMm, 0.05, 200);
    return e;
}

void saveWinding(QSettings& s, const QString& prefix, const WindingEntries& e)
{
    s.setValue(prefix + QStringLiteral("/formMm"), e.formDiameterMm);
    s.setValue(prefix + QStringLiteral("/conductor"), static_cast<int>(e.conductor));
    s.setValue(prefix + QStringLiteral("/awg"), e.awg);
    s.setValue(prefix + QStringLiteral("/diameterMm"), e.diameterMm);
    s.setValue(prefix + QStringLiteral("/pitchMm"), e.pitchMm);
}

} // namespace

int awgOfDiameter(double mm)
{
    for (int gauge = -3; gauge <= 40; ++gauge)
        if (std::fabs(tank::awgDiameterMm(gauge) - mm) < 1e-6)
            return gauge;
    return kNoGauge;
}

TankEntries defaultTankEntries()
{
    const tank::TankOptions o;
    TankEntries e;
    e.mainCoil = entriesOf(o.mainCoil);
    e.highBandCoil = o.highBandCoil;
    e.highBandWinding = entriesOf(o.highBandWinding);
    e.highBandFromMHz = o.highBandFromMHz;
    e.unusedTurns = o.unusedTurns;
    e.loadSwr = o.loadSwr;
    e.tuningMinimumPf = o.tuningMinimumPf;
    e.qInPlaceFactor = o.qInPlaceFactor;
    e.ambientC = o.ambientC;
    e.leadLengthMm = o.leadLengthMm;
    return e;
}

tank::TankOptions tankOptions(const TankEntries& e)
{
    tank::TankOptions o;
    o.mainCoil = windingOf(e.mainCoil);
    o.highBandCoil = e.highBandCoil;
    o.highBandWinding = windingOf(e.highBandWinding);
    o.highBandFromMHz = e.highBandFromMHz;
    o.unusedTurns = e.unusedTurns;
    o.loadSwr = e.loadSwr;
    o.tuningMinimumPf = e.tuningMinimumPf;
    o.qInPlaceFactor = e.qInPlaceFactor;
    o.ambientC = e.ambientC;
    o.leadLengthMm = e.leadLengthMm;
    return o;
}

TankEntries loadTankEntries()
{
    const TankEntries d = defaultTankEntries();
    const QSettings s = settings();
    TankEntries e;
    e.mainCoil = loadWinding(s, QStringLiteral("tank/mainCoil"), d.mainCoil);
    e.highBandCoil = s.value(QStringLiteral("tank/highBandCoil"), d.highBandCoil).toBool();
    e.highBandWinding = loadWinding(s, QStringLiteral("tank/highBandWinding"), d.highBandWinding);
    e.highBandFromMHz = number(s, QStringLiteral("tank/highBandFromMHz"), d.highBandFromMHz, 1, 1000);
    e.unusedTurns = s.value(QStringLiteral("tank/unusedShorted"), false).toBool() ? tank::UnusedTurns::Shorted
                                                                                  : tank::UnusedTurns::Open;
    e.loadSwr = number(s, QStringLiteral("tank/loadSwr"), d.loadSwr, 1, 10);
    e.tuningMinimumPf = number(s, QStringLiteral("tank/tuningMinimumPf"), d.tuningMinimumPf, 0, 1000);
    e.qInPlaceFactor = number(s, QStringLiteral("tank/qInPlaceFactor"), d.qInPlaceFactor, 0.05, 1);
    e.ambientC = number(s, QStringLiteral("tank/ambientC"), d.ambientC, tank::kLeastAmbientC, tank::kMostAmbientC);
    e.leadLengthMm = number(s, QStringLiteral("tank/leadLengthMm"), d.leadLengthMm, 0, 1000);
    return e;
}

void saveTankEntries(const TankEntries& e)
{
    QSettings s = settings();
    saveWinding(s, QStringLiteral("tank/mainCoil"), e.mainCoil);
    s.setValue(QStringLiteral("tank/highBandCoil"), e.highBandCoil);
    saveWinding(s, QStringLiteral("tank/highBandWinding"), e.highBandWinding);
    s.setValue(QStringLiteral("tank/highBandFromMHz"), e.highBandFromMHz);
    s.setValue(QStringLiteral("tank/unusedShorted"), e.unusedTurns == tank::UnusedTurns::Shorted);
    s.setValue(QStringLiteral("tank/loadSwr"), e.loadSwr);
    s.setValue(QStringLiteral("tank/tuningMinimumPf"), e.tuningMinimumPf);
    s.setValue(QStringLiteral("tank/qInPlaceFactor"), e.qInPlaceFactor);
    s.setValue(QStringLiteral("tank/ambientC"), e.ambientC);
    s.setValue(QStringLiteral("tank/leadLengthMm"), e.leadLengthMm);
}

} // namespace anodyne::ui
