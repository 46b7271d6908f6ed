#include "clitables.h"

#include "ui/common/partstexts.h"

#include "analysis/soundness.h"
#include "ui/bands/bandtext.h"
#include "ui/common/texts.h"
#include "ui/sheet/piltext.h"
#include "ui/tank/tanktext.h"

namespace anodyne::cli {

using ui::CliText;
using ui::Wording;

namespace {

QString fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }
QString fixed(long double v, int decimals) { return fixed(static_cast<double>(v), decimals); }
QString english(CliText t) { return ui::sourceText(t); }

QString joined(const QString& a, const QString& b)
{
    return a.isEmpty() ? b : b.isEmpty() ? a : a + QLatin1String("; ") + b;
}

QString warningNote(const tank::TankWarning& w, const tank::TankPlan& plan)
{
    using tank::TankWarningKind;
    const auto number = [](double v) { return QString::number(v, 'g', 3); };
    switch (w.kind) {
    case TankWarningKind::TapsClose: {
        const QString other = w.otherBand >= 0 && static_cast<std::size_t>(w.otherBand) < plan.bands.size()
                                  ? QString::fromStdString(plan.bands[static_cast<std::size_t>(w.otherBand)].name)
                                  : QStringLiteral("?");
        return english(CliText::WarnTapsClose).arg(number(w.value), other);
    }
    case TankWarningKind::UnusedTurnsResonate: return english(CliText::WarnUnusedResonate).arg(number(w.value));
    case TankWarningKind::CoilOverheats:
        return english(CliText::WarnOverheats).arg(number(w.value), number(w.limit));
    case TankWarningKind::TapBeyondCoil: return english(CliText::WarnTapBeyondCoil).arg(number(w.value), number(w.limit));
    case TankWarningKind::TapUnderOneTurn: return english(CliText::WarnTapUnderOneTurn).arg(number(w.value));
    case TankWarningKind::ShortedRemainderUnderOneTurn:
        return english(CliText::WarnShortedUnderOneTurn).arg(number(w.value));
    case TankWarningKind::TuningBelowMinimum:
        return english(CliText::WarnTuningBelowMinimum).arg(number(w.value), number(w.limit));
    case TankWarningKind::NoMatchWithinSwr: return english(CliText::WarnNoMatch).arg(number(w.value));
    case TankWarningKind::LoadingNegative: return english(CliText::WarnLoadingNegative).arg(number(w.value));
    }
    return {};
}

QStringList partsColumns()
{
    QStringList out;
    for (ui::PartsText c : {ui::PartsText::ColumnPadderC1, ui::PartsText::ColumnPadderC2,
                            ui::PartsText::ColumnBlockingCurrent, ui::PartsText::ColumnChokeCurrent,
                            ui::PartsText::ColumnSuppressorDissipation})
        out << ui::sourceText(c);
    return out;
}

// A padder as E12 values joined by "+" (two in parallel), 0 for none, empty where none covers the
// band; the choke's and the suppressor's figures empty where none is entered.
QString padderCell(const tank::PadderChoice& c)
{
    if (!c.covers())
        return {};
    QStringList values;
    for (const double pf : c.valuesPf)
        values << QString::number(pf, 'g', 4);
    return values.isEmpty() ? QStringLiteral("0") : values.join(QLatin1Char('+'));
}

QStringList partsCells(const tank::PartsPlan& p, std::size_t i)
{
    const tank::BandParts& b = p.bands[i];
    return {padderCell(b.tuningPadder), padderCell(b.loadingPadder),
            p.feed == tank::Feed::Shunt ? fixed(b.blockingRmsAmps, 2) : QString(),
            p.choke.present() ? fixed(b.choke.rmsAmps, 3) : QString(),
            p.suppressor.present() ? fixed(b.suppressor.lossW, 2) : QString()};
}

} // namespace

QString csvLine(const QStringList& fields)
{
    QStringList out;
    for (const QString& f : fields) {
        if (f.contains(QLatin1Char(',')) || f.contains(QLatin1Char('"')) || f.contains(QLatin1Char('\n')) ||
            f.contains(QLatin1Char('\r')))
            out << QLatin1Char('"') + QString(f).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
        else
            out << f;
    }
    return out.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

QString bandFailure(const analysis::BandRow& row, analysis::OutputTopology topology, Wording wording)
{
    if (row.outcome != analysis::BandOutcome::Designed)
        return ui::bandRowNote(row, analysis::kDefaultCo1MinimumPf, '.', wording);
    const analysis::Soundness s = analysis::soundnessOf(row.result);
    if (!s.sound())
        return ui::unsoundWording(s, '.', wording);
    if (topology == analysis::OutputTopology::PiL && !row.piL.design.designed())
        return ui::piLFaultWording(row.piL.design, '.', wording);
    return {};
}

BandsTable bandsTable(const std::vector<analysis::BandRow>& rows, analysis::OutputTopology topology,
                      double conductionDegrees)
{
    const bool piL = topology == analysis::OutputTopology::PiL;
    // With the Pi-L, each row holds the band table's own Pi-L cells too: the header names them.
    QStringList header = ui::bandTableHeader(Wording::English, piL);
    if (piL)
        for (CliText c : {CliText::ColumnC1, CliText::ColumnL1, CliText::ColumnC2, CliText::ColumnL2Value})
            header.insert(header.size() - 1, english(c));
    BandsTable t;
    t.csv = csvLine(header);
    for (const analysis::BandRow& row : rows) {
        QStringList cells =
            ui::bandTableCells(row, '.', analysis::kDefaultCo1MinimumPf, Wording::English, conductionDegrees);
        const bool designed = row.outcome == analysis::BandOutcome::Designed;
        const QString failure = bandFailure(row, topology, Wording::English);
        if (!failure.isEmpty())
            ++t.failed;
        const bool sound = designed && analysis::soundnessOf(row.result).sound();
        if (designed && !sound) {
            // Figures of a design that makes no physical sense are no figures.
            for (qsizetype i = 2; i + 1 < cells.size(); ++i)
                cells[i].clear();
            cells.back() = failure;
        }
        if (piL) {
            QStringList parts{QString(), QString(), QString(), QString()};
            const analysis::PiLDesign& d = row.piL.design;
            if (sound && d.designed())
                parts = {fixed(d.values.co1Pf, 1), fixed(d.values.l1Uh, 2), fixed(d.values.c2Pf, 1),
                         fixed(d.values.l2Uh, 2)};
            else if (sound)
                cells.back() = joined(cells.back(), failure);
            cells.insert(cells.size() - 1, parts[0]);
            cells.insert(cells.size() - 1, parts[1]);
            cells.insert(cells.size() - 1, parts[2]);
            cells.insert(cells.size() - 1, parts[3]);
        }
        t.csv += csvLine(cells);
    }
    return t;
}

QString tankTable(const tank::TankPlan& plan, bool piL, const tank::PartsPlan* parts)
{
    QStringList header;
    for (CliText c : {CliText::ColumnBand, CliText::ColumnFrequency, CliText::ColumnLowEdge, CliText::ColumnHighEdge,
                      CliText::ColumnOutputQ, CliText::ColumnL1, CliText::ColumnTap, CliText::ColumnC1Min,
                      CliText::ColumnC1Max, CliText::ColumnC2Min, CliText::ColumnC2Max, CliText::ColumnTuningPeak,
                      CliText::ColumnLoadingPeak, CliText::ColumnCoilCurrent, CliText::ColumnCoilDissipation,
                      CliText::ColumnUnloadedQ})
        header << english(c);
    if (piL)
        header << english(CliText::ColumnL2) << english(CliText::ColumnL2Tap);
    const bool withParts = parts && parts->ok && parts->bands.size() == plan.bands.size();
    if (withParts)
        header << partsColumns();
    header << english(CliText::ColumnNote);
    QString out = csvLine(header);
    for (std::size_t i = 0; i < plan.bands.size(); ++i) {
        const tank::TankBandRow& b = plan.bands[i];
        if (!b.sound()) {
            // A band that cannot be built: its name, frequencies and Q, the reason, no figures.
            QStringList cells(header.size());
            cells[0] = QString::fromStdString(b.name);
            cells[1] = fixed(b.mhz, 3);
            cells[2] = fixed(b.lowMHz, 3);
            cells[3] = fixed(b.highMHz, 3);
            cells[4] = fixed(b.loadedQ, 1);
            cells.back() = ui::tankRowFaultWording(plan, i, '.', Wording::English);
            out += csvLine(cells);
            continue;
        }
        QStringList cells{QString::fromStdString(b.name), fixed(b.mhz, 3), fixed(b.lowMHz, 3), fixed(b.highMHz, 3),
                          fixed(b.loadedQ, 1), fixed(b.l1Uh, 2), fixed(b.tapTurns, 1), fixed(b.tuningPf.minPf, 1),
                          fixed(b.tuningPf.maxPf, 1), fixed(b.loadingPf.minPf, 1), fixed(b.loadingPf.maxPf, 1),
                          fixed(b.tuningPeakVolts, 0), fixed(b.loadingPeakVolts, 0), fixed(b.coilRmsAmps, 2),
                          fixed(b.coilLossW, 1), fixed(b.unloadedQ, 0)};
        if (piL)
            cells << fixed(b.l2Uh, 2) << fixed(b.l2TapTurns, 1);
        QString note;
        for (const tank::TankWarning& w : plan.warnings)
            if (w.band == static_cast<int>(i))
                note = joined(note, warningNote(w, plan));
        if (withParts) {
            cells << partsCells(*parts, i);
            for (const tank::PartsWarning& w : parts->warnings)
                if (w.band == static_cast<int>(i))
                    note = joined(note, ui::partsWarningText(w, {}, Wording::English));
        }
        cells << note;
        out += csvLine(cells);
    }
    return out;
}

QString tankFaultWording(const tank::TankPlan& plan, const std::vector<tank::TankBand>& bands)
{
    switch (plan.fault) {
    case tank::TankFault::None: return {};
    case tank::TankFault::NoBands: return ui::text(CliText::TankNoBands);
    case tank::TankFault::BadBand:
        if (plan.faultBand < 0)
            return ui::text(CliText::TankNoCoil);
        return ui::text(CliText::TankBadBand)
            .arg(static_cast<std::size_t>(plan.faultBand) < bands.size()
                     ? QString::fromStdString(bands[static_cast<std::size_t>(plan.faultBand)].name)
                     : QString::number(plan.faultBand + 1));
    case tank::TankFault::BadWinding: return ui::text(CliText::TankBadWinding);
    case tank::TankFault::BadOptions: return ui::text(CliText::TankBadOptions);
    }
    return {};
}

} // namespace anodyne::cli
