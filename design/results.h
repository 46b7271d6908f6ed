// What a design pass returns: every stored quantity, how the pass ended and how
// far it got. Nothing here names a control or holds a text the user reads; the
// window's presenter turns a result into labels, boxes and focus.
#pragma once

#include "designstate.h"

#include <string>
#include <vector>

namespace anodyne {

enum class Side { Input, Output };

enum class PassEnd {
    Complete,   // every stage ran; the sweep bands were proposed
    CheckedQ,   // a "Check Q" box closed the pass with the loaded Q of `side` recomputed
    QStep,      // the network of `side` could not be built: its loaded Q was raised one step
    Impossible, // the network of `side` cannot be built at all (stray capacitance too high)
    Fault,      // an arithmetic fault or an impedance text that is not a number
};

enum class FaultKind { None, DivisionByZero, InvalidOperation, Overflow, NotANumber };

// The stages in the order a pass runs them.
enum class Stage { OperatingPoint, InputNetwork, InputMatch, OutputNetwork, OutputMatch, Closing };

struct DesignResult {
    DesignState state; // after the pass; after a fault, as far as it got
    PassEnd end = PassEnd::Fault;
    Side side = Side::Input;      // CheckedQ, QStep, Impossible
    long double raisedQ = 0;      // QStep: the raised Q at full precision, as the box states it
    long double fieldQ = 0;       // CheckedQ, QStep: the loaded Q its field holds afterwards, read back
    FaultKind fault = FaultKind::None;
    std::string faultText;        // NotANumber: the text that is not a number
    int stagesCompleted = 0;      // how many Stage values, from the first, ran to their end

    bool complete() const { return end == PassEnd::Complete; }
};

} // namespace anodyne
