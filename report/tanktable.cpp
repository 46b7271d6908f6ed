#include "report/tanktable.h"

#include "tank/match.h"

#include <algorithm>

namespace anodyne::ui {
namespace {

using report::Cell;
using report::Note;
using report::NoteKind;
using T = TankText;

QString bandName(const tank::TankPlan& plan, int band)
{
    return band >= 0 && static_cast<std::size_t>(band) < plan.bands.size()
               ? QString::fromStdString(plan.bands[static_cast<std::size_t>(band)].name)
               : QString();
}

// A capacitance the capacitor would have to reach below zero is no figure: the
// band's note says why.
bool nonNegative(double v) { return v >= 0; }
bool any(double) { return true; }

struct ColumnSpec {
    TankColumn id;
    T caption;
    const char* unit;
    int decimals;
    bool piLOnly;
    double (*value)(const tank::TankBandRow&);
    bool (*shown)(double);
};

const ColumnSpec kColumns[] = {
    {TankColumn::Frequency, T::ColumnFrequency, "MHz", 3, false, [](const tank::TankBandRow& r) -> double { return r.mhz; }, any},
    {TankColumn::LowEdge, T::ColumnLowEdge, "MHz", 3, false, [](const tank::TankBandRow& r) -> double { return r.lowMHz; }, any},
    {TankColumn::HighEdge, T::ColumnHighEdge, "MHz", 3, false, [](const tank::TankBandRow& r) -> double { return r.highMHz; },
     any},
    {TankColumn::OutputQ, T::ColumnOutputQ, "", 1, false, [](const tank::TankBandRow& r) -> double { return r.loadedQ; }, any},
    {TankColumn::L1, T::ColumnL1, "uH", 2, false, [](const tank::TankBandRow& r) -> double { return r.l1Uh; }, any},
    {TankColumn::Tap, T::ColumnTap, "", 1, false, [](const tank::TankBandRow& r) -> double { return r.tapTurns; }, any},
    {TankColumn::C1Min, T::ColumnC1Min, "pF", 1, false, [](const tank::TankBandRow& r) -> double { return r.tuningPf.minPf; },
     nonNegative},
    {TankColumn::C1Max, T::ColumnC1Max, "pF", 1, false, [](const tank::TankBandRow& r) -> double { return r.tuningPf.maxPf; },
     nonNegative},
    {TankColumn::C2Min, T::ColumnC2Min, "pF", 1, false, [](const tank::TankBandRow& r) -> double { return r.loadingPf.minPf; },
     nonNegative},
    {TankColumn::C2Max, T::ColumnC2Max, "pF", 1, false, [](const tank::TankBandRow& r) -> double { return r.loadingPf.maxPf; },
     nonNegative},
    {TankColumn::L2, T::ColumnL2, "uH", 2, true, [](const tank::TankBandRow& r) -> double { return r.l2Uh; }, any},
    {TankColumn::L2Tap, T::ColumnL2Tap, "", 1, false, [](const tank::TankBandRow& r) -> double { return r.l2TapTurns; },
     [](double) { return false; }},
    {TankColumn::C1Peak, T::ColumnC1Peak, "V", 0, false, [](const tank::TankBandRow& r) -> double { return r.tuningPeakVolts; },
     any},
    {TankColumn::C2Peak, T::ColumnC2Peak, "V", 0, false,
     [](const tank::TankBandRow& r) -> double { return r.loadingPeakVolts; }, any},
    {TankColumn::CoilCurrent, T::ColumnCoilCurrent, "A", 2, false,
     [](const tank::TankBandRow& r) -> double { return r.coilRmsAmps; }, any},
    {TankColumn::CoilPeak, T::ColumnCoilPeak, "V", 0, false, [](const tank::TankBandRow& r) -> double { return r.coilPeakVolts; },
     any},
    {TankColumn::CoilLoss, T::ColumnCoilLoss, "W", 1, false, [](const tank::TankBandRow& r) -> double { return r.coilLossW; },
     any},
    {TankColumn::SurfaceLoad, T::ColumnSurfaceLoad, "W/cm2", 3, false,
     [](const tank::TankBandRow& r) -> double { return r.surfaceLoadWPerCm2; }, any},
    {TankColumn::UnloadedQ, T::ColumnUnloadedQ, "", 0, false, [](const tank::TankBandRow& r) -> double { return r.unloadedQ; },
     any},
};

double outputConductorMm(const tank::TankPlan& plan)
{
    for (const tank::CoilSummary& c : plan.coils)
        if (c.role == tank::CoilRole::Output)
            return c.winding.conductor.diameterMm;
    return 0;
}

bool hasHighBandCoil(const tank::TankPlan& plan)
{
    return std::any_of(plan.coils.begin(), plan.coils.end(),
                       [](const tank::CoilSummary& c) { return c.role == tank::CoilRole::HighBand; });
}

QString word(T which, Wording wording) { return wording == Wording::Translated ? text(which) : sourceText(which); }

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

QString tankFaultWording(const tank::TankPlan& plan, Wording wording)
{
    switch (plan.fault) {
    case tank::TankFault::None: return {};
    case tank::TankFault::NoBands: return word(T::FaultNoBands, wording);
    case tank::TankFault::BadBand:
        return plan.faultBand < 0 ? word(T::FaultBadBandNoCoil, wording)
                                  : word(T::FaultBadBand, wording).arg(bandName(plan, plan.faultBand));
    case tank::TankFault::BadWinding: return word(T::FaultBadWinding, wording).arg(coilRoleWording(plan.faultRole, wording));
    case tank::TankFault::BadOptions: return word(T::FaultBadOptions, wording);
    }
    return {};
}

bool planIsPiL(const tank::TankPlan& plan)
{
    return std::any_of(plan.bands.begin(), plan.bands.end(), [](const tank::TankBandRow& r) -> double { return r.l2Uh > 0; });
}

Note tankWarningNote(const tank::TankPlan& plan, const tank::TankWarning& w)
{
    Note n;
    n.detail = static_cast<int>(w.coil);
    n.names = {bandName(plan, w.band), bandName(plan, w.otherBand)};
    n.numbers = {w.value, w.limit};
    const tank::TankBandRow* row = w.band >= 0 && static_cast<std::size_t>(w.band) < plan.bands.size()
                                       ? &plan.bands[static_cast<std::size_t>(w.band)]
                                       : nullptr;
    using K = tank::TankWarningKind;
    switch (w.kind) {
    case K::TapsClose: n.kind = NoteKind::TapsClose; break;
    case K::UnusedTurnsResonate:
        n.kind = NoteKind::UnusedTurnsResonate;
        // Shorted already: the one step left is a coil of their own for the high bands.
        if (plan.unusedTurns == tank::UnusedTurns::Shorted)
            n.detail2 = hasHighBandCoil(plan) ? 2 : 1;
        break;
    case K::CoilOverheats:
        n.kind = w.coil == tank::CoilRole::Output ? NoteKind::OutputCoilOverheats : NoteKind::CoilOverheats;
        n.numbers.push_back(outputConductorMm(plan));
        break;
    case K::TapBeyondCoil: n.kind = NoteKind::TapBeyondCoil; break;
    case K::TapUnderOneTurn: n.kind = NoteKind::TapUnderOneTurn; break;
    case K::ShortedRemainderUnderOneTurn: n.kind = NoteKind::ShortedUnderOneTurn; break;
    case K::TuningBelowMinimum: {
        const double needed = row ? row->neededQ : 0.0;
        if (w.value < 0 && row) {
            // The tube and the strays alone are more than the band's plate capacitance.
            n.kind = NoteKind::OutputCapacitanceTooLarge;
            n.numbers = {row->ctPf, w.value + row->ctPf, needed, tank::kMaxNeededQ};
        } else {
            n.kind = NoteKind::TuningBelowMinimum;
            n.numbers = {std::max(w.value, 0.0), w.limit, needed, tank::kMaxNeededQ};
        }
        break;
    }
    case K::NoMatchWithinSwr:
        n.kind = NoteKind::NoMatchWithinSwr;
        n.numbers = {w.limit};
        break;
    case K::LoadingNegative:
        n.kind = NoteKind::LoadingNegative;
        n.numbers = {plan.loadSwr};
        break;
    }
    return n;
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

report::Table tankReport(const tank::TankPlan& plan)
{
    report::Table t;
    const bool piL = planIsPiL(plan);
    t.columns.push_back({static_cast<int>(TankColumn::Band), text(T::ColumnBand), sourceText(T::ColumnBand), "", -1});
    for (const ColumnSpec& c : kColumns)
        if (piL || !c.piLOnly)
            t.columns.push_back({static_cast<int>(c.id), text(c.caption), sourceText(c.caption), c.unit, c.decimals});
    t.noteCaption = text(T::ColumnWarnings);
    t.englishNoteCaption = sourceText(T::ColumnWarnings);
    for (std::size_t b = 0; b < plan.bands.size(); ++b) {
        const tank::TankBandRow& r = plan.bands[b];
        report::Row row;
        row.cells.push_back({std::nullopt, QString::fromStdString(r.name)});
        for (const ColumnSpec& c : kColumns) {
            if (!piL && c.piLOnly)
                continue;
            const double v = c.value(r);
            // The L2 tap is a Pi-L's figure only.
            const bool shown = c.id == TankColumn::L2Tap ? r.l2Uh > 0 : c.shown(v);
            row.cells.push_back(shown ? Cell{static_cast<long double>(v), {}} : Cell{});
        }
        for (std::size_t i : warningsOfBand(plan, b))
            row.notes.push_back(tankWarningNote(plan, plan.warnings[i]));
        t.rows.push_back(std::move(row));
    }
    return t;
}

QString tankCsv(const tank::TankPlan& plan) { return report::csvText(tankReport(plan)); }

QString tankTabbed(const tank::TankPlan& plan, char separator)
{
    return report::tabbedText(tankReport(plan), separator);
}

} // namespace anodyne::ui
