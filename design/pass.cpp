#include "pass.h"

#include "apperror.h"
#include "bandproposal.h"
#include "evaluation.h"
#include "inputnetwork.h"
#include "operatingpoint.h"
#include "outputnetwork.h"
#include "passcontext.h"

namespace anodyne {
namespace {

// The match label names the conjugate of the port's reactance, so its sign is
// asked for: a NaN reactance cannot be compared, and that ends the pass here.
void signOfPort(float X) { (void)(Ext(X) > 0.0); }

// How a network stage that did not build its network ends the pass.
PassEnd endOf(Built built) { return built == Built::QStep ? PassEnd::QStep : PassEnd::Impossible; }

PassEnd run(PassContext& c)
{
    DesignState& s = c.s;
    int& stages = c.r.stagesCompleted;

    computeOperatingPoint(c);
    ++stages;
    if (const Built b = designInputNetwork(c); b != Built::Yes)
        return endOf(b);
    ++stages;
    evaluatePiNetwork(Ext(s.Rin), s.XCi2, s.XLi, s.XCi1, Ext(s.Rex), inputTargets(s), c);
    signOfPort(s.InX);
    c.show(Shown::InMatch);
    ++stages;
    if (const Built b = designOutputNetwork(c); b != Built::Yes)
        return endOf(b);
    ++stages;
    evaluatePiNetwork(Ext(s.Ra), s.XCo2, s.XLo, s.XCo1, Ext(s.Re), outputTargets(s), c);
    signOfPort(s.OutX);
    c.show(Shown::OutMatch);
    ++stages;

    // The output's "Check Q" wins over the input's; either one ends the pass
    // without a new sweep band.
    PassEnd end = PassEnd::Complete;
    if (c.e.checkOutputQ) {
        checkOutputQ(c);
        end = PassEnd::CheckedQ;
    } else if (c.e.checkInputQ) {
        checkInputQ(c);
        end = PassEnd::CheckedQ;
    } else {
        proposeSweepBand(Side::Input, s);
        c.show(Shown::InBand);
        proposeSweepBand(Side::Output, s);
        c.show(Shown::OutBand);
    }
    ++stages;
    return end;
}

} // namespace

DesignResult runDesign(const DesignEntries& entries, const DesignState& before)
{
    DesignResult r;
    r.state = before;
    // Every step once, and room for notices: one allocation per pass.
    r.shown.reserve(static_cast<std::size_t>(Shown::MathNotice) + 8);
    PassContext c(entries, r);
    try {
        r.end = run(c);
    } catch (const AppError& e) {
        r.end = PassEnd::Fault;
        r.fault = faultOf(e.kind());
        if (r.fault == FaultKind::NotANumber)
            r.faultText = e.detail();
    }
    return r;
}

} // namespace anodyne
