#include "qstep.h"

namespace anodyne {

Built raiseLoadedQ(PassContext& c, Side side)
{
    const bool input = side == Side::Input;
    float& q = input ? c.s.Qil : c.s.Qol;
    const Ext raised = Ext(q) + (input ? kInputQStep : kOutputQStep);
    c.r.raisedQ = raised.value();
    q = toFloat(raised);
    c.r.fieldQ = c.oneDecimalThroughField(input ? Field::Qil : Field::Qol, q);
    c.r.side = side;
    return Built::QStep;
}

} // namespace anodyne
