#include "calc/shear.h"

#include "calc/arith.h"

namespace karvelo {

void SolveShear(TBaseRec& Base, double h0value, ShearValues* out, Trace* trace) {
    TBaseRec& B = Base;
    Tracer t(trace, B);
    namespace F = formula;
    const Num h0 = h0value;

    t.Store(B.taucf, F::taucf, 0.5);
    if (t.Decide(decision::AcfPositive, B.Acf, decision::AcfPositive.Bound())) {
        // The fibre stress times the sheet thickness ncf·tcf, over the bond stress.
        const Num Ecf = B.Ecf, ecf = B.ecf, Acf = B.Acf, taucf = B.taucf, bcf = B.bcf;
        t.Store(B.Ld, F::Ld, 1e5 * Ecf * ecf * Acf / (taucf * bcf));
    } else {
        t.Store(B.Ld, F::LdNone, 0);
    }

    // The shear span ratio within 1.5 to 3.
    constexpr double lambdaMax = decision::lambdaAbove.Bound(), lambdaMin = decision::lambdaBelow.Bound();
    const bool above = t.Decide(decision::lambdaAbove, B.lambda, lambdaMax);
    const bool below = !above && t.Decide(decision::lambdaBelow, B.lambda, lambdaMin);
    if (above || below) t.Store(B.lambda, F::lambda, above ? lambdaMax : lambdaMin);

    const Num lambda = B.lambda, ecfu = B.ecfu, phi = B.phi, ncf = B.ncf, tcf = B.tcf, Ecf = B.Ecf;
    const Num hcf = B.hcf, fc = B.fc, b = B.b, fyv = B.fyv, Asv = B.Asv, V = B.V;
    t.Store(B.ecfv, F::ecfv, (0.24 * lambda + 0.4) * ecfu / 3);
    const Num ecfv = B.ecfv;
    // Strips over the whole length (ratio 1) on both faces of the web; kN.
    t.Store(B.Vbcf, F::Vbcf1, 0.001 * phi * 2 * ncf * tcf * ecfv * 1e5 * Ecf * hcf);
    // Concrete and stirrups; Asv per metre, so 1.5 · 0.001 = 0.0015.
    t.Store(B.Vbrc, F::Vbrc, (0.07 * fc * b * h0 + 0.0015 * fyv * Asv * h0) * 0.001);
    if (out) out->VbcfAtRatioOne = B.Vbcf;
    const Num Vbrc = B.Vbrc, Vbcf1 = B.Vbcf;
    if (t.Decide(decision::VAboveVbrc, V.v, Vbrc.v)) {
        t.Store(B.Wscf, F::Wscf, (V - Vbrc) / Vbcf1);
    } else {
        t.Store(B.Wscf, F::WscfNone, 0);
    }
    t.Store(B.Vbcf, F::Vbcf, Vbcf1 * Num(B.Wscf));
}

}  // namespace karvelo
