#include "ui/tank/tankrun.h"

#include "analysis/pilstresses.h"
#include "analysis/stresses.h"
#include "tank/tankband.h"

#include <optional>

namespace anodyne::ui {

namespace {

// The Pi-L's band: its coils and Q in place of the Pi's, its L1's current and voltage
// (lossless, Prf into Ra at Fr). None when the Pi-L cannot be built at the row's Q.
std::optional<tank::TankBand> piLBand(const analysis::BandRow& row, const analysis::ImageResistance& image)
{
    const analysis::PiLAnalysis a = analysis::analysePiL(row.result.state, row.outputQ, image);
    if (!a.valid())
        return std::nullopt;
    tank::TankBand b = tank::piTankBand(row.result.state, row.band, static_cast<double>(a.out.l1.rmsCurrent),
                                        static_cast<double>(a.out.l1.peakVoltage));
    b.loadedQ = static_cast<double>(row.outputQ);
    b.l1Uh = static_cast<double>(a.design.values.l1Uh);
    b.l2Uh = static_cast<double>(a.design.values.l2Uh);
    b.rmOhm = static_cast<double>(a.design.entries.rm);
    return b;
}

} // namespace

std::optional<tank::TankBand> tankBandOf(const analysis::BandRow& row, const analysis::BandChoice* choice,
                                         const TankChoice& output)
{
    const analysis::DesignAnalysis sheet = row.outcome == analysis::BandOutcome::Designed
                                               ? analysis::analyseDesign(row.result.state)
                                               : analysis::DesignAnalysis{};
    if (!sheet.valid)
        return std::nullopt;
    std::optional<tank::TankBand> band;
    if (output.piL())
        band = piLBand(row, output.image);
    else
        band = tank::piTankBand(row.result.state, row.band, static_cast<double>(sheet.out.lo.rmsCurrent),
                                static_cast<double>(sheet.out.lo.peakVoltage));
    // The plan's own edges where it gives them (the band table may hold others than the list's).
    if (band && choice && choice->lowMhz > 0 && choice->highMhz >= choice->lowMhz) {
        band->lowMHz = static_cast<double>(choice->lowMhz);
        band->highMHz = static_cast<double>(choice->highMhz);
    }
    return band;
}

TankRun runTank(const DesignEntries& entries, const DesignState& before,
                const std::vector<analysis::BandChoice>& choices, const tank::TankOptions& options,
                const TankChoice& output)
{
    TankRun run;
    const auto minimumPf = static_cast<long double>(options.tuningMinimumPf);
    run.rows = analysis::runBands(entries, before, choices, minimumPf, output.topology, output.image);
    std::vector<const analysis::BandChoice*> included;
    for (const analysis::BandChoice& c : choices)
        if (c.included)
            included.push_back(&c);
    for (std::size_t i = 0; i < run.rows.size(); ++i) {
        const std::optional<tank::TankBand> band =
            tankBandOf(run.rows[i], i < included.size() ? included[i] : nullptr, output);
        if (!band) {
            run.leftOut.push_back(i);
            continue;
        }
        run.bands.push_back(*band);
        run.rowOfBand.push_back(i);
    }
    run.plan = tank::buildTank(run.bands, options);
    run.parts = tank::planParts(run.bands, run.plan, options);
    return run;
}

} // namespace anodyne::ui
