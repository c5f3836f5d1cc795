/*
 * Records a reviewer's checks as trace decisions through a Tracer, comparing record values with
 * the bounds of the decision rows or with widths derived from the section. No record value is
 * stored or changed.
 */
#include "calc/review_checks.h"

#include "materials/material_tables.h"

namespace karvelo {

double SoffitWidth(const TBaseRec& B) { return B.hf > 0 && B.bf > B.b ? B.bf : B.b; }

double StripHeightLimit(const TBaseRec& B) { return B.hf1 > 0 && B.bf1 > B.b ? B.h - B.hf1 : B.h; }

void RecordReviewChecks(const TBaseRec& B, double h0, Trace& trace) {
    Tracer t(&trace, B);
    namespace Dn = decision;
    t.Decide(Dn::KmPositive, B.Km, Dn::KmPositive.Bound());
    t.Decide(Dn::ecfAllowPositive, B.ecfAllow, Dn::ecfAllowPositive.Bound());
    // The sheet width is compared only where a flexural sheet area exists.
    if (B.Acf > 0) t.Decide(Dn::bcfFitsSoffit, B.bcf, SoffitWidth(B));
    // The section under shear: V ≤ 0.25·fc·b·h0, with fc·b·h0 in N and V in kN.
    t.Decide(Dn::VSectionLimit, B.V, 0.25 * B.fc * B.b * h0 * 0.001);
    // Strip checks apply only where a strip ratio was designed.
    if (B.Wscf > 0) {
        t.Decide(Dn::WscfAtMostOne, B.Wscf, Dn::WscfAtMostOne.Bound());
        t.Decide(Dn::hcfWithinH, B.hcf, StripHeightLimit(B));
    }
    t.Decide(Dn::psiAtLeast, B.psi, Dn::psiAtLeast.Bound());
    t.Decide(Dn::psiAtMost, B.psi, Dn::psiAtMost.Bound());
    // fyk is compared with fy only when FindSteel finds nothing for the steel type.
    if (!FindSteel(B.SteelType)) t.Decide(Dn::fykAtLeastFy, B.fyk, B.fy);
}

}  // namespace karvelo
