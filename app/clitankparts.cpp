#include "clitankparts.h"

#include "clioptions.h"

#include "design/numericfield.h"
#include "design/numtext.h"
#include "tank/optionranges.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace anodyne::cli {
namespace {

constexpr std::array<std::string_view, 20> kOptions{
    "high-coil-diameter", "high-conductor", "high-tubing", "high-pitch", "high-from", "l2-coil-diameter",
    "l2-conductor", "l2-tubing", "l2-pitch", "band-q", "feed", "tuning-range", "loading-range", "choke-uh",
    "choke-q", "choke-resonance", "suppressor-nh", "suppressor-ohm", "suppressor-watts", "anode-lead-nh"};

std::optional<double> number(const std::string& text)
{
    const std::optional<long double> v = tryParseNumber(text, '.');
    if (!v || !std::isfinite(static_cast<double>(*v)))
        return std::nullopt;
    return static_cast<double>(*v);
}

// MIN:MAX:KV, 0 <= MIN < MAX, KV above zero.
std::optional<tank::VariableCapacitor> variable(const std::string& text)
{
    const std::size_t a = text.find(':');
    const std::size_t b = a == std::string::npos ? a : text.find(':', a + 1);
    if (b == std::string::npos || text.find(':', b + 1) != std::string::npos)
        return std::nullopt;
    const auto lo = number(text.substr(0, a));
    const auto hi = number(text.substr(a + 1, b - a - 1));
    const auto kv = number(text.substr(b + 1));
    if (!lo || !hi || !kv || !tank::kVariableRangePf.holds(*lo) || !tank::kVariableRangePf.holds(*hi) ||
        !(*lo < *hi) || !tank::kVariableRatingRangeKv.holds(*kv))
        return std::nullopt;
    return tank::VariableCapacitor{*lo, *hi, *kv};
}

std::optional<UsageError> windingFault(const WindingOptions& w, const char* prefix, const tank::Winding& result)
{
    const std::string p(prefix);
    if (w.wireMm && w.tubingMm)
        return UsageError{UsageFault::WindingConductors, p + "conductor", p + "tubing", {}, {}};
    if (!(result.pitchMm > result.conductor.diameterMm))
        return UsageError{UsageFault::WindingPitch, p + "pitch",
                          generalText(static_cast<long double>(result.pitchMm), '.'),
                          generalText(static_cast<long double>(result.conductor.diameterMm), '.'), {}};
    return std::nullopt;
}

void wind(const WindingOptions& w, tank::Winding& into)
{
    if (w.formDiameterMm)
        into.formDiameterMm = *w.formDiameterMm;
    if (w.wireMm)
        into.conductor = tank::roundWireMm(*w.wireMm);
    if (w.tubingMm)
        into.conductor = tank::tubingMm(*w.tubingMm);
    if (w.pitchMm)
        into.pitchMm = *w.pitchMm;
}

} // namespace

bool isTankPartsOption(std::string_view name)
{
    return std::find(kOptions.begin(), kOptions.end(), name) != kOptions.end();
}

std::optional<UsageError> takeTankPartsValue(TankPartsRequest& r, const std::string& name, const std::string& value)
{
    const std::string subject = "--" + name;
    if (r.firstGiven.empty())
        r.firstGiven = subject;
    if (name == "feed") {
        if (value == "shunt")
            r.feed = tank::Feed::Shunt;
        else if (value == "series")
            r.feed = tank::Feed::Series;
        else
            return UsageError{UsageFault::BadFeed, subject, value, {}, {}};
        return std::nullopt;
    }
    if (name == "tuning-range" || name == "loading-range") {
        const auto v = variable(value);
        if (!v)
            return UsageError{UsageFault::BadCapacitorRange, subject, value, {}, {}};
        (name == "tuning-range" ? r.tuning : r.loading) = *v;
        return std::nullopt;
    }
    if (name == "band-q") {
        const NumericFieldSpec& q = fieldSpec(Field::Qol);
        const std::string low = generalText(static_cast<long double>(q.minimum), '.');
        const std::string high = generalText(static_cast<long double>(q.maximum), '.');
        const std::size_t eq = value.find('=');
        const auto v = eq == std::string::npos ? std::nullopt : number(value.substr(eq + 1));
        if (!v || *v < q.minimum || *v > q.maximum)
            return UsageError{UsageFault::BadBandQ, subject, value, low, high};
        const std::string band = value.substr(0, eq);
        const std::vector<analysis::BandChoice> bands = analysis::defaultBandChoices();
        if (std::none_of(bands.begin(), bands.end(), [&](const analysis::BandChoice& c) { return c.band == band; })) {
            std::string names;
            for (const analysis::BandChoice& c : bands)
                names += (names.empty() ? "" : ", ") + c.band;
            return UsageError{UsageFault::UnknownBand, subject, band, names, {}};
        }
        r.bandQ.emplace_back(band, *v);
        return std::nullopt;
    }
    // The rest are sizes, each inside the range the tank builder's field takes.
    const std::pair<std::string_view, tank::OptionRange> ranges[] = {
        {"high-coil-diameter", tank::kFormDiameterRangeMm}, {"high-conductor", tank::kConductorRangeMm},
        {"high-tubing", tank::kConductorRangeMm},           {"high-pitch", tank::kPitchRangeMm},
        {"high-from", tank::kHighBandFromRangeMHz},         {"l2-coil-diameter", tank::kFormDiameterRangeMm},
        {"l2-conductor", tank::kConductorRangeMm},          {"l2-tubing", tank::kConductorRangeMm},
        {"l2-pitch", tank::kPitchRangeMm},                  {"choke-uh", tank::kChokeRangeUh},
        {"choke-q", tank::kChokeQRange},                    {"choke-resonance", tank::kChokeResonanceRangeMHz},
        {"suppressor-nh", tank::kSuppressorRangeNh},        {"suppressor-ohm", tank::kSuppressorRangeOhm},
        {"suppressor-watts", tank::kSuppressorRatingRangeW}, {"anode-lead-nh", tank::kAnodeLeadRangeNh},
    };
    const auto v = number(value);
    if (!v)
        return UsageError{UsageFault::NotANumber, subject, value, {}, {}};
    for (const auto& [option, range] : ranges)
        if (name == option && !range.holds(*v))
            return UsageError{UsageFault::OutOfRange, subject, value,
                              generalText(static_cast<long double>(range.least), '.'),
                              generalText(static_cast<long double>(range.most), '.')};
    const double x = *v;
    if (name == "high-coil-diameter")
        r.high.formDiameterMm = x;
    else if (name == "high-conductor")
        r.high.wireMm = x;
    else if (name == "high-tubing")
        r.high.tubingMm = x;
    else if (name == "high-pitch")
        r.high.pitchMm = x;
    else if (name == "high-from")
        r.highFromMHz = x;
    else if (name == "l2-coil-diameter")
        r.l2.formDiameterMm = x;
    else if (name == "l2-conductor")
        r.l2.wireMm = x;
    else if (name == "l2-tubing")
        r.l2.tubingMm = x;
    else if (name == "l2-pitch")
        r.l2.pitchMm = x;
    else if (name == "choke-uh")
        r.chokeUh = x;
    else if (name == "choke-q")
        r.chokeQ = x;
    else if (name == "choke-resonance")
        r.chokeResonancesMHz.push_back(x);
    else if (name == "suppressor-nh")
        r.suppressorNh = x;
    else if (name == "suppressor-ohm")
        r.suppressorOhm = x;
    else if (name == "suppressor-watts")
        r.suppressorWatts = x;
    else
        r.anodeLeadNh = x;
    return std::nullopt;
}

std::optional<UsageError> applyTankParts(const TankPartsRequest& r, tank::TankOptions& o,
                                         std::vector<analysis::BandChoice>& bands)
{
    if (r.high.given() || r.highFromMHz) {
        o.highBandCoil = true;
        wind(r.high, o.highBandWinding);
        if (auto e = windingFault(r.high, "--high-", o.highBandWinding))
            return e;
        if (r.highFromMHz)
            o.highBandFromMHz = *r.highFromMHz;
    }
    if (r.l2.given()) {
        wind(r.l2, o.outputCoil);
        if (auto e = windingFault(r.l2, "--l2-", o.outputCoil))
            return e;
    }
    for (const auto& [band, q] : r.bandQ)
        for (analysis::BandChoice& c : bands)
            if (c.band == band)
                c.outputQ = static_cast<long double>(q);
    tank::PartsOptions& p = o.parts;
    if (r.feed)
        p.feed = *r.feed;
    if (r.tuning)
        p.tuning = *r.tuning;
    if (r.loading)
        p.loading = *r.loading;
    if (r.chokeUh)
        p.choke.uh = *r.chokeUh;
    if (r.chokeQ)
        p.choke.q = *r.chokeQ;
    // Resonances given replace those of a band plan; none given keep them.
    if (!r.chokeResonancesMHz.empty())
        p.choke.seriesResonancesMHz = r.chokeResonancesMHz;
    if (r.suppressorNh)
        p.suppressor.nh = *r.suppressorNh;
    if (r.suppressorOhm)
        p.suppressor.ohm = *r.suppressorOhm;
    if (r.suppressorWatts)
        p.suppressor.ratingW = *r.suppressorWatts;
    if (r.anodeLeadNh)
        p.anodeLeadNh = *r.anodeLeadNh;
    return std::nullopt;
}

} // namespace anodyne::cli
