#include "sheettext.h"

#include "design/numtext.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace anodyne::ui {
using namespace analysis;
namespace {

constexpr int kValueDigits = 4;  // component values: what a builder sets a part to
constexpr int kStressDigits = 3; // currents, voltages, powers: ratings to choose parts by

std::string withUnit(long double v, int digits, char sep, const char* unit)
{
    return significantText(v, digits, sep) + " " + unit;
}

// A stored single-precision quantity as typed: its float noise rounded away (14.05, not 14.0500001907349).
std::string storedText(float v, char sep)
{
    if (v == 0.0F || !std::isfinite(v))
        return generalText(v, sep);
    const long double mag = std::floor(std::log10(std::fabs(static_cast<long double>(v))));
    const long double scale = std::pow(10.0L, 6.0L - mag);
    return generalText(std::round(v * scale) / scale, sep);
}

std::string db(long double v, char sep) { return fixedText(v, 1, sep) + " dB"; }

std::size_t codePoints(const std::string& s)
{
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

std::vector<std::string> partRow(const char* name, const PartStress& p, const char* unit, char sep)
{
    return {name, withUnit(p.value, kValueDigits, sep, unit), withUnit(p.rmsCurrent, kStressDigits, sep, "A"),
            withUnit(p.peakVoltage, kStressDigits, sep, "V"), withUnit(p.reactivePower, kStressDigits, sep, "VA")};
}

const std::vector<std::string> kPartHeader{"Part", "Value", "RMS current", "Peak voltage", "Reactive power"};

std::vector<std::string> modelWords()
{
    return {
        "Model: the parts as designed, lossless. The output network delivers the RF output power Prf into the "
        "load Ra at Fr, the input network the drive power Pi into Rin at Fr; tank losses are neglected, so every "
        "current and voltage is an upper bound. Signals are sinusoidal: peak = 1.414 x RMS. The plate node holds "
        "Co1 in parallel with the tube's output capacitance and strays Ct; Co1's figures are its own share.",
        "Harmonics: the tube is taken as an ideal current source at the plate, with the same current at every "
        "harmonic as at Fr; the figures are the tank's own suppression. The tube's plate current holds "
        "harmonics of its own, which add to or take from these figures. Rules: at least 43 dB down below "
        "30 MHz, 60 dB from 30 to 225 MHz.",
        "Rules of thumb: the blocking capacitor carries the RF current into the network at the plate (Co1 and Lo "
        "together); its reactance at Fr should be at most 5 % of Re and its voltage rating at least 1.5 x Ua. "
        "Coil dissipation takes the open Q (Qoo, Qio) as the coil's unloaded Q: P = I^2 x X / Q.",
    };
}

} // namespace

std::string significantText(long double value, int digits, char separator)
{
    if (!std::isfinite(value) || value == 0.0L || digits < 1)
        return fixedText(value, 0, separator);
    const long double mag = std::floor(std::log10(std::fabs(value)));
    int decimals = std::max(0, digits - 1 - static_cast<int>(mag));
    // 9.996 to three digits is 10.0, not 10.00.
    const long double scale = std::pow(10.0L, static_cast<long double>(decimals));
    if (decimals > 0 && std::round(std::fabs(value) * scale) / scale >= std::pow(10.0L, mag + 1.0L))
        --decimals;
    return fixedText(value, decimals, separator);
}

SheetContent sheetContent(const analysis::DesignAnalysis& a, char sep)
{
    SheetContent c;
    c.title = "Design sheet";
    c.model = modelWords();
    if (!a.valid) {
        c.headline = "No figures: " + a.fault + ".";
        return c;
    }
    c.valid = true;
    const DesignState& s = a.design;
    const std::string fr = storedText(s.Fr, sep) + " MHz";
    c.headline = "Design at " + fr + ": Ua " + significantText(s.Ua, 4, sep) + " V, Re " +
                 significantText(s.Re, 4, sep) + " Ohm, Ra " + integerText(s.Ra) + " Ohm, Prf " +
                 significantText(s.Prf, 4, sep) + " W; Rin " + significantText(s.Rin, 3, sep) + " Ohm, Pi " +
                 significantText(s.Pi, 3, sep) + " W.";

    const OutputStresses& o = a.out;
    c.tables.push_back({"Output network: Prf " + significantText(s.Prf, 4, sep) + " W into Ra " + integerText(s.Ra) +
                            " Ohm at " + fr,
                        kPartHeader,
                        {partRow("Co1", o.co1, "pF", sep), partRow("Lo", o.lo, "µH", sep),
                         partRow("Co2", o.co2, "pF", sep)}});
    c.tables.push_back(
        {"Output network: further figures",
         {"Figure", "Value"},
         {{"Co1 peak voltage with Ua (RF peak + DC)", withUnit(o.co1PeakWithUa, kStressDigits, sep, "V")},
          {"Co2 peak voltage, load of SWR 2 at its worst phase", withUnit(o.co2PeakSwr2, kStressDigits, sep, "V")},
          {"Co2 peak voltage, load of SWR 3 at its worst phase", withUnit(o.co2PeakSwr3, kStressDigits, sep, "V")},
          {"RF current into the network at the plate", withUnit(o.plateCurrent, kStressDigits, sep, "A")},
          {"Blocking capacitor: at least (reactance 5 % of Re)", withUnit(o.blockingMinPf, kStressDigits, sep, "pF")},
          {"Blocking capacitor: voltage rating at least (1.5 x Ua)",
           withUnit(o.blockingMinVolts, kStressDigits, sep, "V")},
          {"Lo dissipation, Qoo " + integerText(s.Qoo) + " as unloaded Q",
           withUnit(o.coilLoss, kStressDigits, sep, "W")},
          {"Output tank efficiency Koef", fixedText(o.efficiency, 3, sep)}}});

    const InputStresses& in = a.in;
    c.tables.push_back({"Input network: Pi " + significantText(s.Pi, 3, sep) + " W into Rin " +
                            significantText(s.Rin, 3, sep) + " Ohm at " + fr,
                        kPartHeader,
                        {partRow("Ci1", in.ci1, "pF", sep), partRow("Li", in.li, "µH", sep),
                         partRow("Ci2", in.ci2, "pF", sep)}});
    c.tables.push_back({"Input network: further figures",
                        {"Figure", "Value"},
                        {{"RF current from the exciter into the network",
                          withUnit(in.driveCurrent, kStressDigits, sep, "A")},
                         {"Li dissipation, Qio " + integerText(s.Qio) + " as unloaded Q",
                          withUnit(in.coilLoss, kStressDigits, sep, "W")},
                         {"Input tank efficiency Kief", fixedText(in.efficiency, 3, sep)}}});

    SheetTable h{"Harmonic suppression of the output network", {"Harmonic", "Frequency", "Level vs. Fr", "Rule", "Met"},
                 {}};
    for (const Harmonic& hm : a.harmonics) {
        const int need = requiredAttenuationDb(hm.mhz);
        h.rows.push_back({integerText(hm.n) + "f", significantText(hm.mhz, 4, sep) + " MHz", db(hm.db, sep),
                          need > 0 ? integerText(need) + " dB down" : "none stated",
                          need > 0 ? (-hm.db >= need ? "yes" : "no") : "-"});
    }
    c.tables.push_back(h);
    return c;
}

std::string sheetText(const SheetContent& c)
{
    std::string out = c.title + "\n" + c.headline + "\n";
    for (const SheetTable& t : c.tables) {
        out += "\n" + t.title + "\n";
        std::vector<std::size_t> width(t.header.size(), 0);
        auto measure = [&](const std::vector<std::string>& row) {
            for (std::size_t i = 0; i < row.size() && i < width.size(); ++i)
                width[i] = std::max(width[i], codePoints(row[i]));
        };
        measure(t.header);
        for (const auto& r : t.rows)
            measure(r);
        auto line = [&](const std::vector<std::string>& row) {
            std::string l;
            for (std::size_t i = 0; i < row.size(); ++i) {
                l += row[i];
                if (i + 1 < row.size())
                    l += std::string(width[i] - codePoints(row[i]) + 2, ' ');
            }
            out += l + "\n";
        };
        line(t.header);
        for (const auto& r : t.rows)
            line(r);
    }
    out += "\n";
    for (const std::string& m : c.model)
        out += m + "\n";
    return out;
}

std::string sheetText(const DesignState& state, char separator)
{
    return sheetText(sheetContent(analyseDesign(state), separator));
}

} // namespace anodyne::ui
