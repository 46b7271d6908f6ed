#include "report/tanktable.h"

#include "report/tankwords.h"

#include <algorithm>
#include <memory>

namespace anodyne::ui {
namespace {

using report::Cell;
using report::Note;
using report::NoteKind;
using T = TankText;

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

} // namespace

bool planIsPiL(const tank::TankPlan& plan)
{
    return std::any_of(plan.bands.begin(), plan.bands.end(), [](const tank::TankBandRow& r) -> double { return r.l2Uh > 0; });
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
    // The notes word themselves when shown, from the plan they came with.
    const auto shared = std::make_shared<const tank::TankPlan>(plan);
    for (std::size_t b = 0; b < plan.bands.size(); ++b) {
        const tank::TankBandRow& r = plan.bands[b];
        const bool sound = r.sound();
        report::Row row;
        row.cells.push_back({std::nullopt, QString::fromStdString(r.name), {}, true});
        for (const ColumnSpec& c : kColumns) {
            if (!piL && c.piLOnly)
                continue;
            const double v = c.value(r);
            // The L2 tap is a Pi-L's figure only. A row that is not sound keeps its
            // name, its frequencies and its Q, and gives its reason as its note.
            const bool shown = (sound || c.id <= TankColumn::OutputQ) &&
                               (c.id == TankColumn::L2Tap ? r.l2Uh > 0 : c.shown(v));
            row.cells.push_back(shown ? Cell{static_cast<long double>(v), {}, {}, false} : Cell{});
        }
        if (!sound) {
            Note n;
            n.kind = NoteKind::Worded;
            n.words = [shared, b](Wording w, char sep) { return tankRowFaultWording(*shared, b, sep, w); };
            row.notes.push_back(std::move(n));
        } else {
            for (std::size_t i : warningsOfBand(plan, b)) {
                Note n;
                n.kind = NoteKind::Worded;
                n.words = [shared, i](Wording w, char sep) {
                    return tankWarningWording(*shared, shared->warnings[i], sep, w);
                };
                row.notes.push_back(std::move(n));
            }
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

QStringList tankTableHeader(const tank::TankPlan& plan, Wording wording)
{
    return report::headerFields(tankReport(plan), wording);
}

QString tankCsv(const tank::TankPlan& plan) { return report::csvText(tankReport(plan)); }

QString tankTabbed(const tank::TankPlan& plan, char separator)
{
    return report::tabbedText(tankReport(plan), separator);
}

} // namespace anodyne::ui
