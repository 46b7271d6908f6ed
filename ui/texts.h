// Every text of the design's results that the user reads, once, ready for
// translation (context "Texts").
#pragma once

#include "design/apperror.h"

#include <QString>

namespace anodyne::ui {

enum class Text {
    Volt,             // "V" after a voltage
    Ampere,           // "A"
    Watt,             // "W"
    Ohm,              // " Ohm" after a resistance
    Picofarad,        // "pF"
    MilliampPerVolt,  // "ma/V"
    Microhenry,       // "uHn"
    SeriesEquivalent, // "%1-j%2": the cathode input as series R and X
    PortInductive,    // "%1 - j%2 Ohm": the conjugate that matches an inductive port
    PortCapacitive,   // "%1 + j%2 Ohm"
    Swr,              // "SWR %1"
    QStep,            // "Q-factor set now to %1"
    UnrealizedInput,  // box captions
    UnrealizedOutput,
    ImpossibleInput,  // the network cannot be built at all
    ImpossibleOutput,
    SqrtDomain,       // the math library's notice
};

QString text(Text which);

// The error box's wording of an error kind with its detail.
QString errorWording(ErrorKind kind, const QString& detail = {});

} // namespace anodyne::ui
