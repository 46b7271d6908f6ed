// Every value the program remembers between runs, declared once: its key in the
// user's settings file, its kind, its default and its range. The windows read and
// write them only through these functions, which hold every value to its rule on
// the way in and out: a value out of its range is clamped, one that cannot be
// read (not a number, an unknown name) is taken as the default. At start-up,
// correctStored() writes the clamped values back and says which were changed, so
// that the user is told once. The file is the one QSettings chooses for the
// organisation and application names set in main (on Linux
// ~/.config/Anodyne PA/anodyne-pa.conf). QtCore only.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace anodyne::settings {

enum class Kind {
    Number,   // a real number in [least, most]
    Whole,    // a whole number in [least, most]
    Flag,     // true or false
    Choice,   // one of the row's names, stored by name; default, least and most are indices
    Path,     // an absolute file or folder name; empty by default
    PathList, // absolute file names, newest first, at most `most` of them
};

// A band key's default: the band plan's own for that band.
inline constexpr double kBandOwn = std::numeric_limits<double>::quiet_NaN();

// The schema: one line per remembered value. Name in the program, key, kind,
// default, least, most, and a choice's stored names (separated by blanks). A
// key with %1 is kept for each band of the band plan (%1 is the band, "14");
// its default is the band plan's own for that band. The supply's entries are kept
// the same way under their own names, each held to its field's range by the
// Supply window's table of fields.
// The ranges are those of the controls that set the values.
#define ANODYNE_SETTINGS(X)                                                                                     \
    X(LastFolder, "files/lastFolder", Path, 0, 0, 0, "")                                                          \
    X(RecentFiles, "files/recent", PathList, 0, 0, 8, "")                                                         \
    X(Language, "ui/language", Choice, 0, 0, 3, "system en de ru")                                                \
    X(PresetsFile, "presets/file", Path, 0, 0, 0, "")                                                             \
    X(OutputTopology, "output/topology", Choice, 0, 0, 1, "pi pil")                                               \
    X(OutputImage, "output/imageChoice", Choice, 0, 0, 2, "default geometric custom")                             \
    X(OutputImageOhms, "output/imageOhms", Number, 300, 1, 100000, "")                                           \
    X(MainCoilFormMm, "tank/mainCoil/formMm", Number, 63.5, 1, 1000, "")                                         \
    X(MainCoilConductor, "tank/mainCoil/conductor", Whole, 0, 0, 2, "")                                          \
    X(MainCoilAwg, "tank/mainCoil/awg", Whole, 8, -3, 40, "")                                                     \
    X(MainCoilDiameterMm, "tank/mainCoil/diameterMm", Number, 3.2639, 0.05, 100, "")                             \
    X(MainCoilPitchMm, "tank/mainCoil/pitchMm", Number, 6.5, 0.05, 200, "")                                      \
    X(HighBandCoil, "tank/highBandCoil", Flag, 1, 0, 1, "")                                                       \
    X(HighBandFormMm, "tank/highBandWinding/formMm", Number, 63.5, 1, 1000, "")                                  \
    X(HighBandConductor, "tank/highBandWinding/conductor", Whole, 2, 0, 2, "")                                   \
    X(HighBandAwg, "tank/highBandWinding/awg", Whole, 8, -3, 40, "")                                              \
    X(HighBandDiameterMm, "tank/highBandWinding/diameterMm", Number, 6.35, 0.05, 100, "")                        \
    X(HighBandPitchMm, "tank/highBandWinding/pitchMm", Number, 12.7, 0.05, 200, "")                              \
    X(HighBandFromMHz, "tank/highBandFromMHz", Number, 14, 1, 1000, "")                                          \
    X(OutputCoilFormMm, "tank/outputCoil/formMm", Number, 50.8, 1, 1000, "")                                    \
    X(OutputCoilConductor, "tank/outputCoil/conductor", Whole, 0, 0, 2, "")                                     \
    X(OutputCoilAwg, "tank/outputCoil/awg", Whole, 12, -3, 40, "")                                                \
    X(OutputCoilDiameterMm, "tank/outputCoil/diameterMm", Number, 2.05253, 0.05, 100, "")                       \
    X(OutputCoilPitchMm, "tank/outputCoil/pitchMm", Number, 4.1, 0.05, 200, "")                                 \
    X(UnusedTurnsShorted, "tank/unusedShorted", Flag, 0, 0, 1, "")                                                \
    X(LoadSwr, "tank/loadSwr", Number, 2, 1, 10, "")                                                              \
    X(TuningMinimumPf, "tank/tuningMinimumPf", Number, 10, 0, 1000, "")                                          \
    X(QInPlaceFactor, "tank/qInPlaceFactor", Number, 0.6, 0.05, 1, "")                                        \
    X(AmbientC, "tank/ambientC", Number, 25, -40, 100, "")                                                      \
    X(LeadLengthMm, "tank/leadLengthMm", Number, 50, 0, 1000, "")                                               \
    X(TuningVariableMinPf, "tank/parts/tuning/minPf", Number, 10, 0, 10000, "")                                \
    X(TuningVariableMaxPf, "tank/parts/tuning/maxPf", Number, 250, 0, 10000, "")                               \
    X(TuningVariableKv, "tank/parts/tuning/kV", Number, 3, 0.1, 100, "")                                        \
    X(LoadingVariableMinPf, "tank/parts/loading/minPf", Number, 25, 0, 10000, "")                              \
    X(LoadingVariableMaxPf, "tank/parts/loading/maxPf", Number, 1000, 0, 10000, "")                            \
    X(LoadingVariableKv, "tank/parts/loading/kV", Number, 1, 0.1, 100, "")                                      \
    X(Feed, "tank/parts/feed", Choice, 0, 0, 1, "shunt series")                                                  \
    X(ChokeUh, "tank/parts/chokeUh", Number, 0, 0, 100000, "")                                                   \
    X(ChokeQ, "tank/parts/chokeQ", Number, 100, 1, 10000, "")                                                    \
    X(ChokeResonance1MHz, "tank/parts/chokeResonance1MHz", Number, 0, 0, 1000, "")                              \
    X(ChokeResonance2MHz, "tank/parts/chokeResonance2MHz", Number, 0, 0, 1000, "")                              \
    X(ChokeResonance3MHz, "tank/parts/chokeResonance3MHz", Number, 0, 0, 1000, "")                              \
    X(ChokeResonance4MHz, "tank/parts/chokeResonance4MHz", Number, 0, 0, 1000, "")                              \
    X(SuppressorNh, "tank/parts/suppressorNh", Number, 0, 0, 100000, "")                                         \
    X(SuppressorOhm, "tank/parts/suppressorOhm", Number, 0, 0, 100000, "")                                       \
    X(SuppressorWatts, "tank/parts/suppressorWatts", Number, 10, 0.1, 1000, "")                                  \
    X(AnodeLeadNh, "tank/parts/anodeLeadNh", Number, 50, 0, 10000, "")                                           \
    X(BandIncluded, "bands/%1/included", Flag, kBandOwn, 0, 1, "")                                                     \
    X(BandMHz, "bands/%1/mhz", Number, kBandOwn, 0.005, 1300, "")                                                      \
    X(BandOutputQ, "bands/%1/outputQ", Number, kBandOwn, 1, 10000, "")                                             \
    X(ConductionAngle, "emission/conductionAngle", Number, 200, 90, 360, "")                                      \
    X(SupplyRectifier, "supply/rectifier", Choice, 0, 0, 1, "full half")                                          \
    X(SupplyValue, "supply/%1", Number, kBandOwn, -1e12, 1e12, "")

#define ANODYNE_SETTING_NAME(name, key, kind, fallback, least, most, names) name,
enum class Key { ANODYNE_SETTINGS(ANODYNE_SETTING_NAME) };
#undef ANODYNE_SETTING_NAME

struct Rule {
    Key id;
    const char* key;
    Kind kind;
    double fallback;
    double least;
    double most;
    const char* names;

    bool perBand() const;
    // The stored name of choice `index`; empty beyond the names.
    QString name(int index) const;
};

// Every row of the schema, in the order of Key.
std::span<const Rule> schema();
const Rule& rule(Key key);
// The key as stored: %1 replaced by the band.
QString storedKey(Key key, const QString& band = {});

// Reading: the stored value held to its rule; the default where none is stored or
// it cannot be read. A band's key gives `bandDefault` where it has none of its own.
double number(Key key, const QString& band = {}, double bandDefault = 0);
// A band's own number, or none where none is stored or it cannot be read (the
// band's output Q: none is the main window's Qol).
std::optional<double> optionalNumber(Key key, const QString& band);
bool flag(Key key, const QString& band = {}, bool bandDefault = false);
int choice(Key key);
QString path(Key key);
QStringList paths(Key key);

// Writing: the value held to its rule, then written through at once.
void setNumber(Key key, double value, const QString& band = {});
void setFlag(Key key, bool value, const QString& band = {});
void setChoice(Key key, int index);
void setPath(Key key, const QString& value);
void setPaths(Key key, const QStringList& value);
void remove(Key key, const QString& band = {});
// Forgets every remembered value.
void clearAll();

// A stored value that did not keep to its rule: its key, the text stored, and the
// value it became (none: the default, the key removed).
struct Correction {
    QString key;
    QString stored;
    std::optional<double> became;
};
// Holds every stored value to its rule and writes the corrected ones back; says
// which. Band keys are checked for every band stored.
std::vector<Correction> correctStored();

// Called once, the first time the settings file cannot be written, with its name;
// the values are then kept for this run only. Installing a handler re-arms it.
void setWriteFailureHandler(std::function<void(const QString& file)> handler);
// The settings file's name.
QString fileName();

} // namespace anodyne::settings
