#include "calc/flexure.h"

#include "calc/arith.h"
#include "calc/number_text.h"

namespace karvelo {
namespace {

// Acf by the case that governs; sets ecf. Returns the case.
FlexurePath SolveCase(TBaseRec& B, Num h0, Num x) {
    const Num M = B.M, fy = B.fy, As = B.As, fy1 = B.fy1, As1 = B.As1, as1 = B.as1;
    const Num h = B.h, b = B.b, fc = B.fc, Ecf = B.Ecf, xicfb = B.xicfb, ecu = B.ecu, ei = B.ei;

    const double twoAs1 = Value("x", 2 * as1);
    const double xicfbH = Value("x", xicfb * h);
    if (x.v < twoAs1) {
        // Moments about the compression bars.
        B.ecf = B.ecfAllow;
        const Num ecf = B.ecf;
        Store(B.Acf, "Acf", (M * 1e6 - fy * As * (h0 - as1)) / (1e5 * Ecf * ecf * (h - as1)));
        return FlexurePath::Case1;
    }
    if (x.v < xicfbH) {
        // The fibre reaches its allowable strain first; depth taken as ξcfb·h,
        // moments about the centre of the compression block.
        B.ecf = B.ecfAllow;
        const Num ecf = B.ecf;
        Store(B.Acf, "Acf",
              (M * 1e6 - fy * As * (h0 - 0.5 * xicfb * h)) / (1e5 * Ecf * ecf * h * (1 - 0.5 * xicfb)));
        return FlexurePath::Case2;
    }
    // The concrete reaches its ultimate strain first: strain compatibility less
    // the initial strain, then equilibrium of forces.
    Store(B.ecf, "εcf", 0.8 * ecu * h / x - ecu - ei);
    const Num ecf = B.ecf;
    Store(B.Acf, "Acf", (fc * b * x - fy * As + fy1 * As1) / (1e5 * Ecf * ecf));
    return FlexurePath::Case3;
}

}  // namespace

FlexureResult SolveFlexure(TBaseRec& Base, double h0value, const FlexureOptions& options, FlexureResult* out) {
    FlexureResult local;
    FlexureResult& r = out ? *out : local;
    r = FlexureResult{};
    TBaseRec& B = Base;
    const Num h0 = h0value;
    const Num M = B.M, fy = B.fy, As = B.As, fy1 = B.fy1, As1 = B.As1, as1 = B.as1, as = B.as;
    const Num h = B.h, b = B.b, fc = B.fc, xib = B.xib;

    // Moment about the fibre level that the compression zone must supply.
    const Num Mcf = Value("Mcf", M * 1e6 - fy1 * As1 * (h - as1) + fy * As * as);
    r.Mcf = Mcf.v;
    if (Mcf.v < 0) {
        B.Acf = 0;
        r.path = FlexurePath::NoFibreNeeded;
    } else {
        const Num D = Value("D", h * h - 2 * Mcf / fc / b);
        r.D = D.v;
        if (D.v < 0) {
            B.Acf = -1;
            r.path = FlexurePath::NegativeDiscriminant;
        } else {
            // The smaller root of fc·b·x·(h − x/2) = Mcf.
            const Num x = Value("x", h - Sqrt(D));
            r.x = x.v;
            const Num xLimit = Value("xLimit", options.CheckBox1 ? 0.8 * xib * h0 : xib * h0);
            r.xLimit = xLimit.v;
            if (x.v > xLimit.v) {
                B.Acf = -1;
                r.path = FlexurePath::DepthAboveLimit;
            } else {
                r.path = SolveCase(B, h0, x);
                Store(B.sigmacf, "σcf", Num(B.ecf) * 1e5 * Num(B.Ecf));
            }
        }
    }

    if (options.CheckBox3) {
        // Total bar area that keeps the bar stress at fyk under Ms, and the
        // shortfall as fibre area by the ratio of the moduli and the depths.
        const Num Ms = B.Ms, fyk = B.fyk, eta = B.eta, Es = B.Es, Ecf = B.Ecf;
        Num AcfSteel = Value("AcfSteel", Ms * 1e6 / (fyk * eta * h0));
        AcfSteel = Value("AcfSteel", (AcfSteel - As) * Es * h0 / (Ecf * h));
        r.AcfSteel = AcfSteel.v;
        if (B.Acf >= 0 && B.Acf < AcfSteel.v) B.Acf = AcfSteel.v;
    }

    if (B.Acf < 0) {
        r.ResultText = kSectionInsufficient;
    } else {
        const Num Acf = B.Acf, ncf = B.ncf, tcf = B.tcf;
        Store(B.bcf, "bcf", Acf / (ncf * tcf));
        r.ResultText = "bcf=" + FormatInteger(B.bcf, "bcf") + "mm";
    }

    if (options.CheckBox2) {
        // Capacity of the unstrengthened section; the strengthening may raise
        // it by 40 % at most. Writes nothing but the result text.
        const Num fcm = B.fcm;
        Num x0 = Value("x0", (fy * As - fy1 * As1) / (fcm * b));
        const double twoAs1 = Value("x0", 2 * as1);
        if (x0.v < twoAs1) x0 = twoAs1;
        r.x0 = x0.v;
        if (x0.v > Value("x0", xib * h0)) {
            r.ResultText = kSectionInsufficient;
        } else {
            const Num Mu0 = Value("Mu0", fcm * b * x0 * (h0 - 0.5 * x0) + fy1 * As1 * (h0 - as1));
            r.Mu0 = Mu0.v;
            if (Value("Mu0", 1.4e-6 * Mu0) < M.v) r.ResultText = kSectionInsufficient;
        }
    }
    return r;
}

}  // namespace karvelo
