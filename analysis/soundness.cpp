#include "soundness.h"

#include "design/numtext.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace anodyne::analysis {

Soundness soundnessOf(const DesignResult& r)
{
    const DesignState& s = r.state;
    if (s.Ra <= 0)
        return {Unsound::LoadNotPositive, static_cast<long double>(s.Ra)};
    if (s.Rex <= 0)
        return {Unsound::ExciterNotPositive, static_cast<long double>(s.Rex)};
    if (!(s.Rin > 0.0F))
        return {Unsound::InputResistanceNotPositive, static_cast<long double>(s.Rin)};
    if (!r.notices.empty())
        return {Unsound::MathNotice, 0};
    return {};
}

namespace {

Unsound wholeOhms(const std::string& text, char separator, Unsound notPositive, Unsound notWhole, long double& value)
{
    const std::optional<long double> v = tryParseNumber(text, separator);
    if (!v || std::isnan(*v))
        return Unsound::None;
    value = *v;
    if (!(*v > 0))
        return notPositive;
    const long double whole = std::trunc(*v);
    return whole < 1 || whole > kMostWholeOhms ? notWhole : Unsound::None;
}

} // namespace

Soundness faultCause(const DesignResult& r)
{
    if (r.end != PassEnd::Fault || r.fault == FaultKind::None || r.fault == FaultKind::NotANumber)
        return {};
    const auto stored = [&](Shown what) { return std::find(r.shown.begin(), r.shown.end(), what) != r.shown.end(); };
    if (stored(Shown::Ra) && r.state.Ra <= 0)
        return {Unsound::LoadNotPositive, static_cast<long double>(r.state.Ra)};
    if (stored(Shown::Rex) && r.state.Rex <= 0)
        return {Unsound::ExciterNotPositive, static_cast<long double>(r.state.Rex)};
    return {};
}

Soundness entrySoundness(const DesignEntries& e)
{
    long double value = 0;
    if (const Unsound u = wholeOhms(e.ra, e.separator, Unsound::LoadNotPositive, Unsound::LoadNotWhole, value);
        u != Unsound::None)
        return {u, value};
    if (const Unsound u = wholeOhms(e.rex, e.separator, Unsound::ExciterNotPositive, Unsound::ExciterNotWhole, value);
        u != Unsound::None)
        return {u, value};
    return {};
}

} // namespace anodyne::analysis
