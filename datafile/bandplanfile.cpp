#include "bandplanfile.h"

#include "datafile/textfile.h"
#include "design/apperror.h"
#include "design/numericfield.h"
#include "tank/optionranges.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QStringList>

#include <array>
#include <cmath>
#include <initializer_list>
#include <span>
#include <type_traits>

namespace anodyne {
namespace {

using P = BandPlanFile;
using T = tank::TankOptions;
using W = tank::Winding;
using C = tank::Conductor;
using Parts = tank::PartsOptions;
using V = tank::VariableCapacitor;
using Choke = tank::PlateChoke;
using S = tank::Suppressor;

// A field's value seen as a number: a double as it is, a flag as 0 or 1, a choice
// as the index of its enumerator. The member-pointer chain leads from the plan to it.
template <auto... Chain>
double getField(const P& plan)
{
    const auto& v = (plan .* ... .* Chain);
    using F = std::remove_cvref_t<decltype(v)>;
    if constexpr (std::is_same_v<F, double>)
        return v;
    else if constexpr (std::is_same_v<F, bool>)
        return v ? 1.0 : 0.0;
    else
        return static_cast<double>(static_cast<int>(v));
}

template <auto... Chain>
void setField(P& plan, double x)
{
    auto& v = (plan .* ... .* Chain);
    using F = std::remove_cvref_t<decltype(v)>;
    if constexpr (std::is_same_v<F, double>)
        v = x;
    else if constexpr (std::is_same_v<F, bool>)
        v = x != 0.0;
    else
        v = static_cast<F>(static_cast<int>(x));
}

enum class Kind { Number, Flag, Choice };

struct PlanField {
    const char* key; // the path of nested objects, "tankBuilder.mainCoil.pitchMm"
    Kind kind;
    double least;    // a number's range, both ends included
    double most;
    std::span<const char* const> names; // a choice's words, by enumerator
    double (*get)(const P&);
    void (*set)(P&, double);
};

template <auto... Chain>
constexpr PlanField number(const char* key, double least, double most)
{
    return {key, Kind::Number, least, most, {}, &getField<Chain...>, &setField<Chain...>};
}

template <auto... Chain>
constexpr PlanField number(const char* key, tank::OptionRange range)
{
    return number<Chain...>(key, range.least, range.most);
}

template <auto... Chain>
constexpr PlanField flag(const char* key)
{
    return {key, Kind::Flag, 0, 1, {}, &getField<Chain...>, &setField<Chain...>};
}

template <auto... Chain>
constexpr PlanField choice(const char* key, std::span<const char* const> names)
{
    return {key, Kind::Choice, 0, static_cast<double>(names.size() - 1), names, &getField<Chain...>,
            &setField<Chain...>};
}

// The words of each choice, in the order of its enumerators.
constexpr std::array<const char*, 2> kTopologies{"pi", "pi-l"};
constexpr std::array<const char*, 3> kImages{"default", "geometric-mean", "custom"};
constexpr std::array<const char*, 2> kConductors{"round-wire", "tubing"};
constexpr std::array<const char*, 2> kUnusedTurns{"open", "shorted"};
constexpr std::array<const char*, 2> kFeeds{"shunt", "series"};

// The ranges are those the tank builder's and the parts' entries accept (one table
// for the window and the command line); what a figure must be beside another (a
// winding's conductor inside its form) the builder itself checks and words.
using namespace tank;

// Every kept figure, one line each. Adding a field is adding its line.
constexpr auto kFields = std::to_array<PlanField>({
    choice<&P::topology>("outputTank.topology", kTopologies),
    choice<&P::image>("outputTank.rm", kImages),
    number<&P::imageOhms>("outputTank.rmOhms", kImageRangeOhm),

    number<&P::tank, &T::mainCoil, &W::formDiameterMm>("tankBuilder.mainCoil.formMm", kFormDiameterRangeMm),
    choice<&P::tank, &T::mainCoil, &W::conductor, &C::kind>("tankBuilder.mainCoil.conductor", kConductors),
    number<&P::tank, &T::mainCoil, &W::conductor, &C::diameterMm>("tankBuilder.mainCoil.conductorMm", kConductorRangeMm),
    number<&P::tank, &T::mainCoil, &W::pitchMm>("tankBuilder.mainCoil.pitchMm", kPitchRangeMm),
    flag<&P::tank, &T::highBandCoil>("tankBuilder.highBandCoil"),
    number<&P::tank, &T::highBandWinding, &W::formDiameterMm>("tankBuilder.highBandWinding.formMm", kFormDiameterRangeMm),
    choice<&P::tank, &T::highBandWinding, &W::conductor, &C::kind>("tankBuilder.highBandWinding.conductor",
                                                                     kConductors),
    number<&P::tank, &T::highBandWinding, &W::conductor, &C::diameterMm>("tankBuilder.highBandWinding.conductorMm", kConductorRangeMm),
    number<&P::tank, &T::highBandWinding, &W::pitchMm>("tankBuilder.highBandWinding.pitchMm", kPitchRangeMm),
    number<&P::tank, &T::highBandFromMHz>("tankBuilder.highBandFromMHz", kHighBandFromRangeMHz),
    number<&P::tank, &T::outputCoil, &W::formDiameterMm>("tankBuilder.outputCoil.formMm", kFormDiameterRangeMm),
    choice<&P::tank, &T::outputCoil, &W::conductor, &C::kind>("tankBuilder.outputCoil.conductor", kConductors),
    number<&P::tank, &T::outputCoil, &W::conductor, &C::diameterMm>("tankBuilder.outputCoil.conductorMm", kConductorRangeMm),
    number<&P::tank, &T::outputCoil, &W::pitchMm>("tankBuilder.outputCoil.pitchMm", kPitchRangeMm),
    choice<&P::tank, &T::unusedTurns>("tankBuilder.unusedTurns", kUnusedTurns),
    number<&P::tank, &T::loadSwr>("tankBuilder.loadSwr", kLoadSwrRange),
    number<&P::tank, &T::tuningMinimumPf>("tankBuilder.tuningMinimumPf", kTuningMinimumRangePf),
    number<&P::tank, &T::surfaceLimitWPerCm2>("tankBuilder.surfaceLimitWPerCm2", kSurfaceLimitRangeWPerCm2),
    number<&P::tank, &T::qInPlaceFactor>("tankBuilder.qInPlaceFactor", kQInPlaceFactorRange),
    number<&P::tank, &T::ambientC>("tankBuilder.ambientC", kAmbientRangeC),
    number<&P::tank, &T::leadLengthMm>("tankBuilder.leadLengthMm", kLeadLengthRangeMm),

    number<&P::tank, &T::parts, &Parts::tuning, &V::minPf>("parts.tuningVariable.minPf", kVariableRangePf),
    number<&P::tank, &T::parts, &Parts::tuning, &V::maxPf>("parts.tuningVariable.maxPf", kVariableRangePf),
    number<&P::tank, &T::parts, &Parts::tuning, &V::kv>("parts.tuningVariable.kV", kVariableRatingRangeKv),
    number<&P::tank, &T::parts, &Parts::loading, &V::minPf>("parts.loadingVariable.minPf", kVariableRangePf),
    number<&P::tank, &T::parts, &Parts::loading, &V::maxPf>("parts.loadingVariable.maxPf", kVariableRangePf),
    number<&P::tank, &T::parts, &Parts::loading, &V::kv>("parts.loadingVariable.kV", kVariableRatingRangeKv),
    choice<&P::tank, &T::parts, &Parts::feed>("parts.feed", kFeeds),
    number<&P::tank, &T::parts, &Parts::choke, &Choke::uh>("parts.choke.uH", kChokeRangeUh),
    number<&P::tank, &T::parts, &Parts::choke, &Choke::q>("parts.choke.q", kChokeQRange),
    flag<&P::tank, &T::parts, &Parts::choke, &Choke::wound>("parts.choke.wound"),
    number<&P::tank, &T::parts, &Parts::choke, &Choke::winding, &W::formDiameterMm>("parts.choke.winding.formMm", kFormDiameterRangeMm),
    choice<&P::tank, &T::parts, &Parts::choke, &Choke::winding, &W::conductor, &C::kind>(
        "parts.choke.winding.conductor", kConductors),
    number<&P::tank, &T::parts, &Parts::choke, &Choke::winding, &W::conductor, &C::diameterMm>(
        "parts.choke.winding.conductorMm", kConductorRangeMm),
    number<&P::tank, &T::parts, &Parts::choke, &Choke::winding, &W::pitchMm>("parts.choke.winding.pitchMm", kPitchRangeMm),
    number<&P::tank, &T::parts, &Parts::choke, &Choke::turns>("parts.choke.turns", 0, 100000),
    number<&P::tank, &T::parts, &Parts::suppressor, &S::nh>("parts.suppressor.nH", kSuppressorRangeNh),
    number<&P::tank, &T::parts, &Parts::suppressor, &S::ohm>("parts.suppressor.ohm", kSuppressorRangeOhm),
    number<&P::tank, &T::parts, &Parts::suppressor, &S::ratingW>("parts.suppressor.ratingW", kSuppressorRatingRangeW),
    number<&P::tank, &T::parts, &Parts::anodeLeadNh>("parts.anodeLeadNh", kAnodeLeadRangeNh),
});

// The lists beside the table: the bands, and the choke's measured series resonances.
const QString kFormatKey = QStringLiteral("format");
const QString kBandsKey = QStringLiteral("bands");
const QString kBandNameKey = QStringLiteral("band");
const QString kBandCheckedKey = QStringLiteral("checked");
const QString kBandQKey = QStringLiteral("outputQ");
constexpr const char* kResonancesKey = "parts.choke.seriesResonancesMHz";
constexpr std::size_t kMostBands = 100;
constexpr qsizetype kMostBandNameLength = 16;
constexpr std::size_t kMostResonances = 100;
constexpr double kMostResonanceMHz = kChokeResonanceRangeMHz.most;

// A whole number in full, any other in the shortest text that reads back as the same double.
QString num(double v)
{
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(v, 'f', 0);
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

QString outOfRange(const QString& key, double v, double least, double most)
{
    return QStringLiteral("%1: %2 is outside %3 to %4").arg(key, num(v), num(least), num(most));
}

QString notFinite(const QString& key) { return QStringLiteral("%1: not a finite number").arg(key); }

QString wrongType(const QString& key, const char* wanted)
{
    return QStringLiteral("%1: not %2").arg(key, QLatin1String(wanted));
}

// A value must be in [least, most] and finite; the reason names the key.
QString rangeFault(const QString& key, double v, double least, double most)
{
    if (!std::isfinite(v))
        return notFinite(key);
    if (v < least || v > most)
        return outOfRange(key, v, least, most);
    return {};
}

// The value at a dotted path of nested objects; undefined where the path is not
// there. A step through something that is not an object is reported in `fault`.
QJsonValue valueAt(const QJsonObject& root, const QString& path, QString& fault)
{
    const QStringList steps = path.split(QLatin1Char('.'));
    QJsonValue v = root;
    QString walked;
    for (const QString& step : steps) {
        if (v.isUndefined())
            return v;
        if (!v.isObject()) {
            fault = wrongType(walked, "an object");
            return QJsonValue(QJsonValue::Undefined);
        }
        walked = walked.isEmpty() ? step : walked + QLatin1Char('.') + step;
        v = v.toObject().value(step);
    }
    return v;
}

void putAt(QJsonObject& object, const QString& path, const QJsonValue& v)
{
    const qsizetype dot = path.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        object.insert(path, v);
        return;
    }
    const QString head = path.left(dot);
    QJsonObject child = object.value(head).toObject();
    putAt(child, path.mid(dot + 1), v);
    object.insert(head, child);
}

// A variable whose minimum is not below its maximum covers nothing.
QString variableFault(const tank::VariableCapacitor& v, const char* key)
{
    if (v.minPf < v.maxPf)
        return {};
    return QStringLiteral("parts.%1: minPf %2 is not below maxPf %3")
        .arg(QLatin1String(key), num(v.minPf), num(v.maxPf));
}

} // namespace

bool operator==(const BandPlanFile& a, const BandPlanFile& b)
{
    for (const PlanField& f : kFields) {
        if (f.get(a) != f.get(b))
            return false;
    }
    return a.bands == b.bands && a.tank.parts.choke.seriesResonancesMHz == b.tank.parts.choke.seriesResonancesMHz;
}

QString bandPlanFault(const BandPlanFile& plan)
{
    for (const PlanField& f : kFields) {
        const QString key = QLatin1String(f.key);
        const double v = f.get(plan);
        if (f.kind == Kind::Number) {
            if (QString fault = rangeFault(key, v, f.least, f.most); !fault.isEmpty())
                return fault;
        } else if (f.kind == Kind::Choice && (v < 0 || v > f.most)) {
            return QStringLiteral("%1: no such choice").arg(key);
        }
    }
    if (QString fault = variableFault(plan.tank.parts.tuning, "tuningVariable"); !fault.isEmpty())
        return fault;
    if (QString fault = variableFault(plan.tank.parts.loading, "loadingVariable"); !fault.isEmpty())
        return fault;

    const auto& resonances = plan.tank.parts.choke.seriesResonancesMHz;
    const QString resonancesKey = QLatin1String(kResonancesKey);
    if (resonances.size() > kMostResonances)
        return QStringLiteral("%1: more than %2 resonances").arg(resonancesKey).arg(kMostResonances);
    for (const double mhz : resonances)
        if (QString fault = rangeFault(resonancesKey, mhz, kChokeResonanceRangeMHz.least, kMostResonanceMHz);
            !fault.isEmpty())
            return fault;

    if (plan.bands.size() > kMostBands)
        return QStringLiteral("%1: more than %2 bands").arg(kBandsKey).arg(kMostBands);
    const NumericFieldSpec& qol = fieldSpec(Field::Qol);
    for (std::size_t i = 0; i < plan.bands.size(); ++i) {
        const BandPlanBand& b = plan.bands[i];
        const QString name = QString::fromStdString(b.name);
        const QString where = QStringLiteral("%1[%2]").arg(kBandsKey).arg(i);
        if (name.isEmpty() || name.size() > kMostBandNameLength)
            return QStringLiteral("%1.%2: a band's name of 1 to %3 characters")
                .arg(where, kBandNameKey)
                .arg(kMostBandNameLength);
        for (std::size_t j = 0; j < i; ++j) {
            if (plan.bands[j].name == b.name)
                return QStringLiteral("%1.%2: band %3 is named twice").arg(where, kBandNameKey, name);
        }
        const QString qKey = where + QLatin1Char('.') + kBandQKey;
        if (!std::isfinite(b.outputQ))
            return notFinite(qKey);
        // 0 is automatic; any other Q is one the main window's Qol field could hold.
        if (b.outputQ != 0.0 && (b.outputQ < qol.minimum || b.outputQ > qol.maximum))
            return outOfRange(qKey, b.outputQ, qol.minimum, qol.maximum) + QStringLiteral(" (or 0: automatic)");
    }
    return {};
}

QByteArray writeBandPlan(const BandPlanFile& plan)
{
    QJsonObject root;
    root.insert(kFormatKey, kBandPlanFormat);
    for (const PlanField& f : kFields) {
        const double v = f.get(plan);
        QJsonValue value;
        switch (f.kind) {
        case Kind::Number: value = v; break;
        case Kind::Flag: value = v != 0.0; break;
        case Kind::Choice: {
            const auto index = static_cast<std::size_t>(v);
            value = v >= 0 && index < f.names.size() ? QJsonValue(QLatin1String(f.names[index])) : QJsonValue();
            break;
        }
        }
        putAt(root, QLatin1String(f.key), value);
    }
    QJsonArray resonances;
    for (const double mhz : plan.tank.parts.choke.seriesResonancesMHz)
        resonances.append(mhz);
    putAt(root, QLatin1String(kResonancesKey), resonances);
    QJsonArray bands;
    for (const BandPlanBand& b : plan.bands) {
        QJsonObject band;
        band.insert(kBandNameKey, QString::fromStdString(b.name));
        band.insert(kBandCheckedKey, b.checked);
        band.insert(kBandQKey, b.outputQ);
        bands.append(band);
    }
    root.insert(kBandsKey, bands);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<BandPlanFile> readBandPlan(const QByteArray& bytes, QString* why)
{
    const auto refuse = [why](const QString& reason) -> std::optional<BandPlanFile> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (bytes.size() > kBandPlanMaxBytes)
        return refuse(QStringLiteral("larger than %1 bytes").arg(kBandPlanMaxBytes));
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("not JSON: %1 at byte %2").arg(parse.errorString()).arg(parse.offset));
    if (!doc.isObject())
        return refuse(QStringLiteral("not a JSON object"));
    const QJsonObject root = doc.object();

    const QJsonValue format = root.value(kFormatKey);
    if (format.isUndefined())
        return refuse(QStringLiteral("%1: missing").arg(kFormatKey));
    if (!format.isDouble())
        return refuse(wrongType(kFormatKey, "a number"));
    if (format.toDouble() != kBandPlanFormat)
        return refuse(QStringLiteral("%1: %2 is not %3, the one this program reads")
                          .arg(kFormatKey, num(format.toDouble()))
                          .arg(kBandPlanFormat));

    BandPlanFile plan;
    for (const PlanField& f : kFields) {
        const QString key = QLatin1String(f.key);
        QString fault;
        const QJsonValue v = valueAt(root, key, fault);
        if (!fault.isEmpty())
            return refuse(fault);
        if (v.isUndefined())
            continue; // an older plan: the default stays
        switch (f.kind) {
        case Kind::Number:
            if (!v.isDouble())
                return refuse(wrongType(key, "a number"));
            f.set(plan, v.toDouble());
            break;
        case Kind::Flag:
            if (!v.isBool())
                return refuse(wrongType(key, "true or false"));
            f.set(plan, v.toBool() ? 1.0 : 0.0);
            break;
        case Kind::Choice: {
            const QString word = v.toString();
            std::size_t index = 0;
            while (index < f.names.size() && word != QLatin1String(f.names[index]))
                ++index;
            if (!v.isString() || index == f.names.size()) {
                QStringList words;
                for (const char* name : f.names)
                    words << QLatin1String(name);
                return refuse(QStringLiteral("%1: not one of %2").arg(key, words.join(QStringLiteral(", "))));
            }
            f.set(plan, static_cast<double>(index));
            break;
        }
        }
    }

    {
        const QString key = QLatin1String(kResonancesKey);
        QString fault;
        const QJsonValue v = valueAt(root, key, fault);
        if (!fault.isEmpty())
            return refuse(fault);
        if (!v.isUndefined()) {
            if (!v.isArray())
                return refuse(wrongType(key, "a list"));
            const QJsonArray list = v.toArray();
            if (static_cast<std::size_t>(list.size()) > kMostResonances)
                return refuse(QStringLiteral("%1: more than %2 resonances").arg(key).arg(kMostResonances));
            for (const QJsonValue& mhz : list) {
                if (!mhz.isDouble())
                    return refuse(wrongType(key, "a list of numbers"));
                plan.tank.parts.choke.seriesResonancesMHz.push_back(mhz.toDouble());
            }
        }
    }

    const QJsonValue bands = root.value(kBandsKey);
    if (!bands.isUndefined()) {
        if (!bands.isArray())
            return refuse(wrongType(kBandsKey, "a list"));
        const QJsonArray list = bands.toArray();
        if (static_cast<std::size_t>(list.size()) > kMostBands)
            return refuse(QStringLiteral("%1: more than %2 bands").arg(kBandsKey).arg(kMostBands));
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = QStringLiteral("%1[%2]").arg(kBandsKey).arg(i);
            if (!list[i].isObject())
                return refuse(wrongType(where, "an object"));
            const QJsonObject o = list[i].toObject();
            BandPlanBand band;
            const QJsonValue name = o.value(kBandNameKey);
            if (!name.isString())
                return refuse(wrongType(where + QLatin1Char('.') + kBandNameKey, "a text"));
            band.name = name.toString().toStdString();
            const QJsonValue checked = o.value(kBandCheckedKey);
            if (!checked.isUndefined()) {
                if (!checked.isBool())
                    return refuse(wrongType(where + QLatin1Char('.') + kBandCheckedKey, "true or false"));
                band.checked = checked.toBool();
            }
            const QJsonValue q = o.value(kBandQKey);
            if (!q.isUndefined()) {
                if (!q.isDouble())
                    return refuse(wrongType(where + QLatin1Char('.') + kBandQKey, "a number"));
                band.outputQ = q.toDouble();
            }
            plan.bands.push_back(std::move(band));
        }
    }

    if (QString fault = bandPlanFault(plan); !fault.isEmpty())
        return refuse(fault);
    return plan;
}

QString bandPlanPathFor(const QString& ampPath) { return ampPath + QStringLiteral(".plan"); }

BandPlanRead readBandPlanFile(const QString& planPath)
{
    BandPlanRead read;
    const std::string path = QFile::encodeName(planPath).toStdString();
    if (!fileExists(path))
        return read;
    read.state = BandPlanRead::State::Refused;
    if (const QFileInfo info(planPath); info.isFile() && info.size() > kBandPlanMaxBytes) {
        read.why = QStringLiteral("larger than %1 bytes").arg(kBandPlanMaxBytes);
        return read;
    }
    std::string bytes;
    try {
        bytes = readWholeFile(path, static_cast<std::size_t>(kBandPlanMaxBytes));
    } catch (const AppError&) {
        read.why = QStringLiteral("cannot be read");
        return read;
    }
    std::optional<BandPlanFile> plan = readBandPlan(QByteArray::fromStdString(bytes), &read.why);
    if (!plan)
        return read;
    read.state = BandPlanRead::State::Read;
    read.plan = std::move(*plan);
    return read;
}

void writeBandPlanFile(const QString& planPath, const BandPlanFile& plan)
{
    const std::string path = QFile::encodeName(planPath).toStdString();
    if (const QString fault = bandPlanFault(plan); !fault.isEmpty())
        raise(ErrorKind::CannotCreate, path, fault.toStdString());
    writeWholeFile(path, writeBandPlan(plan).toStdString());
}

void applyBandPlan(const BandPlanFile& plan, std::vector<analysis::BandChoice>& choices)
{
    const NumericFieldSpec& qol = fieldSpec(Field::Qol);
    for (analysis::BandChoice& c : choices) {
        for (const BandPlanBand& b : plan.bands) {
            if (b.name != c.band)
                continue;
            c.included = b.checked;
            // As the band table takes a typed Q: through the Qol field's own text.
            if (b.outputQ > 0)
                c.outputQ = readFieldValue(qol, fieldValueText(qol, static_cast<long double>(b.outputQ), '.'), '.');
            else
                c.outputQ.reset();
            break;
        }
    }
}

BandPlanFile captureBandPlan(const std::vector<analysis::BandChoice>& choices, const analysis::ImageResistance& image,
                             analysis::OutputTopology topology, const tank::TankOptions& tank)
{
    BandPlanFile plan;
    plan.topology = topology;
    plan.image = image.choice;
    plan.imageOhms = static_cast<double>(image.customOhms);
    plan.tank = tank;
    for (const analysis::BandChoice& c : choices)
        plan.bands.push_back({c.band, c.included, c.outputQ ? static_cast<double>(*c.outputQ) : 0.0});
    return plan;
}

} // namespace anodyne
