#include "piltext.h"

#include "sheettext.h"

#include "ui/common/language.h"

#include "design/numtext.h"

namespace anodyne::ui {
namespace {

QString withUnit(long double v, int digits, char sep, SheetText unit)
{
    return significantText(v, digits, sep) + unitSpace() + text(unit);
}

QString general(long double v, char sep) { return QString::fromStdString(generalText(v, sep)); }

} // namespace

QString piLSheetText(const analysis::PiLAnalysis& a, char sep)
{
    const analysis::PiLStresses& s = a.out;
    const analysis::PiLEntries& e = a.design.entries;
    SheetContent c;
    c.valid = a.valid();
    c.title = text(CliText::PiLTitle);
    c.headline = text(CliText::PiLHeadline).arg(general(e.rm, sep), general(e.q, sep),
                                                     // Fr is stored as a float: its six digits, not its binary tail.
                                                     QString::number(static_cast<double>(e.mhz), 'g', 6)
                                                         .replace(QLatin1Char('.'), QLatin1Char(sep)));

    SheetTable parts;
    parts.header = QStringList{text(SheetText::Part), text(SheetText::Value), text(SheetText::RmsCurrent),
                               text(SheetText::PeakVoltage), text(SheetText::ReactivePower)};
    const auto part = [&](CliText name, const analysis::PartStress& p, SheetText unit) {
        parts.rows.push_back({text(name), withUnit(p.value, 4, sep, unit), withUnit(p.rmsCurrent, 3, sep, SheetText::UnitA),
                              withUnit(p.peakVoltage, 4, sep, SheetText::UnitV),
                              withUnit(p.reactivePower, 4, sep, SheetText::UnitVa)});
    };
    parts.rows.push_back({text(CliText::PiLC1Total), withUnit(a.design.values.c1Pf, 4, sep, SheetText::UnitPf),
                          QString(), QString(), QString()});
    part(CliText::PiLCo1, s.co1, SheetText::UnitPf);
    part(CliText::PiLL1, s.l1, SheetText::UnitUh);
    part(CliText::PiLC2, s.c2, SheetText::UnitPf);
    part(CliText::PiLL2, s.l2, SheetText::UnitUh);
    c.tables.push_back(parts);

    SheetTable further;
    further.header = QStringList{text(SheetText::Figure), text(SheetText::Value)};
    further.rows = {{text(CliText::PiLCo1WithUa), withUnit(s.co1PeakWithUa, 4, sep, SheetText::UnitV)},
                    {text(CliText::PiLC2AtSwr2), withUnit(s.c2PeakSwr2, 4, sep, SheetText::UnitV)},
                    {text(CliText::PiLC2AtSwr3), withUnit(s.c2PeakSwr3, 4, sep, SheetText::UnitV)},
                    {text(CliText::PiLL1Loss), withUnit(s.l1Loss, 3, sep, SheetText::UnitW)},
                    {text(CliText::PiLL2Loss), withUnit(s.l2Loss, 3, sep, SheetText::UnitW)}};
    c.tables.push_back(further);

    SheetTable harmonics;
    harmonics.header = QStringList{text(SheetText::Harmonic), text(SheetText::HarmonicFrequency),
                                   text(SheetText::LevelVsFr)};
    for (const analysis::Harmonic& h : a.harmonics)
        harmonics.rows.push_back({text(CliText::PiLHarmonic).arg(h.n), withUnit(h.mhz, 4, sep, SheetText::UnitMhz),
                                  withUnit(h.db, 3, sep, SheetText::UnitDb)});
    c.tables.push_back(harmonics);
    QString out = sheetText(c);
    while (out.endsWith(QLatin1String("\n\n")))
        out.chop(1);
    return out;
}


} // namespace anodyne::ui
