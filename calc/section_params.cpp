/*
 * Derives the section ratios and initial strains in a fixed order. Each step goes through a
 * Tracer, which stores the value into the record, raises on an arithmetic error and records the
 * step when a trace is given. Later formulas read values that were stored earlier, so the order
 * matters. ψ must be final before εsi is formed, ζ before εci, and εcfAllow and εi before ξcfb.
 */
#include "calc/section_params.h"

#include "calc/arith.h"
#include "calc/lookups.h"
#include "calc/trace.h"

namespace karvelo {

SectionValues ComputeSectionParams(TBaseRec& Base, SectionValues* out, Trace* trace, const SectionOptions& options) {
    SectionValues local;
    // sv refers to the caller's struct when one is given, else to a local one, and the returned
    // copy holds the same values.
    SectionValues& sv = out ? *out : local;
    TBaseRec& B = Base;
    Tracer t(trace, B);
    namespace F = formula;

    // Flange widths below the web width describe a section without that flange.
    if (t.Decide(decision::bfRaised, B.bf, B.b)) t.Store(B.bf, F::bf, B.b);
    if (t.Decide(decision::bf1Raised, B.bf1, B.b)) t.Store(B.bf1, F::bf1, B.b);

    // These are read after the raises above, so bf and bf1 here are the raised widths.
    const Num b = B.b, h = B.h, bf = B.bf, hf = B.hf, bf1 = B.bf1, hf1 = B.hf1;
    const Num as = B.as, As = B.As, Mi = B.Mi, ftk = B.ftk, Ec = B.Ec, Es = B.Es;
    const Num Ecf = B.Ecf, tcf = B.tcf, ncf = B.ncf;

    const Num h0 = sv.h0 = t.Value(F::h0, h - as);
    // This is the compression flange's overhang area over b·h0. With bf1 = b it is 0, so g below
    // is 1.
    t.Store(B.gammaf1, F::gammaf1, (bf1 - b) * hf1 / (b * h0));
    const Num Ate = sv.Ate = t.Value(F::Ate, 0.5 * b * h + (bf - b) * hf);
    t.Store(B.rhote, F::rhote, As / Ate);
    t.Store(B.rho, F::rho, As / (b * h0));
    t.Store(B.eta, F::eta, 0.87);
    t.Store(B.alphaE, F::alphaE, 10 * Es / Ec);
    const Num eta = B.eta, alphaE = B.alphaE, rho = B.rho, rhote = B.rhote, gammaf1 = B.gammaf1;
    t.Store(B.sigmasi, F::sigmasi, 1e6 * Mi / (As * eta * h0));
    const Num sigmasi = B.sigmasi;
    // An unloaded beam: σsi = 0 leaves no initial strain.
    const bool unloaded = t.Decide(decision::MiZero, B.Mi, decision::MiZero.Bound());
    // For a loaded beam, ftk 2.0, σsi 200 and ρte 0.01 give ψ = 1.1 − 1.3/2 = 0.45.
    if (unloaded)
        t.Store(B.psi, F::psiUnloaded, 0.2);
    else
        t.Store(B.psi, F::psi, 1.1 - 0.65 * ftk / (sigmasi * rhote));  // bounded only by the option
    // The minimum is tested first, and a ψ raised to it is not then tested against the maximum.
    if (options.psiBounded) {
        constexpr double psiMin = decision::psiBelowMin.Bound(), psiMax = decision::psiAboveMax.Bound();
        if (t.Decide(decision::psiBelowMin, B.psi, psiMin))
            t.Store(B.psi, F::psiMin, psiMin);
        else if (t.Decide(decision::psiAboveMax, B.psi, psiMax))
            t.Store(B.psi, F::psiMax, psiMax);
    }
    // With γf1 = 0, ζ reduces to αE·ρ/(0.2 + 6·αE·ρ).
    const Num g = 1 + 3.5 * gammaf1;
    t.Store(B.zeta, F::zeta, g * alphaE * rho / (0.2 * g + 6 * alphaE * rho));
    const Num psi = B.psi, zeta = B.zeta;
    if (unloaded) {
        t.Store(B.esi, F::esiNone, 0);
        t.Store(B.eci, F::eciNone, 0);
        t.Store(B.ei, F::eiNone, 0);
    } else {
        t.Store(B.esi, F::esi, 10 * psi * Mi / (eta * Es * As * h0));
        t.Store(B.eci, F::eci, 100 * Mi / (zeta * Ec * b * h0 * h0));
        const Num esi = B.esi, eci = B.eci;
        t.Store(B.ei, F::ei, (eci + esi) * h / h0 - eci);
    }
    // Km falls linearly with the layer count ncf and can reach zero or below. The review check
    // KmPositive reports that case.
    t.Store(B.Km, F::Km, 1 - ncf * 1e5 * Ecf * tcf / 420000);  // no lower bound
    t.Store(B.ecu, F::ecu, 0.0033);
    t.Store(B.fcf, F::fcf, 3000);
    const Num fcf = B.fcf;
    t.Store(B.ecfu, F::ecfu, 0.00001 * fcf / Ecf);
    const Num ecfu = B.ecfu, Km = B.Km;
    // Km·εcfu, lowered to 2/3 of εcfu and then to 0.01, each only when
    // strictly smaller.
    t.Store(B.ecfAllow, F::ecfAllow, Min(Min(Km * ecfu, 2 * ecfu / 3), 0.01));
    const Num ecu = B.ecu, ecfAllow = B.ecfAllow, ei = B.ei;
    t.Store(B.xicfb, F::xicfb, 0.8 * ecu / (ecu + ecfAllow + ei));
    t.Store(B.As1, F::As1, 0);
    t.Store(B.fy1, F::fy1, B.fy);
    t.Store(B.as1, F::as1, B.as);
    // ξb is assigned directly rather than through Store. It enters the trace only when the steel
    // type has no table row, since only then does it come from the formula.
    B.xib = GetXib(B.SteelType, B.fy, B.Es);
    if (t.Tracing() && !HasTableRow(MaterialSourceOf("xib"), B.SteelType))
        t.Value(F::xib, B.xib);  // the formula, not the table
    return sv;
}

}  // namespace karvelo
