#include "report/notes.h"

#include "report/outputtank.h"

#include "analysis/pil.h"
#include "design/numericfield.h"
#include "design/numtext.h"
#include "tank/match.h"
#include "tank/tank.h"

namespace anodyne::report {
namespace {

using ui::BandText;
using ui::TankText;
using ui::Wording;

QString word(BandText t, Wording w) { return w == Wording::Translated ? ui::text(t) : ui::sourceText(t); }
QString word(TankText t, Wording w) { return w == Wording::Translated ? ui::text(t) : ui::sourceText(t); }

// A note's number; a note built with fewer numbers than its kind lists shows 0.
long double number(const Note& n, std::size_t i) { return i < n.numbers.size() ? n.numbers[i] : 0.0L; }
QString name(const Note& n, std::size_t i) { return i < n.names.size() ? n.names[i] : QString(); }

QString coilWording(int role, Wording w)
{
    switch (static_cast<tank::CoilRole>(role)) {
    case tank::CoilRole::HighBand: return word(TankText::RoleHighBand, w);
    case tank::CoilRole::Main: return word(TankText::RoleMain, w);
    case tank::CoilRole::Output: return word(TankText::RoleOutputL2, w);
    }
    return {};
}

analysis::PiLDesign piLDesignOf(const Note& n)
{
    analysis::PiLDesign d;
    d.fault = static_cast<analysis::PiLFault>(n.detail);
    d.entries.rm = number(n, 0);
    d.entries.ra = number(n, 1);
    d.entries.re = number(n, 2);
    d.entries.q = number(n, 3);
    d.leastQ = number(n, 4);
    d.leastQStep = number(n, 5);
    d.leastRm = number(n, 6);
    d.c1TotalPf = number(n, 7);
    d.entries.ctPf = number(n, 8);
    return d;
}

} // namespace

QString noteText(const Note& n, Wording w, char sep)
{
    const auto fixed = [&](std::size_t i, int decimals) {
        return QString::fromStdString(fixedText(number(n, i), decimals, sep));
    };
    const auto general = [&](long double v) { return QString::fromStdString(generalText(v, sep)); };
    const QString band = name(n, 0);
    const QString coil = coilWording(n.detail, w);
    switch (n.kind) {
    case NoteKind::NoQ:
        return word(n.detail == 0 ? BandText::NoQInput : BandText::NoQOutput, w).arg(general(number(n, 0)));
    case NoteKind::Impossible: return word(n.detail == 0 ? BandText::ImpossibleInput : BandText::ImpossibleOutput, w);
    case NoteKind::DesignFault: return ui::errorWording(static_cast<ErrorKind>(n.detail), n.text, w);
    case NoteKind::Unsound:
        return ui::unsoundWording({static_cast<analysis::Unsound>(n.detail), number(n, 0)}, sep, w);
    case NoteKind::InputQRaised: return word(BandText::InputQRaised, w).arg(fixed(0, 1));
    case NoteKind::OutputQRaised: return word(BandText::OutputQRaised, w).arg(fixed(0, 1));
    case NoteKind::Co1BelowMinimum: return word(BandText::Co1BelowMinimum, w).arg(fixed(0, 1), general(number(n, 1)));
    case NoteKind::PiLFault: return ui::piLFaultWording(piLDesignOf(n), sep, w);
    case NoteKind::PiLTuningBelowMinimum:
        return word(BandText::PiLTuningBelowMinimum, w).arg(fixed(0, 1), general(number(n, 1)));
    case NoteKind::TapsClose:
        return word(TankText::WarnTapsClose, w).arg(band, name(n, 1), fixed(0, 2), coil, general(number(n, 1)));
    case NoteKind::UnusedTurnsResonate: {
        const TankText t = n.detail2 == 0   ? TankText::WarnUnusedResonate
                           : n.detail2 == 1 ? TankText::WarnUnusedResonateShorted
                                            : TankText::WarnUnusedResonateHighCoil;
        return word(t, w).arg(band, fixed(0, 2), general(number(n, 1) * 100), coil);
    }
    case NoteKind::CoilOverheats:
        return word(TankText::WarnOverheats, w)
            .arg(band, coil, fixed(0, 3), general(number(n, 1)), general(tank::kCoilHeatTransfer),
                 general(tank::kCoilTemperatureRise));
    case NoteKind::OutputCoilOverheats:
        return word(TankText::WarnOutputOverheats, w)
            .arg(band, coil, fixed(0, 3), general(number(n, 1)), general(tank::kCoilHeatTransfer),
                 general(tank::kCoilTemperatureRise), fixed(2, 2));
    case NoteKind::TapBeyondCoil:
        return word(TankText::WarnTapBeyond, w).arg(band, coil, fixed(0, 2), fixed(1, 2));
    case NoteKind::TapUnderOneTurn: return word(TankText::WarnTapUnderOne, w).arg(band, fixed(0, 1), coil);
    case NoteKind::ShortedUnderOneTurn: return word(TankText::WarnShortedUnderOne, w).arg(band, fixed(0, 1), coil);
    case NoteKind::TuningBelowMinimum:
        if (number(n, 2) > 0)
            return word(TankText::WarnTuningBelow, w).arg(band, fixed(0, 1), general(number(n, 1)), fixed(2, 1));
        return word(TankText::WarnTuningBelowNoQ, w).arg(band, fixed(0, 1), general(number(n, 1)), general(number(n, 3)));
    case NoteKind::OutputCapacitanceTooLarge:
        if (number(n, 2) > 0)
            return word(TankText::WarnOutputCapacitance, w).arg(band, fixed(0, 1), fixed(1, 1), fixed(2, 1));
        return word(TankText::WarnOutputCapacitanceNoQ, w).arg(band, fixed(0, 1), fixed(1, 1), general(number(n, 3)));
    case NoteKind::NoMatchWithinSwr: return word(TankText::WarnNoMatch, w).arg(band, general(number(n, 0)), coil);
    case NoteKind::LoadingNegative: return word(TankText::WarnLoadingNegative, w).arg(band, general(number(n, 0)));
    }
    return {};
}

} // namespace anodyne::report
