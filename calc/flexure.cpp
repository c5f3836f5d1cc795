#include "calc/flexure.h"

#include "calc/arith.h"
#include "calc/number_text.h"

namespace karvelo {
namespace F = formula;
namespace Dn = decision;
namespace {

// Acf by the case that governs; sets ecf. Returns the case.
FlexurePath SolveCase(TBaseRec& B, Tracer& t, Num h0, Num x) {
    const Num M = B.M, fy = B.fy, As = B.As, fy1 = B.fy1, As1 = B.As1, as1 = B.as1;
    const Num h = B.h, b = B.b, fc = B.fc, Ecf = B.Ecf, xicfb = B.xicfb, ecu = B.ecu, ei = B.ei;

    const double twoAs1 = t.Value(F::twoAs1, 2 * as1);
    const double xicfbH = t.Value(F::xicfbH, xicfb * h);
    if (t.Decide(Dn::xBelowTwoAs1, x.v, twoAs1)) {
        // Moments about the compression bars.
        t.Store(B.ecf, F::ecfCase12, B.ecfAllow);
        const Num ecf = B.ecf;
        t.Store(B.Acf, F::AcfCase1, (M * 1e6 - fy * As * (h0 - as1)) / (1e5 * Ecf * ecf * (h - as1)));
        return FlexurePath::Case1;
    }
    if (t.Decide(Dn::xBelowXicfbH, x.v, xicfbH)) {
        // The fibre reaches its allowable strain first; depth taken as ξcfb·h,
        // moments about the centre of the compression block.
        t.Store(B.ecf, F::ecfCase12, B.ecfAllow);
        const Num ecf = B.ecf;
        t.Store(B.Acf, F::AcfCase2,
                (M * 1e6 - fy * As * (h0 - 0.5 * xicfb * h)) / (1e5 * Ecf * ecf * h * (1 - 0.5 * xicfb)));
        return FlexurePath::Case2;
    }
    // The concrete reaches its ultimate strain first: strain compatibility less
    // the initial strain, then equilibrium of forces.
    t.Store(B.ecf, F::ecfCase3, 0.8 * ecu * h / x - ecu - ei);
    const Num ecf = B.ecf;
    t.Store(B.Acf, F::AcfCase3, (fc * b * x - fy * As + fy1 * As1) / (1e5 * Ecf * ecf));
    return FlexurePath::Case3;
}

}  // namespace

FlexureResult SolveFlexure(TBaseRec& Base, double h0value, const FlexureOptions& options, FlexureResult* out,
                           Trace* trace) {
    FlexureResult local;
    FlexureResult& r = out ? *out : local;
    r = FlexureResult{};
    TBaseRec& B = Base;
    Tracer t(trace, B);
    const Num h0 = h0value;
    const Num M = B.M, fy = B.fy, As = B.As, fy1 = B.fy1, As1 = B.As1, as1 = B.as1, as = B.as;
    const Num h = B.h, b = B.b, fc = B.fc, xib = B.xib;

    // Moment about the fibre level that the compression zone must supply.
    const Num Mcf = r.Mcf = t.Value(F::Mcf, M * 1e6 - fy1 * As1 * (h - as1) + fy * As * as);
    if (t.Decide(Dn::McfNegative, Mcf.v, Dn::McfNegative.Bound())) {
        t.Store(B.Acf, F::AcfNone, 0);
        r.path = FlexurePath::NoFibreNeeded;
    } else {
        const Num D = r.D = t.Value(F::D, h * h - 2 * Mcf / fc / b);
        if (t.Decide(Dn::DNegative, D.v, Dn::DNegative.Bound())) {
            t.Store(B.Acf, F::AcfInsufficient, -1);
            r.path = FlexurePath::NegativeDiscriminant;
        } else {
            // The smaller root of fc·b·x·(h − x/2) = Mcf.
            const Num x = r.x = t.Value(F::x, h - Sqrt(D));
            const Num xLimit = r.xLimit =
                options.depthLimit08 ? t.Value(F::xLimit08, 0.8 * xib * h0) : t.Value(F::xLimit, xib * h0);
            if (t.Decide(Dn::xAboveLimit, x.v, xLimit.v)) {
                t.Store(B.Acf, F::AcfInsufficient, -1);
                r.path = FlexurePath::DepthAboveLimit;
            } else {
                r.path = SolveCase(B, t, h0, x);
                t.Store(B.sigmacf, F::sigmacf, Num(B.ecf) * 1e5 * Num(B.Ecf));
            }
        }
    }

    if (options.barStressLimit) {
        // Total bar area that keeps the bar stress at fyk under Ms, and the
        // shortfall as fibre area by the ratio of the moduli and the depths.
        const Num Ms = B.Ms, fyk = B.fyk, eta = B.eta, Es = B.Es, Ecf = B.Ecf;
        const Num AcfSteel = r.AcfSteel = t.Value(F::AcfSteel, (Ms * 1e6 / (fyk * eta * h0) - As) * Es * h0 / (Ecf * h));
        if (B.Acf >= 0 && t.Decide(Dn::AcfBelowSteel, B.Acf, AcfSteel.v)) t.Store(B.Acf, F::AcfRaised, AcfSteel);
    }

    if (t.Decide(Dn::AcfNegative, B.Acf, Dn::AcfNegative.Bound())) {
        r.ResultText = kSectionInsufficient;
    } else {
        const Num Acf = B.Acf, ncf = B.ncf, tcf = B.tcf;
        t.Store(B.bcf, F::bcf, Acf / (ncf * tcf));
        r.ResultText = "bcf=" + FormatInteger(B.bcf, "bcf") + "mm";
    }

    if (options.capacityLimit) {
        // Capacity of the unstrengthened section; the strengthening may raise
        // it by the capacity limit at most (calc/capacity_limit.h). Writes
        // nothing but the result text.
        const Num fcm = B.fcm;
        Num x0 = t.Value(F::x0, (fy * As - fy1 * As1) / (fcm * b));
        const double twoAs1 = t.Value(F::x0TwoAs1, 2 * as1);
        if (t.Decide(Dn::x0BelowTwoAs1, x0.v, twoAs1)) x0 = t.Value(F::x0Raised, twoAs1);
        r.x0 = x0.v;
        const double x0Limit = t.Value(F::x0Limit, xib * h0);
        if (t.Decide(Dn::x0AboveLimit, x0.v, x0Limit)) {
            r.ResultText = kSectionInsufficient;
        } else {
            const Num Mu0 = r.Mu0 = t.Value(F::Mu0, fcm * b * x0 * (h0 - 0.5 * x0) + fy1 * As1 * (h0 - as1));
            const double Mu0Max = t.Value(F::Mu0Raised, kMu0Factor * 1e-6 * Mu0);
            if (t.Decide(Dn::MAboveMu0Max, M.v, Mu0Max)) r.ResultText = kSectionInsufficient;
        }
    }
    return r;
}

}  // namespace karvelo
