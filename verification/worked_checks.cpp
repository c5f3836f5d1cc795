#include "calc/calculation.h"
#include "verification/worked_beams.h"

namespace karvelo::verification {
namespace {

constexpr double kU = 0.85;  // φ of the U-wrap

std::vector<WorkedCheck> Build() {
    std::vector<WorkedCheck> t;
    t.push_back({"C01", "Case 3: the default beam's scheme, two layers", "none", nullptr,
                 "2 layers × 390 mm; strips 2 layers, 100 mm at 200 mm, U-wrap", {2, 390, 2, 100, 200, kU},
                 CheckCase::Case3, true,
                 {{"Acfg", "86.58"}, {"Kmg", "0.889"}, {"ecfAllowg", "0.00952381"}, {"Tg", "1003328"},
                  {"xg", "156.298"}, {"ecfg", "0.00587213"}, {"sigmacfg", "1233.15"}, {"Mug", "515.829"},
                  {"MRatio", "0.998393"}, {"Ldg", "547.52"}, {"Vbcf1g", "169.075"}, {"Wscfg", "0.5"},
                  {"Vbcfg", "84.5376"}, {"VRatio", "0.666004"}},
                 {"Acf = ncf·tcf·bcf = 2·0.111·390 = 86.58 mm²; Km = 1 − 2·2.1×10⁵·0.111/420000 = 0.889, "
                  "Km·εcfu = 0.0127 is lowered to 2/3 of εcfu: [εcf] = 0.00952381, so ξcfb = 0.203993 and "
                  "ξcfb·h = 112.196 mm as in B00",
                  "T = fy·As − Ecf·Acf·(εcu + εi) = 310·3437 − 2.1×10⁵·86.58·(0.0033 + 1.17806×10⁻⁴) = 1065470 − 62142 = "
                  "1003328 N",
                  "equilibrium fc·b·x = T + Ecf·Acf·0.8·εcu·h/x, the positive root: x = (T + √(T² + 3.2·fc·b·Ecf·Acf·εcu·h))"
                  "/(2·fc·b) = 156.298 mm ≥ ξcfb·h and ≥ 2a′s = 70 mm: case 3",
                  "εcf = 0.8·εcu·h/x − εcu − εi = 0.00928994 − 0.0033 − 1.17806×10⁻⁴ = 0.00587213; σcf = 1233.15 N/mm²",
                  "Mu = (fc·b·x·(h − x/2) − fy·As·as)/10⁶ = (553120552 − 37291450)/10⁶ = 515.829 kN·m; "
                  "M/Mu = 515/515.829 = 0.998393",
                  "Ld = σcf·ncf·tcf/τcf = 1233.15·2·0.111/0.5 = 547.52 mm (one layer would need half)",
                  "strips of 2 layers: Vbcf,1 = 2·84.5376 = 169.075 kN; Wscf = 100/200 = 0.5; Vbcf = 84.5376 kN; "
                  "V/(Vbrc + Vbcf) = 406/609.606 = 0.666004",
                  "every check is met: bcf = 390 ≤ 500 mm, x ≤ 0.8·ξb·h0 = 224.128 mm, M ≤ Mu, Acf ≥ Acf,s = −807.3 mm², "
                  "hcf ≤ h, Wscf ≤ 1, V ≤ Vbrc + Vbcf"}});
    t.push_back({"C02", "Case 2", "As 1000, M 300, option 3 cleared",
                 [](TBaseInput& i) { i.As0Str = "1000", i.MEdit = "300", i.CheckBox3 = false; },
                 "1 layer × 1440 mm; strips 1 layer, 100 mm at 200 mm, U-wrap", {1, 1440, 1, 100, 200, kU},
                 CheckCase::Case2, false,
                 {{"Acfg", "159.84"}, {"xicfbHg", "109.969"}, {"xg", "81.620"}, {"ecfg", "0.00952381"},
                  {"Mug", "300.851"}, {"MRatio", "0.997170"}, {"Ldg", "444.0"}},
                 {"Acf = 0.111·1440 = 159.84 mm²; As 1000: εi and ξcfb = 0.199944 as in F09, ξcfb·h = 109.969 mm",
                  "the equilibrium depth of case 3 is 93.998 mm < ξcfb·h: not case 3",
                  "case 2: Mu = (Ecf·[εcf]·Acf·h·(1 − 0.5·ξcfb) + fy·As·(h0 − 0.5·ξcfb·h))/10⁶ = "
                  "(2000·159.84·550·0.900028 + 310·1000·460.016)/10⁶ = 300.851 kN·m",
                  "its depth x = h − √(h² − 2·(Mu·10⁶ + fy·As·as)/(fc·b)) = 550 − √(550² − 2·311.701×10⁶/7500) = "
                  "81.620 mm, within 2a′s = 70 … ξcfb·h: case 2; M/Mu = 300/300.851 = 0.997170",
                  "Ld = 2000·0.111/0.5 = 444.0 mm",
                  "the sheet is 1440 mm on a 500 mm soffit: the width check fails, so the design is rejected"}});
    t.push_back({"C03", "Case 1", "As 1000, M 200, option 3 cleared",
                 [](TBaseInput& i) { i.As0Str = "1000", i.MEdit = "200", i.CheckBox3 = false; },
                 "1 layer × 450 mm; strips 1 layer, 100 mm at 200 mm, U-wrap", {1, 450, 1, 100, 200, kU},
                 CheckCase::Case1, true,
                 {{"Acfg", "49.95"}, {"xg", "53.807"}, {"Mug", "200.249"}, {"MRatio", "0.998759"}},
                 {"Acf = 0.111·450 = 49.95 mm²",
                  "case 2 would give Mu = 192.057 kN·m at x = 51.611 mm < 2a′s = 70 mm: case 1",
                  "case 1: Mu = (Ecf·[εcf]·Acf·(h − a′s) + fy·As·(h0 − a′s))/10⁶ = (2000·49.95·515 + 310·1000·480)/10⁶ "
                  "= 200.249 kN·m, at x = 550 − √(550² − 2·211.099×10⁶/7500) = 53.807 mm < 70 mm",
                  "M/Mu = 200/200.249 = 0.998759"}});
    t.push_back({"C04", "Strips of two layers, too few", "V 700", [](TBaseInput& i) { i.VEdit = "700"; },
                 "1 layer × 770 mm; strips 2 layers, 100 mm at 150 mm, U-wrap", {1, 770, 2, 100, 150, kU},
                 CheckCase::Case3, false,
                 {{"Vbcf1g", "169.075"}, {"Wscfg", "0.666667"}, {"Vbcfg", "112.717"}, {"VRatio", "1.09755"}},
                 {"Vbcf(1) = 0.001·φ·2·nv·tcf·εcfv·Ecf·hcf = 0.001·0.85·2·2·0.111·0.0053333·2.1×10⁵·400 = 169.075 kN",
                  "Wscf = 100/150 = 0.666667; Vbcf = 112.717 kN; V/(Vbrc + Vbcf) = 700/637.785 = 1.09755 > 1: "
                  "the strips do not carry V"}});
    t.push_back({"C05", "Strips wider than their spacing", "V 900", [](TBaseInput& i) { i.VEdit = "900"; },
                 "1 layer × 770 mm; strips 2 layers, 250 mm at 200 mm, U-wrap", {1, 770, 2, 250, 200, kU},
                 CheckCase::Case3, false, {{"Wscfg", "1.25"}, {"Vbcfg", "211.344"}},
                 {"Wscf = 250/200 = 1.25 > 1: strips wider than their spacing cannot be placed; "
                  "Vbcf = 169.075·1.25 = 211.344 kN"}});
    t.push_back({"C06", "No strips given, the depth limit ξb·h0", "option 1 cleared",
                 [](TBaseInput& i) { i.CheckBox1 = false; }, "2 layers × 390 mm; no strips", {2, 390, 0, 0, 0, 0},
                 CheckCase::Case3, true,
                 {{"xg", "156.298"}, {"Mug", "515.829"}, {"xLimitg", "280.16"}, {"VRatio", "0.773233"}},
                 {"the sheet as in C01: x = 156.298 mm, Mu = 515.829 kN·m",
                  "without option 1 the depth limit is ξb·h0 = 0.544·515 = 280.16 mm",
                  "no strips: V/Vbrc = 406/525.068 = 0.773233"}});
    t.push_back({"C07", "Between cases 1 and 2: the moment at x = 2a′s", "As 1000, M 250, option 3 cleared",
                 [](TBaseInput& i) { i.As0Str = "1000", i.MEdit = "250", i.CheckBox3 = false; },
                 "2 layers × 500 mm; no strips", {2, 500, 0, 0, 0, 0}, CheckCase::AtTwoAs1, true,
                 {{"Acfg", "111.0"}, {"xg", "70"}, {"Mug", "259.525"}, {"MRatio", "0.963298"}, {"Ldg", "888.0"}},
                 {"Acf = 2·0.111·500 = 111.0 mm²; [εcf] = 0.00952381 (2/3 of εcfu), ξcfb·h = 109.969 mm as in C02",
                  "case 3: the equilibrium depth 83.769 mm < ξcfb·h: not case 3",
                  "case 2: Mu = (2000·111·550·0.900028 + 310·1000·460.016)/10⁶ = 252.498 kN·m at x = 68.052 mm < 2a′s "
                  "= 70 mm: not case 2",
                  "case 1: Mu = (2000·111·515 + 310·1000·480)/10⁶ = 263.130 kN·m at x = 71.002 mm ≥ 2a′s: not case 1 "
                  "either; the area lies in the jump between the cases, so the sheet carries the moment at x = 2a′s",
                  "Mu = (fc·b·x·(h − x/2) − fy·As·as)/10⁶ = (15·500·70·515 − 310·1000·35)/10⁶ = 259.525 kN·m; "
                  "M/Mu = 250/259.525 = 0.963298",
                  "Ld = 2000·2·0.111/0.5 = 888.0 mm"}});
    return t;
}

}  // namespace

const std::vector<WorkedCheck>& WorkedChecks() {
    static const std::vector<WorkedCheck> table = Build();
    return table;
}

CheckRun RunCheck(const WorkedCheck& w) {
    CheckRun r;
    TBaseInput in;
    if (w.apply) w.apply(in);
    Calculate(r.rec, in, r.values);
    r.check = CheckDesign(r.rec, r.values.section.h0, w.design, FlexureOptionsOf(in), &r.trace);
    return r;
}

}  // namespace karvelo::verification
