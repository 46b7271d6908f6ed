// The command line's coil calculator, --coil: its own options, read here, and one
// coil printed as "Name,Value,Unit" CSV rows.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace anodyne::cli {

// Whether the arguments ask for the coil calculator.
bool asksForCoil(const std::vector<std::string>& arguments);

struct CoilRun {
    int code = 0;
    QString out;   // the CSV, on standard output
    QString error; // one line on standard error: bad usage (code 2)
    QString note;  // one line on standard error beside the CSV
};

CoilRun runCoil(const std::vector<std::string>& arguments);

// The help's lines of the coil calculator's options, "  --option   text" each.
QString coilHelpLines();

} // namespace anodyne::cli
