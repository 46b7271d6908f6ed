#include "clisupply.h"

#include "report/texts_supply.h"
#include "report/supplyreport.h"

#include "supply/supply.h"

namespace anodyne::cli {

SupplyOutput supplyOutput(const DesignState& state)
{
    SupplyOutput out;
    const supply::SupplyFigures f = supply::supplyFigures(supply::SupplyEntries{}, ui::supplyLoadOf(state));
    if (!f.ok()) {
        out.fault = ui::text(ui::SupplyText::NoFigures).arg(ui::supplyFaultWording(f.fault));
        return out;
    }
    out.csv = ui::supplyCsv(f);
    out.warnings = ui::supplyWarnings(f, '.');
    return out;
}

} // namespace anodyne::cli
