// The band plan kept beside an .amp file as NAME.amp.plan: the output tank (Pi or
// Pi-L and its Rm), each band's check and own output Q, and the tank builder's
// entries with the parts around the tank. A small JSON object with a "format"
// version; the .amp file itself is not touched, so a reader that knows only the
// .amp file is unaffected.
//
// Reading is strict about what it takes and lenient about what it does not know:
// an unknown key is passed over and a missing one keeps its default (a plan from
// an older program), but a value of the wrong type, one that is not finite or one
// outside its range refuses the whole plan with a reason that names the key;
// nothing is clamped. The keys and their ranges are one table in bandplanfile.cpp.
#pragma once

#include "analysis/bandrunner.h"
#include "analysis/pil.h"
#include "tank/tank.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace anodyne {

inline constexpr int kBandPlanFormat = 1;
inline constexpr qsizetype kBandPlanMaxBytes = 1024 * 1024;

// One band of the band table, by its name ("1.8", "14").
struct BandPlanBand {
    std::string name;
    bool checked = true;
    double outputQ = 0; // the band's own output loaded Q; 0: automatic (the main window's Qol)
    bool operator==(const BandPlanBand&) const = default;
};

struct BandPlanFile {
    analysis::OutputTopology topology = analysis::OutputTopology::Pi;
    analysis::ImageChoice image = analysis::ImageChoice::Default; // how a Pi-L's Rm is chosen
    double imageOhms = static_cast<double>(analysis::kDefaultImageOhms); // Rm when chosen by hand
    std::vector<BandPlanBand> bands;
    tank::TankOptions tank; // coils, load SWR, limits, and the parts (variables, feed, choke, suppressor)
};

bool operator==(const BandPlanFile& a, const BandPlanFile& b);

// The plan as the file's bytes (UTF-8 JSON, indented).
QByteArray writeBandPlan(const BandPlanFile& plan);

// The plan in `bytes`, or none with the reason in `why` (when given).
std::optional<BandPlanFile> readBandPlan(const QByteArray& bytes, QString* why);

// Why the plan cannot be kept as it stands (a figure out of its range, a band
// named twice), naming the key; empty when it can.
QString bandPlanFault(const BandPlanFile& plan);

// NAME.amp -> NAME.amp.plan
QString bandPlanPathFor(const QString& ampPath);

// The plan file beside an .amp file, as File > Open and the command line find it.
struct BandPlanRead {
    enum class State {
        Absent,  // no plan file: the entries of the last run stay
        Read,    // plan holds it
        Refused, // there is one, but it cannot be taken; why says what is wrong with it
    };
    State state = State::Absent;
    BandPlanFile plan;
    QString why;
};

BandPlanRead readBandPlanFile(const QString& planPath);

// Writes the plan through the program's safe write (writeWholeFile): the old file
// stays whole on any failure. Raises AppError CannotCreate with the path, and as the
// reason the system's words, or the plan's fault when it would not be read back.
void writeBandPlanFile(const QString& planPath, const BandPlanFile& plan);

// The band table's choices with the plan's checks and Qs laid over them, matched
// by band name; a band the plan does not name keeps its choice, and a band the
// plan names that the table does not hold is passed over.
void applyBandPlan(const BandPlanFile& plan, std::vector<analysis::BandChoice>& choices);

// The plan of the band table's choices, the output tank and the tank builder's options.
// The other way, the tank builder's options are the plan's `tank` whole, the parts
// among them, and the output tank is `topology` with {`image`, `imageOhms`}.
BandPlanFile captureBandPlan(const std::vector<analysis::BandChoice>& choices, const analysis::ImageResistance& image,
                             analysis::OutputTopology topology, const tank::TankOptions& tank);

} // namespace anodyne
