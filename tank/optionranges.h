// The least and the greatest value of each tank entry, both included: the tank
// builder's fields, and the command line's options, which take exactly these.
#pragma once

namespace anodyne::tank {

struct OptionRange {
    double least = 0;
    double most = 0;
    bool holds(double v) const { return v >= least && v <= most; } // false for NaN
};

inline constexpr OptionRange kFormDiameterRangeMm{1, 1000};
inline constexpr OptionRange kConductorRangeMm{0.05, 100}; // a round wire's or the tubing's outside diameter
inline constexpr OptionRange kPitchRangeMm{0.05, 200};
inline constexpr OptionRange kAwgRange{-3, 40};            // 4/0 .. 40
inline constexpr OptionRange kHighBandFromRangeMHz{1, 1000};
inline constexpr OptionRange kLoadSwrRange{1, 10};
inline constexpr OptionRange kTuningMinimumRangePf{0, 1000};
inline constexpr OptionRange kImageRangeOhm{1, 100000}; // a Pi-L's Rm of the user's own
inline constexpr OptionRange kSurfaceLimitRangeWPerCm2{0.001, 10};
inline constexpr OptionRange kQInPlaceFactorRange{0.05, 1};
inline constexpr OptionRange kAmbientRangeC{-40, 100};
inline constexpr OptionRange kLeadLengthRangeMm{0, 1000};
// The parts around the tank. A zero choke or suppressor is none.
inline constexpr OptionRange kVariableRangePf{0, 10000};     // a variable capacitor's minimum and maximum
inline constexpr OptionRange kVariableRatingRangeKv{0.1, 100};
inline constexpr OptionRange kChokeRangeUh{0, 100000};
inline constexpr OptionRange kChokeQRange{1, 10000};
inline constexpr OptionRange kChokeResonanceRangeMHz{0.1, 1000}; // a measured series resonance
inline constexpr OptionRange kSuppressorRangeNh{0, 100000};
inline constexpr OptionRange kSuppressorRangeOhm{0, 100000};
inline constexpr OptionRange kSuppressorRatingRangeW{0.1, 1000};
inline constexpr OptionRange kAnodeLeadRangeNh{0, 10000};

} // namespace anodyne::tank
