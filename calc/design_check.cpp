#include "calc/design_check.h"

#include <optional>

#include "calc/arith.h"
#include "calc/review_checks.h"

namespace karvelo {
namespace F = formula;
namespace Dn = decision;

DesignCheck CheckDesign(const TBaseRec& B, double h0value, const GivenDesign& given, const FlexureOptions& options,
                        Trace* trace) {
    DesignCheck r;
    Tracer t(trace, B);
    const Num h0 = t.Value(F::h0, Num(B.h) - Num(B.as));
    (void)h0value;  // the same h − as; formed again so that the check's trace reads whole
    const Num M = B.M, fy = B.fy, As = B.As, fy1 = B.fy1, As1 = B.As1, as1 = B.as1, as = B.as;
    const Num h = B.h, b = B.b, fc = B.fc, Ecf = B.Ecf, tcf = B.tcf, ecu = B.ecu, ei = B.ei, ecfu = B.ecfu;

    // The given design.
    const Num ncf = t.Given(F::ncfg, given.ncf);
    const Num bcf = t.Given(F::bcfg, given.bcf);

    // The sheet and its own strain limits.
    const Num Acf = r.Acf = t.Value(F::Acfg, ncf * tcf * bcf);
    const Num Km = r.Km = t.Value(F::Kmg, 1 - ncf * 1e5 * Ecf * tcf / 420000);
    const Num ecfAllow = r.ecfAllow = t.Value(F::ecfAllowg, Min(Min(Km * ecfu, 2 * ecfu / 3), 0.01));
    const Num xicfb = r.xicfb = t.Value(F::xicfbg, 0.8 * ecu / (ecu + ecfAllow + ei));
    const double twoAs1 = t.Value(F::twoAs1g, 2 * as1);
    const double xicfbH = t.Value(F::xicfbHg, xicfb * h);

    // The depth at which the compression zone carries Mu about the sheet, as
    // the design finds x from M; nullopt where no depth does.
    auto depthOf = [&](Num Mu) -> std::optional<Num> {
        const Num D = t.Value(F::Dg, h * h - 2 * (Mu * 1e6 + fy * As * as - fy1 * As1 * (h - as1)) / fc / b);
        if (t.Decide(Dn::DgNegative, D.v, Dn::DgNegative.Bound())) return std::nullopt;
        return t.Value(F::xgOfMu, h - Sqrt(D));
    };
    // The moment carried at the depth x, about the sheet, as M.
    auto momentAt = [&](Num x) {
        return t.Value(F::MugOfX, (fc * b * x * (h - 0.5 * x) - fy * As * as + fy1 * As1 * (h - as1)) / 1e6);
    };

    Num x, ecf, Mu;
    // Case 3: the concrete at εcu; the depth from the equilibrium of forces.
    const Num T = t.Value(F::Tg, fy * As - fy1 * As1 - 1e5 * Ecf * Acf * (ecu + ei));
    x = t.Value(F::xgCase3, (T + Sqrt(T * T + 3.2 * fc * b * 1e5 * Ecf * Acf * ecu * h)) / (2 * fc * b));
    if (!t.Decide(Dn::xgBelowXicfbH, x.v, xicfbH) && !t.Decide(Dn::xgBelowTwoAs1, x.v, twoAs1)) {
        r.path = CheckCase::Case3;
        ecf = t.Value(F::ecfgCase3, 0.8 * ecu * h / x - ecu - ei);
        Mu = momentAt(x);
    } else {
        // The sheet at [εcf]: case 2 above 2as', case 1 below. A sheet whose
        // moment falls beyond its case's depths carries the moment of the
        // boundary depth.
        bool found = false;
        if (!t.Decide(Dn::noCase2, xicfbH, twoAs1)) {
            Mu = t.Value(F::MugCase2,
                         (1e5 * Ecf * ecfAllow * Acf * h * (1 - 0.5 * xicfb) + fy * As * (h0 - 0.5 * xicfb * h)) / 1e6);
            const std::optional<Num> xm = depthOf(Mu);
            if (!xm || !t.Decide(Dn::xgBelowXicfbH, xm->v, xicfbH)) {
                r.path = CheckCase::AtXicfbH;
                x = t.Value(F::xgAtXicfbH, xicfbH);
                Mu = momentAt(x);
                found = true;
            } else if (!t.Decide(Dn::xgBelowTwoAs1, xm->v, twoAs1)) {
                r.path = CheckCase::Case2;
                x = *xm;
                found = true;
            }
        }
        if (!found) {
            Mu = t.Value(F::MugCase1, (1e5 * Ecf * ecfAllow * Acf * (h - as1) + fy * As * (h0 - as1)) / 1e6);
            const std::optional<Num> xm = depthOf(Mu);
            if (!xm || !t.Decide(Dn::xgBelowTwoAs1, xm->v, twoAs1)) {
                r.path = CheckCase::AtTwoAs1;
                x = t.Value(F::xgAtTwoAs1, twoAs1);
                Mu = momentAt(x);
            } else {
                r.path = CheckCase::Case1;
                x = *xm;
            }
        }
        ecf = t.Value(F::ecfgAllow, ecfAllow);
    }
    r.x = x.v, r.ecf = ecf.v, r.Mu = Mu.v;
    const Num sigmacf = r.sigmacf = t.Value(F::sigmacfg, ecf * 1e5 * Ecf);
    r.MRatio = t.Value(F::MRatio, M / Mu);
    r.Ld = t.Value(F::Ldg, sigmacf * ncf * tcf / Num(B.taucf));

    // The strips of their own layers, at the ratio given; none where no layer is given.
    const Num hcf = B.hcf, V = B.V, Vbrc = B.Vbrc;
    Num Vbcf = 0;
    if (given.stripLayers > 0) {
        const Num nv = t.Given(F::nv, given.stripLayers);
        const Num wv = t.Given(F::wv, given.stripWidth);
        const Num sv = t.Given(F::sv, given.stripSpacing);
        const Num phi = t.Given(F::phig, given.phi);
        const Num ecfv = B.ecfv;
        const Num Vbcf1 = r.Vbcf1 = t.Value(F::Vbcf1g, 0.001 * phi * 2 * nv * tcf * ecfv * 1e5 * Ecf * hcf);
        r.Wscf = t.Value(F::Wscfg, wv / sv);
        Vbcf = r.Vbcf = t.Value(F::Vbcfg, Vbcf1 * Num(r.Wscf));
        r.VRatio = t.Value(F::VRatio, V / (Vbrc + Vbcf));
    } else {
        r.VRatio = t.Value(F::VRatioNoStrips, V / Vbrc);
    }

    // The checks; each failure rejects the design.
    bool met = true;
    auto check = [&](const DecisionDef& d, double value, double limit) {
        if (t.Decide(d, value, limit) != d.holdsIsSatisfied) met = false;
    };
    check(Dn::KmgPositive, Km.v, Dn::KmgPositive.Bound());
    check(Dn::bcfgFitsSoffit, bcf.v, SoffitWidth(B));
    const Num xib = B.xib;
    const double xLimit = options.depthLimit08 ? t.Value(F::xLimitg08, 0.8 * xib * h0) : t.Value(F::xLimitg, xib * h0);
    check(Dn::xgWithinLimit, x.v, xLimit);
    check(Dn::MWithinMug, M.v, Mu.v);
    if (options.barStressLimit) {
        const Num Ms = B.Ms, fyk = B.fyk, eta = B.eta, Es = B.Es;
        const double AcfSteel = t.Value(F::AcfSteelg, (Ms * 1e6 / (fyk * eta * h0) - As) * Es * h0 / (Ecf * h));
        check(Dn::AcfgAtLeastSteel, Acf.v, AcfSteel);
    }
    if (given.stripLayers > 0) {
        check(Dn::hcfWithinH, hcf.v, StripHeightLimit(B));
        check(Dn::WscfgAtMostOne, r.Wscf, Dn::WscfgAtMostOne.Bound());
    }
    check(Dn::VWithinCapacity, V.v, (Vbrc + Vbcf).v);
    r.satisfied = met;
    return r;
}

}  // namespace karvelo
