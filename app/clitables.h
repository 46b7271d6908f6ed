// The command line's CSV tables: the band table with the Pi-L's parts and the
// refusal of unsound designs, and the tank builder's per-band table. CSV is read
// by programs: English titles and notes, "." as the decimal point, CR LF.
#pragma once

#include "analysis/bandrunner.h"
#include "tank/partsplan.h"
#include "tank/tank.h"
#include "ui/common/texts.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace anodyne::cli {

// Fields joined by commas, quoted where they hold a comma, a quote or a line end.
QString csvLine(const QStringList& fields);

// Why a band's row is no usable design (no design, an unsound one, or with the
// Pi-L chosen a Pi-L that cannot be built); empty when it is one.
QString bandFailure(const analysis::BandRow& row, analysis::OutputTopology topology,
                    ui::Wording wording = ui::Wording::Translated);

struct BandsTable {
    QString csv;
    int failed = 0;
};

// The band table as --bands prints it: the window's columns, with the Pi-L chosen
// C1 (the tuning capacitor), L1, C2 and L2 before the note; a row whose design is
// not sound shows no figures and says why.
// The emitted 2f and 3f take a tube pulse of `conductionDegrees`.
BandsTable bandsTable(const std::vector<analysis::BandRow>& rows, analysis::OutputTopology topology,
                      double conductionDegrees);

// The tank's per-band table as --tank prints it; L2 and its tap for a Pi-L; with the
// parts, each band's padders, blocking, choke and suppressor figures and their warnings.
QString tankTable(const tank::TankPlan& plan, bool piL, const tank::PartsPlan* parts = nullptr);

// Why a tank cannot be built, with the band or coil at fault.
QString tankFaultWording(const tank::TankPlan& plan, const std::vector<tank::TankBand>& bands);

} // namespace anodyne::cli
