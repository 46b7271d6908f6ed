#include "driver.h"

#include "evaluation.h"
#include "numericfield.h"
#include "pass.h"

#include <string>

namespace anodyne {

NetworkMethod checkedMethod(const DesignForm& f, const char* prefix)
{
    const std::string p(prefix);
    if (f.isChecked(p + "ARRLButton"))
        return NetworkMethod::Standard;
    if (f.isChecked(p + "UA3DAButton"))
        return NetworkMethod::UA3DA;
    if (f.isChecked(p + "IMPButton"))
        return NetworkMethod::ImpedanceTransformer;
    if (f.isChecked(p + "W5FDButton"))
        return NetworkMethod::W5FD;
    return NetworkMethod::Zorvex;
}

DesignEntries entriesOf(const DesignForm& f)
{
    DesignEntries e;
    e.Ua = f.value("UaSpinEdit");
    e.Ia = f.value("IaSpinEdit");
    e.S = f.value("SSpinEdit");
    e.Cin = f.value("CinSpinEdit");
    e.Cip = f.value("CipSpinEdit");
    e.Cot = f.value("CotSpinEdit");
    e.Cop = f.value("CopSpinEdit");
    e.Eff = f.value("EffSpinEdit");
    e.Fr = f.value("FrSpinEdit");
    e.Tq = f.value("TqSpinEdit");
    e.Rin = f.value("RinSpinEdit");
    e.Qio = f.value("QioSpinEdit");
    e.Qil = f.value("QilSpinEdit");
    e.Qoo = f.value("QooSpinEdit");
    e.Qol = f.value("QolSpinEdit");
    e.ra = f.text("RaEdit");
    e.rex = f.text("RexEdit");
    e.tube = f.isChecked("TRIButton") ? TubeKind::Triode
             : f.isChecked("TETButton") ? TubeKind::Tetrode
                                        : TubeKind::Unset;
    e.inputMethod = checkedMethod(f, "In");
    e.outputMethod = checkedMethod(f, "Ou");
    e.calculateRin = f.isChecked("RinCheckBox");
    e.checkInputQ = f.isChecked("QiCheckBox");
    e.checkOutputQ = f.isChecked("QoCheckBox");
    e.separator = f.decimalSeparator();
    return e;
}

std::string impedanceText(float R, float X, const DesignForm& f)
{
    if (Ext(X) > 0.0)
        return f.fixed(R, 2) + " - j" + f.fixed(absX(X).value(), 1) + " Ohm";
    if (Ext(X) < 0.0)
        return f.fixed(R, 2) + " + j" + f.fixed(absX(X).value(), 1) + " Ohm";
    return {};
}

namespace {

void showMatch(float R, float X, float Swr, const char* impedanceLabel, const char* swrLabel, DesignForm& f)
{
    const std::string z = impedanceText(R, X, f);
    if (!z.empty())
        f.setText(impedanceLabel, z);
    f.setText(swrLabel, "SWR " + f.fixed(Swr, 2));
}

} // namespace

void evaluateInputNetwork(DesignState& s, DesignForm& f)
{
    evaluatePiNetwork(Ext(s.Rin), s.XCi2, s.XLi, s.XCi1, Ext(s.Rex), inputTargets(s), f);
    showMatch(s.InR, s.InX, s.InSwr, "INComLabel", "INSWRLabel", f);
}

void evaluateOutputNetwork(DesignState& s, DesignForm& f)
{
    evaluatePiNetwork(Ext(s.Ra), s.XCo2, s.XLo, s.XCo1, Ext(s.Re), outputTargets(s), f);
    showMatch(s.OutR, s.OutX, s.OutSwr, "OUComLabel", "OUSWRLabel", f);
}

void showResult(const DesignResult& r, DesignForm& f)
{
    const DesignState& s = r.state;
    std::size_t notice = 0;
    for (const Shown step : r.shown) {
        switch (step) {
        case Shown::Ua: f.setText("UaLabel", f.general(s.Ua) + "V"); break;
        case Shown::Ra: f.setText("RaLabel", integerText(s.Ra) + " Ohm"); break;
        case Shown::Ia: f.setText("IaLabel", f.fixed(s.Ia, 2) + "A"); break;
        case Shown::Pao: f.setText("PaoLabel", f.fixed(s.Pao, 1) + "W"); break;
        case Shown::Re: f.setText("ReLabel", f.general(ceilX(s.Re).value()) + " Ohm"); break;
        case Shown::EffField: f.setValue("EffSpinEdit", r.effField); break;
        case Shown::Prf: f.setText("PrfLabel", f.fixed(s.Prf, 1) + "W"); break;
        case Shown::Pad: f.setText("PadLabel", f.fixed(s.Pad, 1) + "W"); break;
        case Shown::Uou: f.setText("UouLabel", f.fixed(s.Uou, 1) + "V"); break;
        case Shown::Ct: f.setText("CtLabel", f.fixed(s.Ct, 1) + "pF"); break;
        case Shown::S: f.setText("SLabel", f.fixed(s.Stot, 1) + "ma/V"); break;
        case Shown::Rex: f.setText("RexLabel", integerText(s.Rex) + " Ohm"); break;
        case Shown::Kief: f.setText("KiefEdit", f.fixed(s.Kief, 3)); break;
        case Shown::Ci: f.setText("CiLabel", f.fixed(s.Ci, 1)); break;
        case Shown::RinLocked: f.setEnabled("RinSpinEdit", false); break;
        case Shown::RinSeries:
            f.setVisible("Label22", true);
            f.setText("Label22", f.fixed(r.rinSeriesR, 1) + "-j" + f.fixed(r.rinSeriesX, 1));
            break;
        case Shown::RinCalc: f.setText("RinLabel", f.general(ceilX(s.Rin).value())); break;
        case Shown::RinField: f.setValue("RinSpinEdit", r.rinField); break;
        case Shown::RinManual:
            if (!f.isEnabled("RinSpinEdit"))
                f.setEnabled("RinSpinEdit", true);
            f.setText("RinLabel", f.general(r.manualRin));
            f.setVisible("Label22", false);
            break;
        case Shown::Pi: f.setText("PiLabel", f.general(ceilX(s.Pi).value()) + "W"); break;
        case Shown::Ui: f.setText("UiLabel", f.fixed(s.Ui, 1) + "V"); break;
        case Shown::Uin: f.setText("UinLabel", f.fixed(s.Uin, 1) + "V"); break;
        case Shown::Iin: f.setText("IinLabel", f.fixed(s.Iin, 1) + "A"); break;
        case Shown::Ci1: f.setText("Ci1Label", f.fixed(s.Ci1, 1) + "pF"); break;
        case Shown::Ci2: f.setText("Ci2Label", f.fixed(s.Ci2, 1)); break;
        case Shown::Li: f.setText("LiLabel", f.fixed(s.Li, 2) + "uHn"); break;
        case Shown::QilField: f.setText("QilSpinEdit", f.fixed(s.Qil, 1)); break;
        case Shown::InMatch: showMatch(s.InR, s.InX, s.InSwr, "INComLabel", "INSWRLabel", f); break;
        case Shown::Koef: f.setText("KoefEdit", f.fixed(s.Koef, 3)); break;
        case Shown::Co1: f.setText("Co1Label", f.fixed(s.Co1, 1) + "pF"); break;
        case Shown::Co2: f.setText("Co2Label", f.fixed(s.Co2, 1) + "pF"); break;
        case Shown::Lo: f.setText("LoLabel", f.fixed(s.Lo, 2) + "uHn"); break;
        case Shown::QolField: f.setText("QolSpinEdit", f.fixed(s.Qol, 1)); break;
        case Shown::OutMatch: showMatch(s.OutR, s.OutX, s.OutSwr, "OUComLabel", "OUSWRLabel", f); break;
        case Shown::QilChecked:
            f.setValue("QilSpinEdit", r.checkedQ);
            f.setFocus("QilSpinEdit");
            break;
        case Shown::QolChecked:
            f.setValue("QolSpinEdit", r.checkedQ);
            f.setFocus("QolSpinEdit");
            break;
        case Shown::InBand:
            f.setText("ILFSpinEdit", f.fixed(s.InSweepLo, 2));
            f.setText("IHFSpinEdit", f.fixed(s.InSweepHi, 2));
            break;
        case Shown::OutBand:
            f.setText("OLFSpinEdit", f.fixed(s.OutSweepLo, 2));
            f.setText("OHFSpinEdit", f.fixed(s.OutSweepHi, 2));
            break;
        case Shown::MathNotice:
            (void)r.notices.at(notice++);
            f.showMathError("sqrt: DOMAIN error");
            break;
        }
    }
    const bool input = r.side == Side::Input;
    const char* caption = input ? "Unrealized Input Network!" : "Unrealized Output Network!";
    const char* field = input ? "QilSpinEdit" : "QolSpinEdit";
    switch (r.end) {
    case PassEnd::QStep:
        f.informationBox("Q-factor set now to " + f.general(r.raisedQ), caption);
        f.setText(field, f.fixed(input ? s.Qil : s.Qol, 1));
        f.setFocus(field);
        break;
    case PassEnd::Impossible:
        f.informationBox(input ? "Sorry, impossible for given Rex/Rin. Stray circuit capacitance is too high."
                               : "Sorry, impossible for given Re/Ra. Stray circuit capacitance is too high.",
                         caption);
        break;
    case PassEnd::Fault:
        switch (r.fault) {
        case FaultKind::DivisionByZero: raise(ErrorKind::DivisionByZero);
        case FaultKind::Overflow: raise(ErrorKind::Overflow);
        case FaultKind::NotANumber: raise(ErrorKind::NotANumber, r.faultText);
        default: raise(ErrorKind::InvalidOperation);
        }
    default:
        break;
    }
}

bool runDesignPass(DesignState& s, DesignForm& f)
{
    const DesignResult r = runDesign(entriesOf(f), s);
    s = r.state;
    showResult(r, f);
    return r.complete();
}

} // namespace anodyne
