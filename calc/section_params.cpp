#include "calc/section_params.h"

#include "calc/arith.h"
#include "calc/lookups.h"

namespace karvelo {

SectionValues ComputeSectionParams(TBaseRec& Base, SectionValues* out) {
    SectionValues local;
    SectionValues& sv = out ? *out : local;
    TBaseRec& B = Base;

    // Flange widths below the web width describe a section without that flange.
    if (B.bf < B.b) B.bf = B.b;
    if (B.bf1 < B.b) B.bf1 = B.b;

    const Num b = B.b, h = B.h, bf = B.bf, hf = B.hf, bf1 = B.bf1, hf1 = B.hf1;
    const Num as = B.as, As = B.As, Mi = B.Mi, ftk = B.ftk, Ec = B.Ec, Es = B.Es;
    const Num Ecf = B.Ecf, tcf = B.tcf, ncf = B.ncf;

    const Num h0 = Value("h0", h - as);
    sv.h0 = h0.v;
    Store(B.gammaf1, "γf'", (bf1 - b) * hf1 / (b * h0));
    const Num Ate = Value("Ate", 0.5 * b * h + (bf - b) * hf);
    sv.Ate = Ate.v;
    Store(B.rhote, "ρte", As / Ate);
    Store(B.rho, "ρ", As / (b * h0));
    B.eta = 0.87;
    Store(B.alphaE, "αE", 10 * Es / Ec);  // the moduli in N/mm², given their scaled units
    const Num eta = B.eta, alphaE = B.alphaE, rho = B.rho, rhote = B.rhote;
    Store(B.sigmasi, "σsi", 1e6 * Mi / (As * eta * h0));
    const Num sigmasi = B.sigmasi;
    Store(B.psi, "ψ", 1.1 - 0.65 * ftk / (sigmasi * rhote));  // not bounded
    const Num g = 1 + 3.5 * Num(B.gammaf1);
    Store(B.zeta, "ζ", g * alphaE * rho / (0.2 * g + 6 * alphaE * rho));
    const Num psi = B.psi, zeta = B.zeta;
    Store(B.esi, "εsi", 10 * psi * Mi / (eta * Es * As * h0));      // ψ·Mi·10^6 / (η·Es·10^5·As·h0)
    Store(B.eci, "εci", 100 * Mi / (zeta * Ec * b * h0 * h0));      // Mi·10^6 / (ζ·Ec·10^4·b·h0²)
    const Num esi = B.esi, eci = B.eci;
    // Initial strain at the tension face: the line through −εci at the
    // compression face and εsi at the depth h0.
    Store(B.ei, "εi", (eci + esi) * h / h0 - eci);
    Store(B.Km, "Km", 1 - ncf * 1e5 * Ecf * tcf / 420000);  // no lower bound
    B.ecu = 0.0033;
    B.fcf = 3000;
    Store(B.ecfu, "εcfu", 0.00001 * Num(B.fcf) / Ecf);  // fcf / (Ecf·10^5)
    const Num ecfu = B.ecfu;
    Store(B.ecfAllow, "[εcf]", Num(B.Km) * ecfu);
    // Lowered to 2/3 of εcfu and then to 0.01, each only when strictly larger.
    const double twoThirds = Value("[εcf]", 2 * ecfu / 3);
    if (twoThirds < B.ecfAllow) B.ecfAllow = twoThirds;
    if (0.01 < B.ecfAllow) B.ecfAllow = 0.01;
    const Num ecu = B.ecu;
    Store(B.xicfb, "ξcfb", 0.8 * ecu / (ecu + Num(B.ecfAllow) + Num(B.ei)));
    B.As1 = 0;
    B.fy1 = B.fy;
    B.as1 = B.as;
    B.xib = GetXib(B);
    return sv;
}

}  // namespace karvelo
