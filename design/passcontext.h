// What the stages of one design pass share: the entries they read, the state they
// store into and the record of how far they got. Internal to design/.
#pragma once

#include "entries.h"
#include "extended.h"
#include "numericfield.h"
#include "numtext.h"
#include "results.h"

namespace anodyne {

struct PassContext final : MathErrorDisplay {
    PassContext(const DesignEntries& entries, DesignResult& result)
        : e(entries), r(result), s(result.state), qolField(entries.Qol)
    {
    }

    const DesignEntries& e;
    DesignResult& r;
    DesignState& s;
    // The loaded Q of the output network as its field holds it now: the Impedance
    // Transformer rewrites the field, and the output's "Check Q" reads it afterwards.
    long double qolField;

    void show(Shown what) { r.shown.push_back(what); }

    // A field's own rules: the text setting `value` leaves in the field, read back.
    long double throughField(Field field, long double value) const
    {
        return fieldRoundTrip(fieldSpec(field), value, e.separator);
    }
    // A loaded Q written into its field with one decimal, as it stands (not limited), read back.
    long double oneDecimalThroughField(Field field, float q) const
    {
        return decimalsRoundTrip(fieldSpec(field), q, 1, e.separator);
    }

    void notice(MathNotice n) override
    {
        r.notices.push_back(n);
        show(Shown::MathNotice);
    }
};

} // namespace anodyne
