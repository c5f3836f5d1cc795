/*
 * Holds the ten worked design checks, C01 to C10, and runs them. Each entry pairs a change to the
 * window's start values with a given sheet-and-strip design, the case the check must take, whether
 * the design passes, and the hand values with their working. WorkedChecks builds the table once,
 * through Build. RunCheck takes one entry, applies its change to a fresh input, calculates the
 * beam, and only then checks the design against the result, recording a trace. The expected
 * quantities are read back from that trace by their operand names.
 */
#include "calc/calculation.h"
#include "materials/selection_lists.h"
#include "verification/worked_beams.h"

namespace karvelo::verification {
namespace {

// The strip factor used as the last member of every design with strips. Designs without strips put
// 0 here, along with zero layers, width and spacing. For example, C04's Vbcf(1) =
// 0.001·0.85·2·2·0.111·0.0053333·2.1×10⁵·400 = 169.075 kN.
constexpr double kU = 0.85;  // φ of the U-wrap

// The list entries the beams choose, by the text the window shows.
constexpr std::int32_t kOtherConcrete = kConcreteList.OtherPosition();
// The "other" list positions pair with the typed strength strings in C08 to C10, whose working
// reads fy, Es, fc and ftk from the typed text.
constexpr std::int32_t kOtherSteel = kSteelList.OtherPosition();
// Chosen only in C10, together with tcfEdit, so that the sheet is 0.14 mm thick.
constexpr std::int32_t kOtherFibre = kFibreMassList.OtherPosition();
// The 300 g/m² entry, for which the working of C08 and C09 uses tcf = 0.167 mm.
constexpr std::int32_t kFibre300 = kFibreMassList.Position("300");

// Each entry is brace-initialised in WorkedCheck's member order: id, title, changes, apply, given,
// design, path, satisfied, expected, working. So design is read as layers, sheet width, strip
// layers, strip width, strip spacing and factor, as the given text spells out. The push order is
// the table order.
std::vector<WorkedCheck> Build() {
    std::vector<WorkedCheck> t;
    // The default beam unchanged, so apply is null. The expected names carry the trace's trailing
    // "g". M/Mu = 0.998393 is just under 1, and every listed check is met, so satisfied is true.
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
    // The comma operator makes the three assignments a single statement. The moment passes (M/Mu =
    // 0.997170), yet satisfied is false because the 1440 mm sheet exceeds the 500 mm soffit.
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
    // The depth from case 2, 51.611 mm, falls below 2a′s = 70 mm, so the check drops to case 1,
    // where Mu = 200.249 kN·m.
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
    // The flexure still takes case 3. The design fails only in shear: V/(Vbrc + Vbcf) =
    // 700/637.785 = 1.09755 > 1.
    t.push_back({"C04", "Strips of two layers, too few", "V 700", [](TBaseInput& i) { i.VEdit = "700"; },
                 "1 layer × 770 mm; strips 2 layers, 100 mm at 150 mm, U-wrap", {1, 770, 2, 100, 150, kU},
                 CheckCase::Case3, false,
                 {{"Vbcf1g", "169.075"}, {"Wscfg", "0.666667"}, {"Vbcfg", "112.717"}, {"VRatio", "1.09755"}},
                 {"Vbcf(1) = 0.001·φ·2·nv·tcf·εcfv·Ecf·hcf = 0.001·0.85·2·2·0.111·0.0053333·2.1×10⁵·400 = 169.075 kN",
                  "Wscf = 100/150 = 0.666667; Vbcf = 112.717 kN; V/(Vbrc + Vbcf) = 700/637.785 = 1.09755 > 1: "
                  "the strips do not carry V"}});
    // Only Wscf and Vbcf are pinned. The design fails because Wscf = 250/200 = 1.25 exceeds 1,
    // even though Vbcf still scales by that ratio.
    t.push_back({"C05", "Strips wider than their spacing", "V 900", [](TBaseInput& i) { i.VEdit = "900"; },
                 "1 layer × 770 mm; strips 2 layers, 250 mm at 200 mm, U-wrap", {1, 770, 2, 250, 200, kU},
                 CheckCase::Case3, false, {{"Wscfg", "1.25"}, {"Vbcfg", "211.344"}},
                 {"Wscf = 250/200 = 1.25 > 1: strips wider than their spacing cannot be placed; "
                  "Vbcf = 169.075·1.25 = 211.344 kN"}});
    // With zero strip layers, width and spacing, VRatio compares V with Vbrc alone (406/525.068).
    // Clearing option 1 moves the depth limit from 0.8·ξb·h0 to ξb·h0 = 280.16 mm.
    t.push_back({"C06", "No strips given, the depth limit ξb·h0", "option 1 cleared",
                 [](TBaseInput& i) { i.CheckBox1 = false; }, "2 layers × 390 mm; no strips", {2, 390, 0, 0, 0, 0},
                 CheckCase::Case3, true,
                 {{"xg", "156.298"}, {"Mug", "515.829"}, {"xLimitg", "280.16"}, {"VRatio", "0.773233"}},
                 {"the sheet as in C01: x = 156.298 mm, Mu = 515.829 kN·m",
                  "without option 1 the depth limit is ξb·h0 = 0.544·515 = 280.16 mm",
                  "no strips: V/Vbrc = 406/525.068 = 0.773233"}});
    // The area falls in the gap between cases: case 2 gives x = 68.052 mm, below 2a′s, and case 1
    // gives x = 71.002 mm, at or above it. So the moment is taken at x = 2a′s. xg is written as
    // "70" with no decimals, so it agrees within ±0.5 mm.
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
    // The only worked check with a non-zero steel area under Ms (AcfSteelg = 20.8069 mm²), because
    // the typed Ms of 340 needs 2969.640 mm² of bars against the 2945 given.
    t.push_back({"C08", "Case 3 on a beam of typed steel and concrete, 300 g/m² fibre",
                 "steel 其它 with fy 350, Es 1.9; concrete 其它 with fc 14.3, ftk 2.01, Ec 3.00; h 600, b 400, as 40, "
                 "As 2945, Ms 340; fibre 300",
                 [](TBaseInput& i) {
                     // The list position is set beside the typed strings it goes with. The working
                     // reads fy = 350 and Es = 1.9×10⁵ from these, while fyk stays 235.
                     i.SteelStr = kOtherSteel, i.fystr = "350", i.EsStr = "1.9";
                     // The typed Ec of 3.00 gives αE = 19/3.00 = 6.33333 in the working.
                     i.CStr = kOtherConcrete, i.fcstr = "14.3", i.ftkstr = "2.01", i.EcStr = "3.00";
                     // A new h, b and as change h0 to 600 − 40 = 560 mm, which the strain and
                     // shear working both use.
                     i.hEdit = "600", i.bEdit = "400", i.aasstr = "40", i.As0Str = "2945", i.MsEdit = "340";
                     // With this choice, tcf = 0.167 mm and Km = 0.833 in the working.
                     i.WfStr = kFibre300;
                 },
                 "2 layers × 380 mm; strips 1 layer, 100 mm at 200 mm, U-wrap", {2, 380, 1, 100, 200, kU},
                 CheckCase::Case3, true,
                 {{"Acfg", "126.92"}, {"Kmg", "0.833"}, {"xicfbHg", "122.110"}, {"Tg", "938847.9"},
                  {"xg", "200.8775"}, {"ecfg", "0.00443733"}, {"sigmacfg", "931.840"}, {"Mug", "532.7755"},
                  {"MRatio", "0.966636"}, {"Ldg", "622.469"}, {"xLimitg", "230.007"}, {"AcfSteelg", "20.8069"},
                  {"Vbcf1g", "127.187"}, {"Vbcfg", "63.5936"}, {"VRatio", "0.718882"}},
                 {"typed steel: fy = 350 N/mm², Es = 1.9×10⁵ N/mm², fyk = 235 N/mm² (fixed for a typed steel), "
                  "ξb = 0.8/(1 + fy/(0.0033·Es)) = 0.8/1.558214 = 0.513408; typed concrete: fc = 14.3 N/mm²; "
                  "300 g/m²: tcf = 0.167 mm",
                  "h0 = 600 − 40 = 560 mm; ρte = 2945/120000 = 0.0245417, σsi = 100×10⁶/(2945·0.87·560) = "
                  "69.6959 N/mm², ψ = 1.1 − 0.65·2.01/(69.6959·0.0245417) = 0.336168; αE = 19/3.00 = 6.33333, "
                  "ρ = 2945/(400·560) = 0.0131473, ζ = αE·ρ/(0.2 + 6·αE·ρ) = 0.119020",
                  "εsi = ψ·Mi/(η·Es·As·h0) = 1.23313×10⁻⁴, εci = Mi/(ζ·Ec·b·h0²) = 2.23266×10⁻⁴, "
                  "εi = (εci + εsi)·h/h0 − εci = 3.46579×10⁻⁴·600/560 − 2.23266×10⁻⁴ = 1.48069×10⁻⁴",
                  "Acf = 2·0.167·380 = 126.92 mm²; Km = 1 − 2·2.1×10⁵·0.167/420000 = 0.833, Km·εcfu = 0.0119 is "
                  "lowered to [εcf] = 0.00952381; ξcfb = 0.8·0.0033/(0.0033 + 0.00952381 + 1.48069×10⁻⁴) = 0.203517, "
                  "ξcfb·h = 122.110 mm",
                  "T = fy·As − Ecf·Acf·(εcu + εi) = 350·2945 − 2.1×10⁵·126.92·(0.0033 + 1.48069×10⁻⁴) = "
                  "1030750 − 91902.1 = 938847.9 N",
                  "x = (T + √(T² + 3.2·fc·b·Ecf·Acf·εcu·h))/(2·fc·b) = (938847.9 + 1359190.4)/11440 = 200.8775 mm "
                  "≥ ξcfb·h and ≥ 2a′s = 80 mm: case 3",
                  "εcf = 0.8·εcu·h/x − εcu − εi = 0.00788540 − 0.0033 − 1.48069×10⁻⁴ = 0.00443733; "
                  "σcf = 0.00443733·2.1×10⁵ = 931.840 N/mm²",
                  "Mu = (fc·b·x·(h − x/2) − fy·As·as)/10⁶ = (574005466 − 41230000)/10⁶ = 532.7755 kN·m; "
                  "M/Mu = 515/532.7755 = 0.966636",
                  "Ld = 931.840·2·0.167/0.5 = 622.469 mm; [x] = 0.8·ξb·h0 = 0.8·0.513408·560 = 230.007 mm",
                  "bars under Ms: Ms/(fyk·η·h0) = 340×10⁶/(235·0.87·560) = 2969.640 mm², Acf,s = (2969.640 − 2945)"
                  "·Es·h0/(Ecf·h) = 24.640·1.9·560/(2.1·600) = 20.8069 mm²",
                  "strips of 1 layer: Vbcf,1 = 0.001·0.85·2·1·0.167·0.0053333·2.1×10⁵·400 = 127.187 kN; Wscf = 0.5; "
                  "Vbcf = 63.5936 kN; Vbrc = (0.07·14.3·400·560 + 0.0015·210·1570·560)·0.001 = 224.224 + 276.948 = "
                  "501.172 kN; V/(Vbrc + Vbcf) = 406/564.766 = 0.718882",
                  "every check is met: bcf = 380 ≤ b = 400 mm, x ≤ [x], M ≤ Mu, Acf ≥ Acf,s, hcf = 400 ≤ h, Wscf ≤ 1, "
                  "V ≤ Vbrc + Vbcf"}});
    // Es is left untyped, so the working keeps 2.0×10⁵ and gets ξb = 0.55. Clearing option 1 makes
    // [x] = ξb·h0 = 308.0 mm.
    t.push_back({"C09", "Case 2 on a beam of typed steel and concrete, no strips",
                 "steel 其它 with fy 300; concrete 其它 with fc 16.7, ftk 2.20, Ec 3.15; h 600, b 300, as 40, "
                 "As 1400, M 230, V 150; fibre 300; options 1 and 3 cleared",
                 [](TBaseInput& i) {
                     // Only fy is typed for the steel. That is enough for ξb = 0.8/(1 + 300/660).
                     i.SteelStr = kOtherSteel, i.fystr = "300";
                     i.CStr = kOtherConcrete, i.fcstr = "16.7", i.ftkstr = "2.20", i.EcStr = "3.15";
                     i.hEdit = "600", i.bEdit = "300", i.aasstr = "40", i.As0Str = "1400", i.MEdit = "230";
                     // The lower V of 150 gives V/Vbrc = 0.316897. Clearing option 3 lets the
                     // check leave case 3 for case 2, as in C02, C03 and C07.
                     i.VEdit = "150", i.WfStr = kFibre300, i.CheckBox1 = false, i.CheckBox3 = false;
                 },
                 "1 layer × 200 mm; no strips", {1, 200, 0, 0, 0, 0}, CheckCase::Case2, true,
                 {{"Acfg", "33.4"}, {"xicfbHg", "119.829"}, {"Tg", "394082.9"}, {"Mug", "246.1137"},
                  {"xg", "94.9808"}, {"MRatio", "0.934528"}, {"ecfg", "0.00952381"}, {"sigmacfg", "2000.0"},
                  {"Ldg", "668.0"}, {"xLimitg", "308.0"}, {"VRatio", "0.316897"}},
                 {"typed steel: fy = 300 N/mm², Es = 2.0×10⁵ N/mm², ξb = 0.8/(1 + 300/(0.0033·2.0×10⁵)) = 0.55; "
                  "typed concrete: fc = 16.7 N/mm²; 300 g/m²: tcf = 0.167 mm",
                  "h0 = 560 mm; ρte = 1400/90000 = 0.0155556, σsi = 100×10⁶/(1400·0.87·560) = 146.610 N/mm², "
                  "ψ = 1.1 − 0.65·2.20/(146.610·0.0155556) = 0.472974; αE = 20/3.15 = 6.34921, ρ = 1400/(300·560) = "
                  "0.00833333, ζ = 0.102249; εsi = 3.46714×10⁻⁴, εci = 3.30013×10⁻⁴, "
                  "εi = 6.76727×10⁻⁴·600/560 − 3.30013×10⁻⁴ = 3.95052×10⁻⁴",
                  "Acf = 0.167·200 = 33.4 mm²; Km = 0.9165, [εcf] = 0.00952381 (2/3 of εcfu); "
                  "ξcfb = 0.8·0.0033/(0.0033 + 0.00952381 + 3.95052×10⁻⁴) = 0.199715, ξcfb·h = 119.829 mm",
                  "case 3: T = 300·1400 − 2.1×10⁵·33.4·(0.0033 + 3.95052×10⁻⁴) = 420000 − 25917.1 = 394082.9 N, "
                  "its depth (T + √(T² + 3.2·fc·b·Ecf·Acf·εcu·h))/(2·fc·b) = 100.685 mm < ξcfb·h: not case 3",
                  "case 2: Mu = (Ecf·[εcf]·Acf·h·(1 − 0.5·ξcfb) + fy·As·(h0 − 0.5·ξcfb·h))/10⁶ = "
                  "(2000·33.4·600·0.900143 + 300·1400·500.0856)/10⁶ = (36077719 + 210035957)/10⁶ = 246.1137 kN·m",
                  "its depth x = h − √(h² − 2·(Mu·10⁶ + fy·As·as)/(fc·b)) = 600 − √(360000 − 2·262.91368×10⁶/5010) = "
                  "600 − 505.0192 = 94.9808 mm, within 2a′s = 80 … ξcfb·h: case 2; M/Mu = 230/246.1137 = 0.934528",
                  "σcf = 2000 N/mm²; Ld = 2000·0.167/0.5 = 668.0 mm; without option 1 [x] = ξb·h0 = 0.55·560 = 308.0 mm",
                  "no strips: Vbrc = (0.07·16.7·300·560 + 0.0015·210·1570·560)·0.001 = 196.392 + 276.948 = 473.34 kN, "
                  "V/Vbrc = 150/473.34 = 0.316897",
                  "every check is met: bcf = 200 ≤ b = 300 mm, x ≤ [x], M ≤ Mu, V ≤ Vbrc"}});
    // Typing hcf 350 replaces the 400 mm used by the other strip designs. Vbcf(1) scales with it
    // to 93.296 kN.
    t.push_back({"C10", "Case 1 with a typed sheet thickness, strips 350 mm high",
                 "steel 其它 with fy 360; h 500, As 900, M 160, hcf 350; fibre 其他 with tcf 0.14; option 3 cleared",
                 [](TBaseInput& i) {
                     // A typed fy of 360 gives ξb = 0.517647 and [x] = 0.8·0.517647·465 = 192.565
                     // mm.
                     i.SteelStr = kOtherSteel, i.fystr = "360";
                     // h 500 with the default as gives h0 = 465 mm.
                     i.hEdit = "500", i.As0Str = "900", i.MEdit = "160", i.hcfStr = "350";
                     // The other fibre position with tcfEdit 0.14 gives Km = 1 −
                     // 2.1×10⁵·0.14/420000 = 0.93.
                     i.WfStr = kOtherFibre, i.tcfEdit = "0.14", i.CheckBox3 = false;
                 },
                 "1 layer × 300 mm; strips 1 layer, 60 mm at 150 mm, U-wrap", {1, 300, 1, 60, 150, kU},
                 CheckCase::Case1, true,
                 {{"Acfg", "42.0"}, {"Kmg", "0.93"}, {"xicfbHg", "97.7106"}, {"Tg", "288848.1"}, {"Mug", "178.38"},
                  {"xg", "53.4488"}, {"MRatio", "0.896962"}, {"ecfg", "0.00952381"}, {"sigmacfg", "2000.0"},
                  {"Ldg", "560.0"}, {"xLimitg", "192.565"}, {"Vbcf1g", "93.296"}, {"Wscfg", "0.4"},
                  {"Vbcfg", "37.3184"}, {"VRatio", "0.793885"}},
                 {"typed steel: fy = 360 N/mm², Es = 2.0×10⁵ N/mm², ξb = 0.8/(1 + 360/(0.0033·2.0×10⁵)) = 0.517647; "
                  "typed fibre: tcf = 0.14 mm, Ecf = 2.1×10⁵ N/mm²",
                  "h0 = 465 mm; ρte = 900/125000 = 0.0072, σsi = 100×10⁶/(900·0.87·465) = 274.654 N/mm², "
                  "ψ = 1.1 − 0.65·2.0/(274.654·0.0072) = 0.442606; αE = 6.66667, ρ = 900/(500·465) = 0.00387097, "
                  "ζ = 0.0727273; εsi = 6.07817×10⁻⁴, εci = 4.23941×10⁻⁴, "
                  "εi = 1.031758×10⁻³·500/465 − 4.23941×10⁻⁴ = 6.85476×10⁻⁴",
                  "Acf = 0.14·300 = 42.0 mm²; Km = 1 − 2.1×10⁵·0.14/420000 = 0.93, Km·εcfu = 0.0132857 is lowered to "
                  "[εcf] = 0.00952381; ξcfb = 0.8·0.0033/(0.0033 + 0.00952381 + 6.85476×10⁻⁴) = 0.195421, "
                  "ξcfb·h = 97.7106 mm",
                  "case 3: T = 360·900 − 2.1×10⁵·42·(0.0033 + 6.85476×10⁻⁴) = 324000 − 35151.9 = 288848.1 N, "
                  "its depth 63.110 mm < ξcfb·h: not case 3",
                  "case 2: Mu = (2000·42·500·0.902289 + 360·900·416.1447)/10⁶ = 172.727 kN·m at x = 51.764 mm "
                  "< 2a′s = 70 mm: not case 2",
                  "case 1: Mu = (Ecf·[εcf]·Acf·(h − a′s) + fy·As·(h0 − a′s))/10⁶ = (2000·42·465 + 360·900·430)/10⁶ = "
                  "(39060000 + 139320000)/10⁶ = 178.38 kN·m",
                  "its depth x = 500 − √(500² − 2·(178.38×10⁶ + 360·900·35)/(15·500)) = 500 − √199408 = "
                  "500 − 446.5512 = 53.4488 mm < 70 mm: case 1; M/Mu = 160/178.38 = 0.896962",
                  "σcf = 2000 N/mm²; Ld = 2000·0.14/0.5 = 560.0 mm; [x] = 0.8·0.517647·465 = 192.565 mm",
                  "strips of 1 layer at hcf = 350 mm: Vbcf,1 = 0.001·0.85·2·1·0.14·0.0053333·2.1×10⁵·350 = 93.296 kN; "
                  "Wscf = 60/150 = 0.4; Vbcf = 37.3184 kN; Vbrc = (0.07·15·500·465 + 0.0015·210·1570·465)·0.001 = "
                  "474.09075 kN; V/(Vbrc + Vbcf) = 406/511.40915 = 0.793885",
                  "every check is met: bcf = 300 ≤ 500 mm, x ≤ [x], M ≤ Mu, hcf = 350 ≤ h, Wscf ≤ 1, V ≤ Vbrc + Vbcf"}});
    return t;
}

}  // namespace

// A function-local static: Build runs on the first call only, with initialisation that C++ makes
// safe across threads. The returned reference stays valid for the rest of the program.
const std::vector<WorkedCheck>& WorkedChecks() {
    static const std::vector<WorkedCheck> table = Build();
    return table;
}

// Builds the check's inputs from the entry and computes the beam before the check, because the
// check needs the record and h0 that Calculate fills in.
CheckRun RunCheck(const WorkedCheck& w) {
    CheckRun r;
    TBaseInput in;
    // A null apply, as in C01, leaves the default-constructed input, which the changes text treats
    // as the window's start values.
    if (w.apply) w.apply(in);
    // This must come first: CheckDesign below reads r.rec and r.values.section.h0 as Calculate
    // leaves them.
    Calculate(r.rec, in, r.values);
    // Options are taken from the same modified input, so a cleared option such as C06's reaches
    // the check. Passing the trace lets QuantityValue read names like "xg" and "Mug" from it
    // afterwards.
    r.check = CheckDesign(r.rec, r.values.section.h0, w.design, FlexureOptionsOf(in), &r.trace);
    return r;
}

}  // namespace karvelo::verification
