#include "bands.h"

#include "numtext.h"

#include <vector>

namespace anodyne {

double defaultBandFrequency(const AmateurBand& band)
{
    std::vector<double> inBand;
    for (const char* text : kBandListFrequencies) {
        const auto mhz = static_cast<double>(parseNumber(text, '.'));
        if (mhz >= band.lowMHz && mhz <= band.highMHz)
            inBand.push_back(mhz);
    }
    // Every band of the table has entries in the list; the middle of an empty band
    // would be a mistake in the tables above.
    if (inBand.empty())
        return (band.lowMHz + band.highMHz) / 2;
    return inBand[(inBand.size() - 1) / 2];
}

} // namespace anodyne
