#include "ui/bands/bandtext.h"

#include "ui/common/tankchoice.h"
#include "ui/common/texts.h"
#include "ui/common/texts_supply.h"

#include "design/numericfield.h"
#include "design/numtext.h"

#include <algorithm>

namespace anodyne::ui {
using namespace analysis;
namespace {

using T = BandText;

QString word(T which, Wording wording) { return wording == Wording::Translated ? text(which) : sourceText(which); }

QString q(const std::string& s) { return QString::fromStdString(s); }

bool inputDesigned(const BandRow& row)
{
    // A design that makes no physical sense shows no figure at all, only why.
    return row.outcome == BandOutcome::Designed ||
           (row.outcome != BandOutcome::Unsound && row.result.stagesCompleted > static_cast<int>(Stage::InputMatch));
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

QString tableText(const std::vector<BandRow>& rows, QChar delimiter, char separator, long double co1MinimumPf,
                  Wording wording, double conductionDegrees)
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
    line(bandTableHeader(wording, hasPiLColumns(rows)));
    for (const BandRow& r : rows)
        line(bandTableCells(r, separator, co1MinimumPf, wording, conductionDegrees));
    return out;
}

} // namespace

QString bandRowNote(const BandRow& row, long double co1MinimumPf, char separator, Wording wording)
{
    const auto q1 = [separator](long double v) { return q(fixedText(v, 1, separator)); };
    switch (row.outcome) {
    case BandOutcome::NoQ: {
        const Field field = row.side == Side::Input ? Field::Qil : Field::Qol;
        return word(row.side == Side::Input ? T::NoQInput : T::NoQOutput, wording)
            .arg(q(generalText(fieldSpec(field).maximum, separator)));
    }
    case BandOutcome::Impossible:
        return word(row.side == Side::Input ? T::ImpossibleInput : T::ImpossibleOutput, wording);
    case BandOutcome::Fault:
        return errorWording(errorKindOf(row.result.fault), q(row.result.faultText), wording);
    case BandOutcome::Unsound:
        return unsoundWording(row.soundness, separator, wording);
    case BandOutcome::Designed:
        break;
    }
    QStringList parts;
    if (row.inputQRaised)
        parts << word(T::InputQRaised, wording).arg(q1(row.inputQ));
    if (row.outputQRaised)
        parts << word(T::OutputQRaised, wording).arg(q1(row.outputQ));
    if (row.co1BelowMinimum)
        parts << word(T::Co1BelowMinimum, wording)
                     .arg(q(fixedText(row.result.state.Co1, 1, separator)), q(generalText(co1MinimumPf, separator)));
    if (row.topology == OutputTopology::PiL) {
        if (!row.piL.design.designed())
            parts << piLFaultWording(row.piL.design, separator, wording);
        else if (row.piL.co1BelowMinimum)
            parts << word(T::PiLTuningBelowMinimum, wording)
                         .arg(q(fixedText(row.piL.design.values.co1Pf, 1, separator)),
                              q(generalText(co1MinimumPf, separator)));
    }
    return parts.join(QStringLiteral("; "));
}

QStringList bandTableHeader(Wording wording, bool piL)
{
    QStringList header;
    for (int i = static_cast<int>(T::ColumnBand); i < static_cast<int>(T::ColumnNote); ++i)
        header << word(static_cast<T>(i), wording);
    if (piL)
        for (int i = static_cast<int>(T::ColumnPiLC1); i <= static_cast<int>(T::ColumnPiL3f); ++i)
            header << word(static_cast<T>(i), wording);
    header << text(EmittedText::Column2f, wording) << text(EmittedText::Column3f, wording);
    header << word(T::ColumnNote, wording);
    return header;
}

bool hasPiLColumns(const std::vector<BandRow>& rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const BandRow& r) { return r.topology == OutputTopology::PiL; });
}

QStringList bandTableCells(const BandRow& r, char separator, long double co1MinimumPf, Wording wording,
                           double conductionDegrees)
{
    const DesignState& s = r.result.state;
    const bool input = inputDesigned(r);
    const bool output = r.outcome == BandOutcome::Designed;
    const bool sheet = output && r.sheet.valid;
    const auto fixed = [separator](bool shown, long double v, int decimals) {
        return shown ? q(fixedText(v, decimals, separator)) : QString();
    };
    QStringList cells{q(withSeparator(r.band, separator)),
            fixed(true, r.mhz, 3),
            fixed(true, r.inputQ, 1),
            fixed(input, s.Ci1, 1),
            fixed(input, s.Li, 2),
            fixed(input, s.Ci2, 1),
            fixed(input, s.InSwr, 2),
            fixed(true, r.outputQ, 1),
            fixed(output, s.Co1, 1),
            fixed(output, s.Lo, 2),
            fixed(output, s.Co2, 1),
            fixed(output, s.OutSwr, 2),
            fixed(sheet, r.sheet.co1PeakVolts, 0),
            fixed(sheet, r.sheet.loRmsAmps, 2),
            fixed(sheet, r.sheet.attenuation2f, 1),
            fixed(sheet, r.sheet.attenuation3f, 1)};
    if (r.topology == OutputTopology::PiL) {
        const bool piL = output && r.piL.design.designed();
        const PiLValues& v = r.piL.design.values;
        cells << fixed(piL, v.co1Pf, 1) << fixed(piL, v.l1Uh, 2) << fixed(piL, v.c2Pf, 1) << fixed(piL, v.l2Uh, 2)
              << fixed(piL, r.piL.attenuation2f, 1) << fixed(piL, r.piL.attenuation3f, 1);
    }
    // Emitted: the tank's attenuation and the tube's own current ratio together.
    for (const auto& [n, tankDb] : {std::pair{2, r.sheet.attenuation2f}, std::pair{3, r.sheet.attenuation3f}}) {
        if (!sheet)
            cells << QString();
        else if (!analysis::pulseHolds(conductionDegrees, n))
            cells << text(EmittedText::NoneWord, wording);
        else
            cells << fixed(true, tankDb - analysis::pulseHarmonicDb(conductionDegrees, n), 1);
    }
    cells << bandRowNote(r, co1MinimumPf, separator, wording);
    return cells;
}

QString bandTableCsv(const std::vector<BandRow>& rows, long double co1MinimumPf, double conductionDegrees)
{
    return tableText(rows, QLatin1Char(','), '.', co1MinimumPf, Wording::English, conductionDegrees);
}

QString bandTableTabbed(const std::vector<BandRow>& rows, char separator, long double co1MinimumPf,
                        double conductionDegrees)
{
    return tableText(rows, QLatin1Char('\t'), separator, co1MinimumPf, Wording::Translated, conductionDegrees);
}

} // namespace anodyne::ui
