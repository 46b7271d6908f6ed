#include "bandrunner.h"

#include "stresses.h"

#include "design/apperror.h"
#include "design/bands.h"
#include "design/numericfield.h"
#include "design/numtext.h"
#include "design/pass.h"

#include <cmath>

namespace anodyne::analysis {
namespace {

// A network that no Q builds is given up after this many passes even if its Q
// field kept growing (it cannot: the field's range stops it long before).
constexpr int kMaxPasses = 100000;

BandSheetFigures sheetFigures(const DesignState& s)
{
    BandSheetFigures f;
    const DesignAnalysis a = analyseDesign(s);
    if (!a.valid)
        return f;
    f.valid = true;
    f.co1PeakVolts = a.out.co1.peakVoltage;
    f.loRmsAmps = a.out.lo.rmsCurrent;
    f.attenuation2f = -a.harmonics[0].db;
    f.attenuation3f = -a.harmonics[1].db;
    return f;
}

} // namespace

std::vector<BandChoice> defaultBandChoices()
{
    std::vector<BandChoice> choices;
    choices.reserve(kAmateurBands.size());
    for (const AmateurBand& b : kAmateurBands)
        choices.push_back({b.name, defaultBandFrequency(b), b.hf});
    return choices;
}

BandRow runBand(const DesignEntries& entries, const DesignState& before, const std::string& band, long double mhz,
                long double co1MinimumPf)
{
    BandRow row;
    row.band = band;
    row.mhz = mhz;

    DesignEntries e = entries;
    e.Fr = mhz;
    e.checkInputQ = false;
    e.checkOutputQ = false;

    DesignState start = before;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        try {
            row.result = runDesign(e, start);
        } catch (const AppError& error) {
            row.result = DesignResult{};
            row.result.end = PassEnd::Fault;
            row.result.fault = faultOf(error.kind());
            row.result.faultText = error.detail();
        }
        row.inputQ = e.Qil;
        row.outputQ = e.Qol;
        const DesignResult& r = row.result;
        if (r.end != PassEnd::QStep)
            break;
        // The Q the field holds after the step becomes the entry of the next pass,
        // as the user's next click would read it.
        long double& q = r.side == Side::Input ? e.Qil : e.Qol;
        const double maximum = fieldSpec(r.side == Side::Input ? Field::Qil : Field::Qol).maximum;
        // The step writes its text past the field's range; the runner stops there.
        if (!(r.fieldQ > q) || r.fieldQ > maximum) {
            row.outcome = BandOutcome::NoQ;
            row.side = r.side;
            return row;
        }
        q = r.fieldQ;
        ++row.qSteps;
        row.inputQRaised = e.Qil != entries.Qil;
        row.outputQRaised = e.Qol != entries.Qol;
        start = r.state;
    }

    switch (row.result.end) {
    case PassEnd::Complete:
    case PassEnd::CheckedQ: // not reached: the Check Q boxes are off
        row.outcome = BandOutcome::Designed;
        row.co1BelowMinimum = row.result.state.Co1 < co1MinimumPf;
        row.sheet = sheetFigures(row.result.state);
        break;
    case PassEnd::QStep:
        row.outcome = BandOutcome::NoQ;
        row.side = row.result.side;
        break;
    case PassEnd::Impossible:
        row.outcome = BandOutcome::Impossible;
        row.side = row.result.side;
        break;
    case PassEnd::Fault:
        row.outcome = BandOutcome::Fault;
        break;
    }
    return row;
}

std::vector<BandRow> runBands(const DesignEntries& entries, const DesignState& before,
                              const std::vector<BandChoice>& choices, long double co1MinimumPf)
{
    std::vector<BandRow> rows;
    for (const BandChoice& c : choices)
        if (c.included)
            rows.push_back(runBand(entries, before, c.band, c.mhz, co1MinimumPf));
    return rows;
}

} // namespace anodyne::analysis
