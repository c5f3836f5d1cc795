/*
 * Builds the table of worked beams read by the verification notes. Each row is the window's start
 * input, changed by a small function, paired either with hand-worked expected values or with the
 * error expected to stop the calculation. Expected values are decimal strings, and their written
 * digits set how closely the program must agree. Rows keep the order in which they are pushed,
 * which is also the order of the notes. The table is built once, on the first call of WorkedBeams,
 * and kept from then on.
 */
#include "verification/worked_beams.h"

#include "calc/capacity_limit.h"
#include "materials/selection_lists.h"

namespace karvelo::verification {
namespace {

using P = FlexurePath;
// Short names for the two error kinds most Stopped rows expect; E23 writes Overflow out in full.
constexpr auto kDiv0 = ErrorKind::DivisionByZero;
constexpr auto kInvalid = ErrorKind::InvalidOperation;

// The list entries the beams choose, by the text the window shows.
constexpr std::int32_t kOtherConcrete = kConcreteList.OtherPosition();
// These positions are looked up at compile time by the text the list shows, rather than written as
// bare indices.
constexpr std::int32_t kOtherSteel = kSteelList.OtherPosition();
constexpr std::int32_t kOtherFibre = kFibreMassList.OtherPosition();
constexpr std::int32_t kFibre300 = kFibreMassList.Position("300");
constexpr std::int32_t kFibre600 = kFibreMassList.Position("600");
constexpr std::int32_t kClosedWrap = WrapFormIndex("封闭粘贴");
constexpr std::int32_t kSideStrips = WrapFormIndex("侧面粘贴");

// The increase in capacity that option 2 allows, as the titles name it ("40 %").
const std::string kLimitPercent = std::string(kMu0IncreasePercent.view()) + " %";

// Fills a row that runs to a result. path is nullopt where only section values are checked, and
// text is empty where the result text is not compared (S01–S03). apply may be nullptr, which
// InputOf treats as no change. bcfUnchanged is passed true only on rows whose area comes out −1 or
// negative.
WorkedBeam Completed(std::string id, std::string title, std::string changes, void (*apply)(TBaseInput&),
                     std::optional<P> path,
                     std::string text, std::vector<Expected> expected, bool bcfUnchanged = false) {
    WorkedBeam b;
    b.id = std::move(id);
    b.title = std::move(title);
    b.changes = std::move(changes);
    b.apply = apply;
    b.path = path;
    b.resultText = std::move(text);
    b.expected = std::move(expected);
    b.bcfUnchanged = bcfUnchanged;
    return b;
}

// Fills a stopping row. kind and quantity feed the notes' sentence "stops with … in …", with
// quantity passed through PaperSymbol. stoppedAt is stored as given, and E18 passes it empty.
WorkedBeam Stopped(std::string id, std::string title, std::string changes, void (*apply)(TBaseInput&), ErrorKind kind,
                   std::string quantity, std::string stoppedAt) {
    WorkedBeam b;
    b.id = std::move(id);
    b.title = std::move(title);
    b.changes = std::move(changes);
    b.apply = apply;
    b.error = kind;
    b.errorQuantity = std::move(quantity);
    b.stoppedAt = std::move(stoppedAt);
    return b;
}

// Rows are pushed in the order the notes print them, so ids need not run in numeric order (F15
// follows F03).
std::vector<WorkedBeam> Build() {
    std::vector<WorkedBeam> t;

    // The beam of the window's start values.
    t.push_back(Completed(
        "B00", "The default beam", "none (the window's start values)", nullptr, P::Case3, "bcf=762mm",
        {{"bf", "500"},        {"bf1", "500"},          {"h0", "515"},         {"Ate", "137500"},
         {"gammaf1", "0"},     {"rhote", "0.0249964"},  {"rho", "0.0133476"},  {"eta", "0.87"},
         {"alphaE", "6.66667"}, {"sigmasi", "64.9373"}, {"psi", "0.299111"},   {"zeta", "0.121247"},
         {"esi", "9.71171e-5"}, {"eci", "2.07311e-4"},  {"ei", "1.17806e-4"},  {"Km", "0.9445"},
         {"ecu", "0.0033"},    {"fcf", "3000"},         {"ecfu", "0.0142857"}, {"ecfAllow", "0.00952381"},
         {"xicfb", "0.203993"}, {"As1", "0"},           {"fy1", "310"},        {"as1", "35"},
         {"xib", "0.544"},     {"Mcf", "552291450"},    {"D", "155222.3"},     {"x", "156.02"},
         {"xLimit", "224.128"}, {"xicfbH", "112.20"},  {"ecf", "0.0058888"},  {"sigmacf", "1236.7"},
         {"Acf", "84.63"},     {"AcfSteel", "-807.3"},  {"bcf", "762.45"},     {"x0", "129.15"},
         {"Mu0", "479.92e6"},  {"Mu0Max", "671.88"},    {"taucf", "0.5"},     {"Ld", "274.54"},
         {"lambda", "3"},      {"ecfv", "0.0053333"},   {"Vbcf(1)", "84.5376"}, {"Vbrc", "525.06825"},
         {"Wscf", "0"},        {"Vbcf", "0"}}));

    // Section parameters of other sections.
    t.push_back(Completed(
        "S01", "Both flanges, none raised", "b′f 800, h′f 120, bf 700, hf 150",
        [](TBaseInput& i) { i.bf1Edit = "800", i.hf1Edit = "120", i.bfEdit = "700", i.hfEdit = "150"; }, std::nullopt, "",
        {{"bf", "700"},        {"bf1", "800"},         {"gammaf1", "0.139806"}, {"Ate", "167500"},
         {"rhote", "0.0205194"}, {"psi", "0.124371"},  {"zeta", "0.159330"},    {"esi", "4.03816e-5"},
         {"eci", "1.57760e-4"}, {"ei", "5.38475e-5"},  {"xicfb", "0.205006"},   {"rho", "0.0133476"},
         {"alphaE", "6.66667"}, {"sigmasi", "64.9373"}}));
    // S02 changes only the layer count. With ncf 7, Km = 0.6115 and Km·εcfu = 0.6115·0.0142857 =
    // 0.00873571, which is below 2/3·εcfu = 0.00952381. So [εcf] drops to that product and ξcfb
    // rises to 0.217221.
    t.push_back(Completed("S02", "Seven layers: [εcf] below 2/3 of εcfu", "ncf 7",
                          [](TBaseInput& i) { i.ncfStr = "7"; }, std::nullopt, "",
                          {{"Km", "0.6115"}, {"ecfAllow", "0.00873571"}, {"xicfb", "0.217221"}}));
    // S03 uses ten layers of the 600 g/m² sheet, which drive Km to −0.665, [εcf] to
    // −0.665·0.0142857 = −0.0095 and ξcfb to −0.434054. The expected values are negative, so the
    // program is held to carrying them through as computed.
    t.push_back(Completed("S03", "Ten layers of 600 g/m²: Km and [εcf] negative", "ncf 10, fibre 600",
                          [](TBaseInput& i) { i.ncfStr = "10", i.WfStr = kFibre600; }, std::nullopt, "",
                          {{"Km", "-0.665"}, {"ecfAllow", "-0.0095"}, {"xicfb", "-0.434054"}}));

    // Each road of the flexural solve.
    t.push_back(Completed("F01", "Steel-stress rule raises the area", "Ms 600",
                          [](TBaseInput& i) { i.MsEdit = "600"; }, P::Case3, "bcf=4502mm",
                          {{"x", "156.02"}, {"Acf", "499.77"}, {"bcf", "4502.43"}}));
    // F02 and F03 bracket B00's option-2 limit 1.4·Mu0 = 671.88 kN·m. At M 671 the limit holds and
    // bcf 6702.29 gives bcf=6702mm. At M 672 the limit is exceeded, so the result text is 截面不够.
    t.push_back(Completed("F02", "Just within the " + kLimitPercent + " capacity limit", "M 671",
                          [](TBaseInput& i) { i.MEdit = "671"; }, P::Case3, "bcf=6702mm",
                          {{"x", "212.92"}, {"Acf", "743.95"}, {"bcf", "6702.29"}, {"Mu0Max", "671.88"}}));
    // F03 still expects x 213.32, Acf 750.90 and bcf 6764.89: going past the limit changes the
    // result text, and F15 shows the same width once option 2 is cleared.
    t.push_back(Completed("F03", "Just beyond the " + kLimitPercent + " capacity limit", "M 672",
                          [](TBaseInput& i) { i.MEdit = "672"; }, P::Case3, "截面不够",
                          {{"x", "213.32"}, {"Acf", "750.90"}, {"bcf", "6764.89"}, {"Mu0Max", "671.88"}}));
    // F15 repeats F03's input except that option 2 is cleared. It is pushed right after F03 so
    // that the two print side by side.
    t.push_back(Completed("F15", "Beyond the " + kLimitPercent + " capacity limit, the limit not asked for", "M 672, option 2 cleared",
                          [](TBaseInput& i) { i.MEdit = "672", i.CheckBox2 = false; }, P::Case3, "bcf=6765mm",
                          {{"x", "213.32"}, {"Acf", "750.90"}, {"bcf", "6764.89"}}));
    // Each working string becomes one bullet under "Worked by hand". Only the expected entries are
    // compared; numbers in the working are for the reader.
    t.back().working = {
        "as F03 up to the width: x = 550 − √(550² − 2·(672×10⁶ + 310·3437·35)/15/500) = 550 − √113355.61 = "
        "213.32 mm, case 3, Acf = 750.90 mm², bcf = 750.90/0.111 = 6764.89 mm",
        "without option 2 the capacity limit on the unstrengthened section (exceeded, as in F03) is not "
        "compared, so the width stands: bcf=6765mm",
    };
    // At M 700, x = 224.59 exceeds 0.8·ξb·h0 = 224.128, so the road is DepthAboveLimit, Acf is
    // expected as −1 and the text is 截面不够.
    t.push_back(Completed("F04", "Compression depth above 0.8·ξb·h0", "M 700",
                          [](TBaseInput& i) { i.MEdit = "700"; }, P::DepthAboveLimit, "截面不够",
                          {{"x", "224.59"}, {"xLimit", "224.128"}, {"Acf", "-1"}}, true));
    // Clearing option 1 drops the factor 0.8, so [x] = 0.544·515 = 280.16 admits the same x =
    // 224.59 on case 3, giving Acf 967.30 and bcf 8714.44. The text is still 截面不够.
    t.push_back(Completed("F05", "Depth limit ξb·h0 without the factor 0.8", "M 700, option 1 cleared",
                          [](TBaseInput& i) { i.MEdit = "700", i.CheckBox1 = false; }, P::Case3, "截面不够",
                          {{"x", "224.59"}, {"xLimit", "280.16"}, {"Acf", "967.30"}, {"bcf", "8714.44"}}));
    // At M 1200, Mc = 1200×10⁶ + 310·3437·35 = 1237291450 and D = 550² − 2·1237291450/(15·500) =
    // 302500 − 329944.4 = −27444.4. There is no real depth, and Acf is −1.
    t.push_back(Completed("F06", "Negative discriminant", "M 1200", [](TBaseInput& i) { i.MEdit = "1200"; },
                          P::NegativeDiscriminant, "截面不够", {{"D", "-27444.4"}, {"Acf", "-1"}}, true));
    // At M 300, x = 88.96 lies between 2a′s = 70 and ξcfb·h = 112.20, which is case 2. The area
    // comes out at −191.28, so the text is 截面不够.
    t.push_back(Completed("F07", "Case 2 with a negative area", "M 300", [](TBaseInput& i) { i.MEdit = "300"; },
                          P::Case2, "截面不够", {{"x", "88.96"}, {"Acf", "-191.28"}}, true));
    // At M 100, x = 34.36 is below 2a′s = 70, which is case 1. The area is −399.44, and the text
    // is 截面不够.
    t.push_back(Completed("F08", "Case 1 with a negative area", "M 100", [](TBaseInput& i) { i.MEdit = "100"; },
                          P::Case1, "截面不够", {{"x", "34.36"}, {"Acf", "-399.44"}}, true));
    // Cutting As to 1000 lets M 300 reach case 2 with a positive area, σcf = 2000. With option 3
    // cleared the steel-stress rule is not applied, so bcf = 158.98/0.111 = 1432.25, shown as
    // bcf=1432mm.
    t.push_back(Completed("F09", "Case 2", "As 1000, M 300, option 3 cleared",
                          [](TBaseInput& i) { i.As0Str = "1000", i.MEdit = "300", i.CheckBox3 = false; }, P::Case2,
                          "bcf=1432mm",
                          {{"x", "81.38"}, {"sigmacf", "2000"}, {"Acf", "158.98"}, {"bcf", "1432.25"}}));
    // At M 200, x = 53.74 is below 70, which is case 1. Acf 49.71 gives bcf 447.83, and the text
    // rounds it to 448mm.
    t.push_back(Completed("F10", "Case 1", "As 1000, M 200, option 3 cleared",
                          [](TBaseInput& i) { i.As0Str = "1000", i.MEdit = "200", i.CheckBox3 = false; }, P::Case1,
                          "bcf=448mm", {{"x", "53.74"}, {"sigmacf", "2000"}, {"Acf", "49.71"}, {"bcf", "447.83"}}));
    // F11 is F10 with option 3 on. The steel-stress area 1365.93 replaces 49.71, so bcf =
    // 1365.93/0.111 ≈ 12305.69, shown as bcf=12306mm.
    t.push_back(Completed("F11", "Case 1 raised by the steel-stress rule", "As 1000, M 200",
                          [](TBaseInput& i) { i.As0Str = "1000", i.MEdit = "200"; }, P::Case1, "bcf=12306mm",
                          {{"x", "53.74"}, {"Acf", "1365.93"}, {"bcf", "12305.69"}}));
    // At M 120 the case-1 area is −27.96. With option 3 on, the text is still 截面不够, so a negative
    // bending area is not raised here.
    t.push_back(Completed("F12", "Case 1, negative area not raised", "As 1000, M 120",
                          [](TBaseInput& i) { i.As0Str = "1000", i.MEdit = "120"; }, P::Case1, "截面不够",
                          {{"x", "32.69"}, {"Acf", "-27.96"}}, true));
    // A negative moment takes the NoFibreNeeded road: Acf 0 and bcf=0mm.
    t.push_back(Completed("F13", "Negative moment about the fibre: no fibre", "M -100",
                          [](TBaseInput& i) { i.MEdit = "-100"; }, P::NoFibreNeeded, "bcf=0mm",
                          {{"Acf", "0"}, {"bcf", "0"}}));
    // F14 adds Ms 600 to F13. The steel-stress area 499.77, the same as F01's, sets bcf 4502.43
    // even though bending needs no fibre.
    t.push_back(Completed("F14", "No fibre for bending, raised by the steel-stress rule", "M -100, Ms 600",
                          [](TBaseInput& i) { i.MEdit = "-100", i.MsEdit = "600"; }, P::NoFibreNeeded,
                          "bcf=4502mm", {{"Acf", "499.77"}, {"bcf", "4502.43"}}));
    // F16 changes height, steel, sheet and options together. Its working below traces every
    // expected value from the typed fy and the 300 g/m² sheet's thickness of 0.167 mm.
    t.push_back(Completed("F16", "Case 2 of a deeper beam: other steel, 300 g/m² sheet, limit ξb·h0",
                          "As 1000, M 330, h 600, steel 其它 with fy 300, fibre 300, options 1 and 3 cleared",
                          [](TBaseInput& i) {
                              // The comma operator chains the assignments into one statement.
                              // Every apply is a lambda without captures, which is what lets it
                              // convert to the plain function pointer that Completed takes.
                              i.As0Str = "1000", i.MEdit = "330", i.hEdit = "600", i.SteelStr = kOtherSteel,
                              i.fystr = "300", i.WfStr = kFibre300, i.CheckBox1 = false, i.CheckBox3 = false;
                          },
                          P::Case2, "bcf=993mm",
                          {{"h0", "565"},        {"fyk", "235"},        {"xib", "0.55"},       {"psi", "0.1414775"},
                           {"ei", "1.715505e-4"}, {"Km", "0.9165"},      {"xicfb", "0.2031494"}, {"xicfbH", "121.8897"},
                           {"Mcf", "340.5e6"},   {"x", "81.155"},       {"xLimit", "310.75"},  {"sigmacf", "2000"},
                           {"Acf", "165.830"},   {"bcf", "992.996"}, {"Mu0Max", "428.51"}}));
    // In brief: ξb = 0.8/(1 + 300/660) = 0.55 and h0 = 565. x = 81.155 lies between 2a′s = 70 and
    // ξcfb·h = 121.8897, so it is case 2. Acf = 165.830 gives bcf = 165.830/0.167 = 992.996, shown
    // as bcf=993mm.
    t.back().working = {
        "a steel outside the table takes the typed fy = 300 N/mm² and Es = 2.0×10⁵ N/mm², fyk the fixed 235 N/mm², "
        "and ξb = 0.8/(1 + fy/(0.0033·Es)) = 0.8/(1 + 300/660) = 0.8/1.454545 = 0.55; h0 = 600 − 35 = 565 mm",
        "Ate = 0.5·500·600 = 150000 mm², ρte = 1000/150000 = 0.00666667; σsi = 100×10⁶/(1000·0.87·565) = "
        "203.438 N/mm²; ψ = 1.1 − 1.3/(203.438·0.00666667) = 1.1 − 0.9585225 = 0.1414775",
        "ρ = 1000/(500·565) = 0.00353982, ζ = 6.66667·0.00353982/(0.2 + 6·0.0235988) = 0.0690846; "
        "εsi = 0.1414775·100×10⁶/(0.87·2.0×10⁵·1000·565) = 1.43910×10⁻⁴; εci = 100×10⁶/(0.0690846·3.0×10⁴·500·565²) "
        "= 3.02295×10⁻⁴; εi = 4.46204×10⁻⁴·600/565 − 3.02295×10⁻⁴ = 1.715505×10⁻⁴",
        "the 300 g/m² sheet is tcf = 0.167 mm thick: Km = 1 − ncf·Ecf·tcf/420000 = 1 − 2.1×10⁵·0.167/420000 = 0.9165; "
        "Km·εcfu = 0.9165·0.0142857 = 0.0130929 > 2/3·εcfu, so [εcf] = 0.00952381",
        "ξcfb = 0.00264/(0.0033 + 0.00952381 + 1.715505×10⁻⁴) = 0.2031494; ξcfb·h = 0.2031494·600 = 121.8897 mm",
        "Mc = M + fy·As·as = 330×10⁶ + 300·1000·35 = 340.5×10⁶ N·mm; D = 600² − 2·340.5×10⁶/(15·500) = 360000 − 90800 "
        "= 269200; x = 600 − √269200 = 600 − 518.845 = 81.155 mm",
        "with option 1 cleared [x] = ξb·h0 = 0.55·565 = 310.75 mm ≥ x; 2a′s = 70 mm ≤ x < ξcfb·h: case 2, "
        "εcf = [εcf], σcf = 2.1×10⁵·0.00952381 = 2000 N/mm²",
        "Acf = (M − fy·As·(h0 − 0.5·ξcfb·h))/(Ecf·[εcf]·h·(1 − 0.5·ξcfb)) = (330×10⁶ − 300·1000·504.0552)/"
        "(2000·600·0.8984253) = 178.7834×10⁶/1078110.3 = 165.830 mm²; option 3 cleared, so no steel-stress area",
        "bcf = Acf/(ncf·tcf) = 165.830/0.167 = 992.996 mm: bcf=993mm; x0 = 300·1000/(16.5·500) = 36.36 mm < 2a′s, "
        "taken as 70 mm; Mu0 = 16.5·500·70·(565 − 35) = 306.075×10⁶ N·mm, 1.4·Mu0 = 428.51 kN·m ≥ M",
    };
    // F17 is F16 with M 220. Mc = 230.5×10⁶, D = 298533.33 and x = 53.618, which is below 70: case
    // 1, with bcf 323.247 shown as bcf=323mm.
    t.push_back(Completed("F17", "Case 1 of a deeper beam: other steel, 300 g/m² sheet, limit ξb·h0",
                          "As 1000, M 220, h 600, steel 其它 with fy 300, fibre 300, options 1 and 3 cleared",
                          [](TBaseInput& i) {
                              // The same change as F16 except for MEdit, so the section values,
                              // [x] = 310.75 and 1.4·Mu0 = 428.51 carry over.
                              i.As0Str = "1000", i.MEdit = "220", i.hEdit = "600", i.SteelStr = kOtherSteel,
                              i.fystr = "300", i.WfStr = kFibre300, i.CheckBox1 = false, i.CheckBox3 = false;
                          },
                          P::Case1, "bcf=323mm",
                          {{"Mcf", "230.5e6"}, {"D", "298533.33"}, {"x", "53.618"}, {"xLimit", "310.75"},
                           {"sigmacf", "2000"}, {"Acf", "53.9823"}, {"bcf", "323.247"}, {"Mu0Max", "428.51"}}));
    // The case-1 area uses h − a′s = 565 in its divisor, against h·(1 − 0.5·ξcfb) in F16's case 2.
    t.back().working = {
        "the section, the strains and [εcf] = 0.00952381 as in F16 (they do not depend on M)",
        "Mc = 220×10⁶ + 300·1000·35 = 230.5×10⁶ N·mm; D = 600² − 2·230.5×10⁶/(15·500) = 360000 − 61466.67 = "
        "298533.33; x = 600 − √298533.33 = 600 − 546.382 = 53.618 mm < 2a′s = 70 mm: case 1",
        "Acf = (M − fy·As·(h0 − a′s))/(Ecf·[εcf]·(h − a′s)) = (220×10⁶ − 300·1000·530)/(2000·565) = "
        "61×10⁶/1130000 = 53.9823 mm²",
        "bcf = 53.9823/0.167 = 323.247 mm: bcf=323mm; 1.4·Mu0 = 428.51 kN·m ≥ M as in F16",
    };

    // The other-concrete row. The width comes out at 753.56, yet the text is 截面不够, because the
    // fixed fcm 5.5 gives x0 = 387.44, beyond ξb·h0 = 280.16.
    t.push_back(Completed("S04", "Other concrete: ftk, fc and Ec typed, fcm fixed", "concrete 其它, fc 15, ftk 2.5, Ec 3.0",
                          [](TBaseInput& i) {
                              // fc 15 and Ec 3.0 match C30, so that only ftk 2.5 differs from B00
                              // before fcm takes effect.
                              i.CStr = kOtherConcrete, i.fcstr = "15", i.ftkstr = "2.5", i.EcStr = "3.0";
                          },
                          P::Case3, "截面不够",
                          {{"ftk", "2.5"},           {"fcm", "5.5"},           {"psi", "0.0988883"},
                           {"esi", "3.21077e-5"},    {"ei", "4.83788e-5"},     {"xicfb", "0.205093"},
                           {"xicfbH", "112.80"},    {"x", "156.02"},          {"ecf", "0.00595827"},
                           {"Acf", "83.646"},        {"bcf", "753.56"},        {"x0", "387.44"},
                           {"Vbrc", "525.06825"}}));
    // The working shows that ftk moves ψ, and through ψ every strain down to εcf, while x stays
    // 156.017 because Mc does not involve ftk.
    t.back().working = {
        "fc and Ec as C30's, so that only ftk differs from B00: σsi = 64.9373 N/mm², ρte = 0.0249964, "
        "εci = 2.07311×10⁻⁴ and x = 156.017 mm as there.",
        "ψ = 1.1 − 0.65·ftk/(σsi·ρte) = 1.1 − 0.65·2.5/(64.9373·0.0249964) = 1.1 − 1.625/1.623195 = 0.0988883",
        "εsi = ψ·Mi/(η·Es·As·h0) = 0.0988883·100×10⁶/(0.87·2.0×10⁵·3437·515) = 9.88883×10⁶/3.0798957×10¹¹ = 3.21077×10⁻⁵",
        "εi = (εci + εsi)·h/h0 − εci = (2.07311×10⁻⁴ + 3.21077×10⁻⁵)·550/515 − 2.07311×10⁻⁴ = 4.83788×10⁻⁵",
        "ξcfb = 0.8·εcu/(εcu + [εcf] + εi) = 0.00264/(0.0033 + 0.00952381 + 4.83788×10⁻⁵) = 0.205093; "
        "ξcfb·h = 112.80 mm < x, so case 3",
        "εcf = 0.8·εcu·h/x − εcu − εi = 0.00264·550/156.017 − 0.0033 − 4.83788×10⁻⁵ = 0.00930665 − 0.00334838 = "
        "0.00595827",
        "Acf = (fc·b·x − fy·As)/(Ecf·εcf) = (15·500·156.017 − 310·3437)/(2.1×10⁵·0.00595827) = 104660.6/1251.24 = "
        "83.646 mm²; the steel-stress area is negative as in B00, so it stays; bcf = 83.646/0.111 = 753.56 mm",
        "fcm of a concrete outside the table is the fixed 5.5 N/mm²: x0 = fy·As/(fcm·b) = 310·3437/(5.5·500) = "
        "387.44 mm > ξb·h0 = 0.544·515 = 280.16 mm, so the capacity-limit check finds the section insufficient: 截面不够",
        "Vbrc = 0.07·fc·b·h0 + 1.5·fyv·Asv·h0 with the typed fc = 0.07·15·500·515 + 1.5·210·1.57·515 = "
        "270375 + 254693.25 = 525068.25 N = 525.06825 kN",
    };

    // The initial strain: none without an initial moment; ψ bounded by the option.
    t.push_back(Completed("S05", "No initial moment: no initial strain", "Mi 0", [](TBaseInput& i) { i.MiEdit = "0"; },
                          P::Case3, "bcf=747mm",
                          {{"sigmasi", "0"},      {"psi", "0.2"},        {"zeta", "0.121247"},  {"esi", "0"},
                           {"eci", "0"},          {"ei", "0"},           {"xicfb", "0.205867"}, {"xicfbH", "113.227"},
                           {"x", "156.017"},      {"ecf", "0.00600665"}, {"sigmacf", "1261.40"}, {"Acf", "82.972"},
                           {"bcf", "747.50"},     {"Ld", "280.03"}}));
    // With Mi 0, σsi = 0, ψ is taken as 0.2 and all initial strains are zero. ξcfb =
    // 0.00264/0.01282381 = 0.205867, and bcf = 82.972/0.111 = 747.50, shown as bcf=747mm.
    t.back().working = {
        "σsi = Mi/(As·η·h0) = 0: the bars carry no stress when the sheet is bonded, so there is no initial "
        "strain; ψ is taken as 0.2 and εsi = εci = εi = 0 (ζ = 0.121247 as in B00, it does not depend on Mi)",
        "ξcfb = 0.8·εcu/(εcu + [εcf] + εi) = 0.00264/(0.0033 + 0.00952381 + 0) = 0.00264/0.01282381 = 0.205867; "
        "ξcfb·h = 113.227 mm",
        "x = 156.017 mm as in B00 (Mc does not depend on Mi) > ξcfb·h, so case 3",
        "εcf = 0.8·εcu·h/x − εcu − εi = 0.00264·550/156.017 − 0.0033 − 0 = 0.00930665 − 0.0033 = 0.00600665; "
        "σcf = 2.1×10⁵·0.00600665 = 1261.40 N/mm²",
        "Acf = (fc·b·x − fy·As)/(Ecf·εcf) = (15·500·156.017 − 310·3437)/1261.40 = 104660.6/1261.40 = 82.972 mm²; "
        "the steel-stress area is negative as in B00; bcf = 82.972/0.111 = 747.50 mm, bcf=747mm",
        "Ld = σcf·ncf·tcf/τcf = 1261.40·0.111/0.5 = 280.03 mm",
    };
    // With Mi 40, ψ computes to −0.902223. Option ψ 0.2～1.0 lifts it to 0.2, which sets εsi =
    // 2.59749×10⁻⁵ and then the rest of the row.
    t.push_back(Completed("S06", "ψ below 0.2 taken as 0.2 (option ψ 0.2～1.0)", "Mi 40, option ψ 0.2～1.0 ticked",
                          [](TBaseInput& i) { i.MiEdit = "40", i.CheckBox4 = true; }, P::Case3, "bcf=752mm",
                          {{"sigmasi", "25.9749"}, {"psi", "0.2"},         {"esi", "2.59749e-5"}, {"eci", "8.29243e-5"},
                           {"ei", "3.33758e-5"},   {"xicfb", "0.205333"},  {"ecf", "0.00597328"}, {"Acf", "83.436"},
                           {"bcf", "751.67"}}));
    // ρte = 0.0249964 and ftk 2.0 (0.65·2.0 = 1.3) are B00's. Only Mi changes σsi and εci.
    t.back().working = {
        "σsi = Mi/(As·η·h0) = 40×10⁶/(3437·0.87·515) = 25.9749 N/mm²",
        "ψ = 1.1 − 0.65·ftk/(σsi·ρte) = 1.1 − 1.3/(25.9749·0.0249964) = 1.1 − 2.00222 = −0.902223 < 0.2; the "
        "option bounds ψ to 0.2～1.0, so ψ = 0.2",
        "εsi = ψ·Mi/(η·Es·As·h0) = 0.2·40×10⁶/(0.87·2.0×10⁵·3437·515) = 8×10⁶/3.0798957×10¹¹ = 2.59749×10⁻⁵",
        "εci = Mi/(ζ·Ec·b·h0²) = 40×10⁶/(0.121247·3.0×10⁴·500·515²) = 8.29243×10⁻⁵; "
        "εi = (εci + εsi)·h/h0 − εci = 1.08899×10⁻⁴·550/515 − 8.29243×10⁻⁵ = 3.33758×10⁻⁵",
        "ξcfb = 0.00264/(0.0033 + 0.00952381 + 3.33758×10⁻⁵) = 0.205333; x = 156.017 mm > ξcfb·h = 112.93 mm: case 3",
        "εcf = 0.00930665 − 0.0033 − 3.33758×10⁻⁵ = 0.00597328; Acf = 104660.6/(2.1×10⁵·0.00597328) = 83.436 mm²; "
        "bcf = 83.436/0.111 = 751.67 mm",
    };
    // With Mi 900, ψ = 1.01101 is bounded down to 1.0. The larger εi lowers ξcfb to 0.164267 and
    // εcf to 0.00275908, so Acf rises to 180.63 and bcf = 180.63/0.111 ≈ 1627, shown as
    // bcf=1627mm.
    t.push_back(Completed("S07", "ψ above 1.0 taken as 1.0 (option ψ 0.2～1.0)", "Mi 900, option ψ 0.2～1.0 ticked",
                          [](TBaseInput& i) { i.MiEdit = "900", i.CheckBox4 = true; }, P::Case3, "bcf=1627mm",
                          {{"sigmasi", "584.435"}, {"psi", "1"}, {"esi", "0.00292218"}, {"ei", "0.00324757"},
                           {"xicfb", "0.164267"}, {"ecf", "0.00275908"}, {"Acf", "180.63"}}));
    // εci here, 0.00186580, is nine times S06's value for 100/9 of the moment, which follows from
    // εci = Mi/(ζ·Ec·b·h0²) being linear in Mi.
    t.back().working = {
        "σsi = 900×10⁶/(3437·0.87·515) = 584.435 N/mm²; ψ = 1.1 − 1.3/(584.435·0.0249964) = 1.1 − 0.0889884 = "
        "1.01101 > 1.0, so ψ = 1.0",
        "εsi = 1.0·900×10⁶/3.0798957×10¹¹ = 0.00292218; εci = 900×10⁶/(0.121247·3.0×10⁴·500·515²) = 0.00186580; "
        "εi = (0.00186580 + 0.00292218)·550/515 − 0.00186580 = 0.00324757",
        "ξcfb = 0.00264/(0.0033 + 0.00952381 + 0.00324757) = 0.164267; x = 156.017 mm > ξcfb·h = 90.35 mm: case 3",
        "εcf = 0.00930665 − 0.0033 − 0.00324757 = 0.00275908; Acf = 104660.6/(2.1×10⁵·0.00275908) = 180.63 mm²",
    };

    // Other sections and materials, each on the road of the default beam (case 3).
    t.push_back(Completed("S08", "Flanges narrower than the web taken as none", "bf 400, hf 120, b′f 300, h′f 80",
                          [](TBaseInput& i) { i.bfEdit = "400", i.hfEdit = "120", i.bf1Edit = "300", i.hf1Edit = "80"; },
                          P::Case3, "bcf=762mm",
                          {{"bf", "500"}, {"bf1", "500"}, {"gammaf1", "0"}, {"Ate", "137500"}, {"zeta", "0.121247"},
                           {"x", "156.02"}, {"Acf", "84.63"}, {"bcf", "762.45"}}));
    // Both flanges, being narrower than the 500 mm web, are raised to 500, so γ′f = 0 and every
    // later value matches B00.
    t.back().working = {
        "bf = max(bf, b) = max(400, 500) = 500 mm and b′f = max(b′f, b) = max(300, 500) = 500 mm: a flange narrower "
        "than the web is no flange, whatever its depth",
        "γ′f = (b′f − b)·h′f/(b·h0) = 0·80/(500·515) = 0; Ate = 0.5·b·h + (bf − b)·hf = 0.5·500·550 + 0·120 = "
        "137500 mm²",
        "the section is then B00's, and so is every value after it: ζ = 0.121247, x = 156.02 mm, case 3, "
        "Acf = 84.63 mm², bcf = 762.45 mm: bcf=762mm",
    };
    // A narrower web and more steel. bf and b′f both become 450, and case 3 gives Acf 252.077 and
    // bcf 2270.96, shown as bcf=2271mm. With Mu0 420.708×10⁶, the limit 1.4·Mu0 = 588.99 kN·m is
    // well above M.
    t.push_back(Completed("S09", "Narrower web, other bar area", "b 450, As 3000",
                          [](TBaseInput& i) { i.bEdit = "450", i.As0Str = "3000"; }, P::Case3, "bcf=2271mm",
                          {{"bf", "450"},          {"bf1", "450"},         {"gammaf1", "0"},      {"Ate", "123750"},
                           {"rho", "0.0129450"},   {"psi", "0.379200"},    {"zeta", "0.120228"},  {"esi", "1.410555e-4"},
                           {"eci", "2.322975e-4"},  {"ei", "1.66429e-4"},   {"xicfb", "0.2032295"}, {"Mcf", "547.55e6"},
                           {"D", "140262.96"},     {"x", "175.483"},       {"ecf", "0.004807875"}, {"Acf", "252.077"},
                           {"bcf", "2270.96"},     {"x0", "125.2525"},      {"Mu0", "420.708e6"},  {"Vbrc", "498.03075"}, {"Mu0Max", "588.99"}}));
    // The steel-stress area here is −417.62, below Acf, so the bending area stands. x0 = 125.2525
    // lies between 70 and 280.16, so Mu0 uses x0 directly.
    t.back().working = {
        "bf = max(0, 450) = 450 mm and b′f = max(200, 450) = 450 mm, so γ′f = 0; h0 = 515 mm",
        "Ate = 0.5·b·h = 0.5·450·550 = 123750 mm²; ρte = As/Ate = 3000/123750 = 0.0242424; ρ = As/(b·h0) = "
        "3000/(450·515) = 0.0129450",
        "σsi = Mi/(As·η·h0) = 100×10⁶/(3000·0.87·515) = 74.3965 N/mm²; ψ = 1.1 − 0.65·ftk/(σsi·ρte) = "
        "1.1 − 1.3/(74.3965·0.0242424) = 1.1 − 0.720800 = 0.379200",
        "ζ = αE·ρ/(0.2 + 6·αE·ρ) (γ′f = 0) = 6.66667·0.0129450/(0.2 + 6·0.0862999) = 0.0862999/0.717799 = 0.120228",
        "εsi = ψ·Mi/(η·Es·As·h0) = 0.379200·100×10⁶/(0.87·2.0×10⁵·3000·515) = 3.79200×10⁷/2.68830×10¹¹ = 1.410555×10⁻⁴",
        "εci = Mi/(ζ·Ec·b·h0²) = 100×10⁶/(0.120228·3.0×10⁴·450·515²) = 2.322975×10⁻⁴; εi = (εci + εsi)·h/h0 − εci = "
        "3.73353×10⁻⁴·550/515 − 2.322975×10⁻⁴ = 1.66429×10⁻⁴",
        "ξcfb = 0.8·εcu/(εcu + [εcf] + εi) = 0.00264/(0.0033 + 0.00952381 + 1.66429×10⁻⁴) = 0.2032295; "
        "ξcfb·h = 111.78 mm",
        "Mc = M + fy·As·as = 515×10⁶ + 310·3000·35 = 547.55×10⁶ N·mm; D = h² − 2·Mc/(fc·b) = 302500 − "
        "2·547.55×10⁶/(15·450) = 302500 − 162237.04 = 140262.96; x = 550 − √140262.96 = 550 − 374.517 = 175.483 mm",
        "[x] = 0.8·0.544·515 = 224.128 mm ≥ x; x ≥ 2a′s = 70 mm and x ≥ ξcfb·h: case 3",
        "εcf = 0.8·εcu·h/x − εcu − εi = 0.00264·550/175.483 − 0.0033 − 1.66429×10⁻⁴ = 0.00827430 − 0.00346643 = "
        "0.004807875",
        "Acf = (fc·b·x − fy·As)/(Ecf·εcf) = (15·450·175.483 − 310·3000)/(2.1×10⁵·0.004807875) = "
        "(1184510.4 − 930000)/1009.654 = 254510.4/1009.654 = 252.077 mm²; the steel-stress area "
        "(380×10⁶/(335·0.87·515) − 3000)·2.0·515/(2.1·550) = −417.62 mm² is smaller",
        "bcf = 252.077/0.111 = 2270.96 mm: bcf=2271mm",
        "x0 = fy·As/(fcm·b) = 310·3000/(16.5·450) = 125.2525 mm, between 2a′s = 70 mm and ξb·h0 = 280.16 mm; "
        "Mu0 = fcm·b·x0·(h0 − x0/2) = 16.5·450·125.2525·452.374 = 420.708×10⁶ N·mm; 1.4·Mu0 = 588.99 kN·m ≥ M",
        "Vbrc = 0.07·fc·b·h0 + 1.5·fyv·Asv·h0 = 0.07·15·450·515 + 1.5·210·1.57·515 = 243337.5 + 254693.25 = "
        "498030.75 N = 498.03075 kN",
    };
    // Raising as to 40 moves both h0 (600 − 40 = 560) and a′s, so 2a′s = 80 and [x] =
    // 0.8·0.544·560 = 243.712.
    t.push_back(Completed("S10", "Deeper beam, bars further from the face", "h 600, as 40, M 580",
                          [](TBaseInput& i) { i.hEdit = "600", i.aasstr = "40", i.MEdit = "580"; }, P::Case3,
                          "bcf=859mm",
                          {{"h0", "560"},          {"as1", "40"},          {"Ate", "150000"},     {"rhote", "0.0229133"},
                           {"psi", "0.149960"},    {"esi", "4.47774e-5"},  {"eci", "1.79507e-4"}, {"ei", "6.07977e-5"},
                           {"xicfb", "0.204896"},  {"xicfbH", "122.937"},  {"Mcf", "622618800"},  {"D", "193968.32"},
                           {"x", "159.582"},       {"xLimit", "243.712"},  {"ecf", "0.006565155"}, {"Acf", "95.303"},
                           {"AcfSteel", "-985.55"}, {"bcf", "858.584"}}));
    // Mc grows by 310·3437·40 = 42618800. x = 159.582 stays in case 3, and bcf = 95.303/0.111 =
    // 858.584, shown as bcf=859mm.
    t.back().working = {
        "h0 = h − as = 600 − 40 = 560 mm, a′s = as = 40 mm; Ate = 0.5·500·600 = 150000 mm², ρte = 3437/150000 = "
        "0.0229133, ρ = 3437/(500·560) = 0.0122750",
        "σsi = 100×10⁶/(3437·0.87·560) = 59.7191 N/mm²; ψ = 1.1 − 1.3/(59.7191·0.0229133) = 1.1 − 0.950040 = 0.149960",
        "ζ = 6.66667·0.0122750/(0.2 + 6·0.0818333) = 0.118427; εsi = 0.149960·100×10⁶/(0.87·2.0×10⁵·3437·560) = "
        "1.49960×10⁷/3.3490128×10¹¹ = 4.47774×10⁻⁵",
        "εci = 100×10⁶/(0.118427·3.0×10⁴·500·560²) = 1.79507×10⁻⁴; εi = (εci + εsi)·h/h0 − εci = "
        "2.24284×10⁻⁴·600/560 − 1.79507×10⁻⁴ = 6.07977×10⁻⁵",
        "ξcfb = 0.00264/(0.0033 + 0.00952381 + 6.07977×10⁻⁵) = 0.204896; ξcfb·h = 0.204896·600 = 122.937 mm",
        "Mc = M + fy·As·as = 580×10⁶ + 310·3437·40 = 580×10⁶ + 42618800 = 622618800 N·mm; D = 600² − "
        "2·622618800/(15·500) = 360000 − 166031.68 = 193968.32; x = 600 − √193968.32 = 600 − 440.418 = 159.582 mm",
        "[x] = 0.8·0.544·560 = 243.712 mm ≥ x; x ≥ 2a′s = 80 mm and x ≥ ξcfb·h: case 3",
        "εcf = 0.00264·600/159.582 − 0.0033 − 6.07977×10⁻⁵ = 0.00992595 − 0.00336080 = 0.006565155",
        "Acf = (15·500·159.582 − 310·3437)/(2.1×10⁵·0.006565155) = (1196862.4 − 1065470)/1378.683 = "
        "131392.4/1378.683 = 95.303 mm²",
        "Acf,s = (Ms/(fyk·η·h0) − As)·Es·h0/(Ecf·h) = (380×10⁶/(335·0.87·560) − 3437)·2.0·560/(2.1·600) = "
        "(2328.260 − 3437)·0.888889 = −985.55 mm² < Acf; bcf = 95.303/0.111 = 858.584 mm: bcf=859mm",
    };
    // Other steel with Es 1.95 and Ms 370. Here the steel-stress area, 66.990, is positive but
    // still below Acf 109.555, so the bending area decides: bcf 986.985, shown as bcf=987mm.
    t.push_back(Completed("S11", "Other steel: fy and Es typed, fyk fixed", "steel 其它 with fy 300 and Es 1.95, Ms 370",
                          [](TBaseInput& i) {
                              // fy and Es are typed for the other steel, while fyk takes the fixed
                              // 235 that the steel-stress area uses.
                              i.SteelStr = kOtherSteel, i.fystr = "300", i.EsStr = "1.95", i.MsEdit = "370";
                          },
                          P::Case3, "bcf=987mm",
                          {{"fy1", "300"},         {"fyk", "235"},          {"alphaE", "6.5"},     {"zeta", "0.120406"},
                           {"esi", "9.96073e-5"},  {"eci", "2.08759e-4"},   {"ei", "1.20564e-4"},  {"xib", "0.545628"},
                           {"xLimit", "224.799"},  {"Mcf", "551088500"},    {"x", "155.6105"},     {"ecf", "0.005910425"},
                           {"AcfSteel", "66.990"}, {"Acf", "109.555"},      {"bcf", "986.985"},    {"x0", "124.982"},
                           {"x0Limit", "280.998"}, {"Mu0", "466.582e6"}, {"Mu0Max", "653.21"}}));
    // ξb moves with Es: 0.8/(1 + 300/643.5) = 0.545628. So [x] = 224.799 and the x0 limit is
    // 0.545628·515 = 280.998.
    t.back().working = {
        "a steel outside the table takes the typed fy = 300 N/mm² and Es = 1.95×10⁵ N/mm², f′y = fy = 300 N/mm², "
        "and fyk the fixed 235 N/mm²; ξb = 0.8/(1 + fy/(0.0033·Es)) = 0.8/(1 + 300/643.5) = 0.8/1.466200 = 0.545628",
        "αE = Es/Ec = 1.95×10⁵/3.0×10⁴ = 6.5; ζ = 6.5·0.0133476/(0.2 + 6·0.0867592) = 0.0867592/0.720555 = 0.120406",
        "ψ = 0.299111 as in B00 (it does not depend on Es); εsi = 0.299111·100×10⁶/(0.87·1.95×10⁵·3437·515) = "
        "2.99111×10⁷/3.0028983×10¹¹ = 9.96073×10⁻⁵",
        "εci = 100×10⁶/(0.120406·3.0×10⁴·500·515²) = 2.08759×10⁻⁴; εi = 3.08367×10⁻⁴·550/515 − 2.08759×10⁻⁴ = "
        "1.20564×10⁻⁴; ξcfb = 0.00264/(0.0033 + 0.00952381 + 1.20564×10⁻⁴) = 0.203950, ξcfb·h = 112.17 mm",
        "Mc = 515×10⁶ + 300·3437·35 = 515×10⁶ + 36088500 = 551088500 N·mm; D = 550² − 2·551088500/(15·500) = "
        "302500 − 146956.93 = 155543.07; x = 550 − √155543.07 = 550 − 394.3895 = 155.6105 mm",
        "[x] = 0.8·ξb·h0 = 0.8·0.545628·515 = 224.799 mm ≥ x; x ≥ 2a′s and x ≥ ξcfb·h: case 3",
        "εcf = 0.00264·550/155.6105 − 0.0033 − 1.20564×10⁻⁴ = 0.00933099 − 0.00342056 = 0.005910425",
        "Acf = (15·500·155.6105 − 300·3437)/(2.1×10⁵·0.005910425) = (1167078.9 − 1031100)/1241.189 = "
        "135978.9/1241.189 = 109.555 mm²",
        "Acf,s = (370×10⁶/(235·0.87·515) − 3437)·1.95·515/(2.1·550) = (3514.046 − 3437)·0.869481 = 66.990 mm² < Acf, "
        "so Acf stands; bcf = 109.555/0.111 = 986.985 mm: bcf=987mm",
        "x0 = fy·As/(fcm·b) = 300·3437/(16.5·500) = 124.982 mm ≤ ξb·h0 = 0.545628·515 = 280.998 mm; "
        "Mu0 = 16.5·500·124.982·(515 − 62.491) = 466.582×10⁶ N·mm, 1.4·Mu0 = 653.21 kN·m ≥ M",
    };
    // C40 is picked by its list text, so fc, fcm, ftk and Ec all come from the concrete table
    // rather than from typed values.
    t.push_back(Completed("S12", "Concrete C40", "concrete C40",
                          [](TBaseInput& i) { i.CStr = kConcreteList.Position("C40"); }, P::Case3, "bcf=259mm",
                          {{"fc", "19.5"},        {"fcm", "21.5"},        {"ftk", "2.45"},       {"Ec", "3.25"},
                           {"alphaE", "6.15385"}, {"psi", "0.1189105"},    {"zeta", "0.118555"},  {"esi", "3.86086e-5"},
                           {"eci", "1.95710e-4"}, {"ei", "5.45332e-5"},   {"xicfb", "0.204995"}, {"xicfbH", "112.747"},
                           {"D", "189209.45"},    {"x", "115.018"},       {"ecf", "0.00926959"}, {"Acf", "28.744"},
                           {"bcf", "258.959"},    {"x0", "99.1135"},      {"Mu0", "495.916e6"},  {"Vbrc", "606.18075"}, {"Mu0Max", "694.28"}}));
    // The stronger concrete shortens x to 115.018 and shrinks Acf to 28.744, giving bcf = 258.959,
    // shown as bcf=259mm. Vbrc rises with fc to 606.18075.
    t.back().working = {
        "C40 from the concrete table: fc = 19.5 N/mm², fcm = 21.5 N/mm², ftk = 2.45 N/mm², Ec = 3.25×10⁴ N/mm²",
        "ψ = 1.1 − 0.65·2.45/(64.9373·0.0249964) = 1.1 − 1.5925/1.623195 = 1.1 − 0.9810895 = 0.1189105; "
        "αE = 2.0×10⁵/3.25×10⁴ = 6.15385",
        "ζ = 6.15385·0.0133476/(0.2 + 6·0.0821389) = 0.118555; εsi = 0.1189105·100×10⁶/3.0798957×10¹¹ = 3.86086×10⁻⁵",
        "εci = 100×10⁶/(0.118555·3.25×10⁴·500·515²) = 1.95710×10⁻⁴; εi = 2.34318×10⁻⁴·550/515 − 1.95710×10⁻⁴ = "
        "5.45332×10⁻⁵",
        "ξcfb = 0.00264/(0.0033 + 0.00952381 + 5.45332×10⁻⁵) = 0.204995; ξcfb·h = 112.747 mm",
        "Mc = 552291450 N·mm as in B00; D = 550² − 2·552291450/(19.5·500) = 302500 − 113290.55 = 189209.45; "
        "x = 550 − √189209.45 = 550 − 434.982 = 115.018 mm ≤ [x] = 224.128 mm, ≥ ξcfb·h: case 3",
        "εcf = 0.00264·550/115.018 − 0.0033 − 5.45332×10⁻⁵ = 0.0126241 − 0.00335453 = 0.00926959",
        "Acf = (19.5·500·115.018 − 310·3437)/(2.1×10⁵·0.00926959) = (1121424.3 − 1065470)/1946.614 = "
        "55954.3/1946.614 = 28.744 mm²; the steel-stress area is B00's (−807.32 mm²); bcf = 28.744/0.111 = "
        "258.959 mm: bcf=259mm",
        "x0 = 310·3437/(21.5·500) = 99.1135 mm ≤ ξb·h0 = 280.16 mm; Mu0 = 21.5·500·99.1135·(515 − 49.5567) = "
        "495.916×10⁶ N·mm, 1.4·Mu0 = 694.28 kN·m ≥ M",
        "Vbrc = 0.07·19.5·500·515 + 1.5·210·1.57·515 = 351487.5 + 254693.25 = 606180.75 N = 606.18075 kN",
    };

    // Shear strengthening.
    t.push_back(Completed("V01", "Strips needed", "V 700", [](TBaseInput& i) { i.VEdit = "700"; }, P::Case3,
                          "bcf=762mm",
                          {{"Vbrc", "525.06825"}, {"Vbcf(1)", "84.5376"}, {"Wscf", "2.06928"}, {"Vbcf", "174.932"}}));
    // V01, at V 700, needs strips of ratio (700 − 525.06825)/84.5376 = 2.06928. Lowering hcf from
    // 400 to 300 scales the ratio by 4/3 to 2.75904, while Vbcf stays at 174.932.
    t.push_back(Completed("V02", "Lower strips", "V 700, hcf 300",
                          [](TBaseInput& i) { i.VEdit = "700", i.hcfStr = "300"; }, P::Case3, "bcf=762mm",
                          {{"Wscf", "2.75904"}, {"Vbcf", "174.932"}}));
    // Vbcf,1 is proportional to φ. The closed wrap with φ 1.0 gives 99.456, and B00's 84.5376
    // equals 99.456·0.85.
    t.push_back(Completed("V03", "Closed wrap", "wrap 封闭粘贴", [](TBaseInput& i) { i.RadioGroup1 = kClosedWrap; }, P::Case3,
                          "bcf=762mm", {{"phi", "1.0"}, {"Vbcf(1)", "99.456"}}));
    // Side strips use φ 0.7, giving 99.456·0.7 = 69.6192.
    t.push_back(Completed("V04", "Side strips", "wrap 侧面粘贴", [](TBaseInput& i) { i.RadioGroup1 = kSideStrips; }, P::Case3,
                          "bcf=762mm", {{"phi", "0.7"}, {"Vbcf(1)", "69.6192"}}));
    // λ 1.0 is below 1.5 and is taken as 1.5, giving εcfv 0.0036190. V06 and V07 cover the middle
    // range and the capped 3.
    t.push_back(Completed("V05", "Shear span ratio below 1.5", "λ 1.0", [](TBaseInput& i) { i.lambdaEdit = "1.0"; },
                          P::Case3, "bcf=762mm", {{"lambda", "1.5"}, {"ecfv", "0.0036190"}}));
    // A λ of 2.0 lies inside 1.5…3 and is kept as given.
    t.push_back(Completed("V06", "Shear span ratio within 1.5…3", "λ 2.0", [](TBaseInput& i) { i.lambdaEdit = "2.0"; },
                          P::Case3, "bcf=762mm", {{"lambda", "2"}, {"ecfv", "0.0041905"}}));
    // λ 3.5 is taken as 3, so εcfv matches B00's 0.0053333.
    t.push_back(Completed("V07", "Shear span ratio above 3", "λ 3.5", [](TBaseInput& i) { i.lambdaEdit = "3.5"; },
                          P::Case3, "bcf=762mm", {{"lambda", "3"}, {"ecfv", "0.0053333"}}));

    // Stirrups of Ⅱ级 raise fyv to 310, Vbrc to 646.35075 and so cut the needed strip ratio to
    // 0.634620.
    t.push_back(Completed("V08", "Stirrups of Ⅱ级", "V 700, stirrups Ⅱ级",
                          [](TBaseInput& i) { i.VEdit = "700", i.SteelvStr = kSteelList.Position("Ⅱ级"); }, P::Case3,
                          "bcf=762mm",
                          {{"fyv", "310"}, {"Vbrc", "646.35075"}, {"Wscf", "0.634620"}, {"Vbcf", "53.64925"}}));
    // The strips carry only what the concrete and stirrups leave: Vbcf = V − Vbrc = 53.64925 kN.
    t.back().working = {
        "fyv of Ⅱ级 from the steel table: 310 N/mm²; Vbcf at a ratio of 1 = 84.5376 kN as in B00",
        "Vbrc = 0.07·fc·b·h0 + 1.5·fyv·Asv·h0, Asv in mm²/mm, = 0.07·15·500·515 + 1.5·310·1.57·515 = "
        "270375 + 375975.75 = 646350.75 N = 646.35075 kN",
        "V = 700 > Vbrc: Wscf = (V − Vbrc)/Vbcf,1 = 53.64925/84.5376 = 0.634620; Vbcf = 84.5376·0.634620 = "
        "53.64925 kN",
    };
    // The typed Asv 2000 enters the shear formula as 2.0, per the working's mm²/mm, and raises
    // Vbrc to 594.825.
    t.push_back(Completed("V09", "More stirrup area", "V 700, Asv 2000",
                          [](TBaseInput& i) { i.VEdit = "700", i.AsvsStr = "2000"; }, P::Case3, "bcf=762mm",
                          {{"Asv", "2000"}, {"Vbrc", "594.825"}, {"Wscf", "1.244121"}, {"Vbcf", "105.175"}}));
    // Vbcf at a ratio of 1 is B00's 84.5376, because the sheet and wrap are unchanged.
    t.back().working = {
        "Vbrc = 0.07·fc·b·h0 + 1.5·fyv·Asv·h0, Asv in mm²/mm, = 0.07·15·500·515 + 1.5·210·2.0·515 = "
        "270375 + 324450 = 594825 N = 594.825 kN",
        "Wscf = (700 − 594.825)/84.5376 = 105.175/84.5376 = 1.244121; Vbcf = 105.175 kN",
    };
    // An other stirrup steel takes the typed fyv 270, between the default 210 and Ⅱ级's 310.
    t.push_back(Completed("V10", "Other stirrup steel: fyv typed", "V 700, stirrups 其它 with fyv 270",
                          [](TBaseInput& i) { i.VEdit = "700", i.SteelvStr = kOtherSteel, i.fyvStr = "270"; },
                          P::Case3, "bcf=762mm",
                          {{"fyv", "270"}, {"Vbrc", "597.83775"}, {"Wscf", "1.208483"}, {"Vbcf", "102.16225"}}));
    // The stirrup term is 1.5·270·1.57·515 = 327462.75 N.
    t.back().working = {
        "a stirrup steel outside the table takes the typed fyv = 270 N/mm²",
        "Vbrc = 0.07·15·500·515 + 1.5·270·1.57·515 = 270375 + 327462.75 = 597837.75 N = 597.83775 kN",
        "Wscf = (700 − 597.83775)/84.5376 = 102.16225/84.5376 = 1.208483; Vbcf = 102.16225 kN",
    };
    // Two layers of a typed 0.2 mm sheet in a closed wrap. Km = 0.8 still leaves [εcf] at
    // 2/3·εcfu, so the bending solve is B00's, but the width and shear both follow the new layers
    // and thickness.
    t.push_back(Completed("V11", "Two layers of a typed sheet, closed strips needed",
                          "fibre 其他 with tcf 0.2, ncf 2, wrap 封闭粘贴, V 700",
                          [](TBaseInput& i) {
                              // The fibre entry 其他 is what makes the typed tcfEdit count.
                              i.WfStr = kOtherFibre, i.tcfEdit = "0.2", i.ncfStr = "2", i.RadioGroup1 = kClosedWrap,
                              i.VEdit = "700";
                          },
                          P::Case3, "bcf=212mm",
                          {{"tcf", "0.2"},        {"Km", "0.8"},          {"ecfAllow", "0.00952381"}, {"sigmacf", "1236.66"},
                           {"Acf", "84.632"},     {"AcfSteel", "-807.32"}, {"bcf", "211.5795"},       {"Ld", "989.33"},
                           {"phi", "1.0"},        {"Vbcf(1)", "358.4"},   {"Wscf", "0.488091"},      {"Vbcf", "174.93175"}}));
    // The doubled layers halve the width relative to a single 0.4 mm layer: bcf = 84.632/0.4 =
    // 211.5795, shown as bcf=212mm. Vbcf,1 grows to 358.4, so the ratio falls to 0.488091.
    t.back().working = {
        "a sheet outside the list takes the typed tcf = 0.2 mm and the listed modulus Ecf = 2.1×10⁵ N/mm²",
        "Km = 1 − ncf·Ecf·tcf/420000 = 1 − 2·2.1×10⁵·0.2/420000 = 0.8; Km·εcfu = 0.0114286 > 2/3·εcfu = 0.00952381, "
        "so [εcf] = 0.00952381 and the flexural solve is B00's: case 3, εcf = 0.0058888, σcf = 2.1×10⁵·0.0058888 = "
        "1236.66 N/mm², Acf = 104660.6/1236.66 = 84.632 mm², Acf,s = −807.32 mm²",
        "bcf = Acf/(ncf·tcf) = 84.632/(2·0.2) = 211.5795 mm: bcf=212mm",
        "Ld = Ecf·εcf·Acf/(τcf·bcf) = σcf·ncf·tcf/τcf = 1236.66·0.4/0.5 = 989.33 mm",
        "closed strips: φ = 1.0; Vbcf,1 = 2·φ·ncf·tcf·εcfv·Ecf·hcf = 2·1.0·2·0.2·0.0053333·2.1×10⁵·400 = 358400 N = "
        "358.4 kN",
        "Vbrc = 525.06825 kN as in B00 < V: Wscf = (700 − 525.06825)/358.4 = 174.93175/358.4 = 0.488091; "
        "Vbcf = 174.93175 kN",
    };

    // Inputs that stop the calculation.
    t.push_back(Stopped("E01", "Zero web width", "b 0", [](TBaseInput& i) { i.bEdit = "0"; }, kDiv0, "γf'", "gammaf1"));
    // With h 35 equal to as, h0 is 0. The default b′f is raised to b, so γ′f = (b′f −
    // b)·h′f/(b·h0) is 0/0, an invalid operation rather than a division by zero.
    t.push_back(Stopped("E02", "h equal to as (0/0 with b′f raised to b)", "h 35",
                        [](TBaseInput& i) { i.hEdit = "35"; }, kInvalid, "γf'", "gammaf1"));
    // h 0 with no tension flange makes Ate = 0.5·b·h + (bf − b)·hf = 0, so ρte = As/Ate is the
    // first division by zero.
    t.push_back(Stopped("E03", "Zero height without tension flange", "h 0", [](TBaseInput& i) { i.hEdit = "0"; },
                        kDiv0, "ρte", "rhote"));
    // The expected kind means the empty Ec reaches αE = Es/Ec as a zero divisor.
    t.push_back(Stopped("E04", "Other concrete with an empty Ec", "concrete 其它, Ec empty",
                        [](TBaseInput& i) { i.CStr = kOtherConcrete, i.EcStr = ""; }, kDiv0, "αE", "alphaE"));
    // As 0 stops at σsi = Mi/(As·η·h0).
    t.push_back(Stopped("E05", "No tension bars", "As 0", [](TBaseInput& i) { i.As0Str = "0"; }, kDiv0, "σsi",
                        "sigmasi"));
    // ρ = −1287.5/(500·515) = −0.005, so 6·αE·ρ = 40·(−0.005) = −0.2, and ζ's divisor 0.2 + 6·αE·ρ
    // is 0.
    t.push_back(Stopped("E07", "Divisor of ζ zero (negative bar area)", "As -1287.5",
                        [](TBaseInput& i) { i.As0Str = "-1287.5"; }, kDiv0, "ζ", "zeta"));
    // An empty Es makes εsi's divisor η·Es·As·h0 zero.
    t.push_back(Stopped("E08", "Other steel with an empty Es", "steel 其它, Es empty",
                        [](TBaseInput& i) { i.SteelStr = kOtherSteel, i.EsStr = ""; }, kDiv0, "εsi", "esi"));
    // γ′f = (900 − 700)·(−515)/(700·515) = −0.285714. The title says this drives ζ to zero, which
    // stops εci = Mi/(ζ·Ec·b·h0²).
    t.push_back(Stopped("E09", "ζ zero (negative compression flange)", "b 700, b′f 900, h′f -515",
                        [](TBaseInput& i) { i.bEdit = "700", i.bf1Edit = "900", i.hf1Edit = "-515"; }, kDiv0, "εci",
                        "eci"));
    // The thickness is written to 17 significant digits, enough for the text to name one exact
    // double.
    t.push_back(Stopped("E10", "Divisor of ξcfb zero", "Mi 180, fibre 其他 with tcf 2.5227907666626805",
                        [](TBaseInput& i) { i.MiEdit = "180", i.WfStr = kOtherFibre, i.tcfEdit = "2.5227907666626805"; }, kDiv0,
                        "ξcfb", "xicfb"));
    // With Es 2.0, 0.0033·Es = 660, so ξb = 0.8/(1 + fy/660) has divisor 1 + (−660)/660 = 0.
    t.push_back(Stopped("E11", "fy = −330·Es for other steel", "steel 其它, fy -660, Es 2.0",
                        [](TBaseInput& i) { i.SteelStr = kOtherSteel, i.fystr = "-660", i.EsStr = "2.0"; }, kDiv0, "ξb", "xib"));
    // fc 0 makes the divisor of D = h² − 2·Mc/(fc·b) zero.
    t.push_back(Stopped("E12", "Zero concrete strength", "concrete 其它, fc 0",
                        [](TBaseInput& i) { i.CStr = kOtherConcrete, i.fcstr = "0"; }, kDiv0, "D", "ecf"));
    // ncf 2 with tcf 1 gives Km = 1 − 2·2.1×10⁵·1/420000 = 0, so [εcf] = 0. At M 100 this is case
    // 1, whose area divides by Ecf·[εcf]·(h − a′s).
    t.push_back(Stopped("E13", "[εcf] zero in case 1", "ncf 2, fibre 其他 with tcf 1, M 100",
                        [](TBaseInput& i) { i.ncfStr = "2", i.WfStr = kOtherFibre, i.tcfEdit = "1", i.MEdit = "100"; }, kDiv0,
                        "Acf", "Acf"));
    // The same zero [εcf] at M 300 reaches case 2, whose divisor Ecf·[εcf]·h·(1 − 0.5·ξcfb) is
    // zero through [εcf].
    t.push_back(Stopped("E14", "[εcf] zero in case 2", "ncf 2, fibre 其他 with tcf 1, M 300",
                        [](TBaseInput& i) { i.ncfStr = "2", i.WfStr = kOtherFibre, i.tcfEdit = "1", i.MEdit = "300"; }, kDiv0,
                        "Acf", "Acf"));
    // Here the case-2 divisor is zero through its other factor: with ξcfb = 2, 1 − 0.5·ξcfb = 0.
    t.push_back(Stopped("E15", "ξcfb = 2 in case 2", "Mi 120, fibre 其他 with tcf 2.3047673639086965",
                        [](TBaseInput& i) { i.MiEdit = "120", i.WfStr = kOtherFibre, i.tcfEdit = "2.3047673639086965"; }, kDiv0,
                        "Acf", "Acf"));
    // With as 0 and M 0, Mc = 0 and D = h², so x = h − √h² = 0. The negative ξcfb of ten 600 g/m²
    // layers (see S03) keeps the road on case 3, where εcf = 0.8·εcu·h/x divides by x.
    t.push_back(Stopped("E16", "x = 0 in case 3", "as 0, M 0, ncf 10, fibre 600",
                        [](TBaseInput& i) { i.aasstr = "0", i.MEdit = "0", i.ncfStr = "10", i.WfStr = kFibre600; }, kDiv0,
                        "εcf", "ecf"));
    // M is written to 17 significant digits for an exact double. The title records εcf = 0 on case
    // 3, which zeroes the area's divisor Ecf·εcf.
    t.push_back(Stopped("E17", "εcf = 0 in case 3", "Mi 1600, M 512.83341934615419, option 1 cleared",
                        [](TBaseInput& i) { i.MiEdit = "1600", i.MEdit = "512.83341934615419", i.CheckBox1 = false; },
                        kDiv0, "Acf", "Acf"));
    // Unlike E03, the tension flange gives Ate = (700 − 500)·150 = 30000, so ρte can be formed.
    // The title places the zero height in the steel-stress area, whose divisor Ecf·h is zero.
    t.push_back(Stopped("E18", "Zero height with the steel-stress rule", "h 0, bf 700, hf 150",
                        [](TBaseInput& i) { i.hEdit = "0", i.bfEdit = "700", i.hfEdit = "150"; }, kDiv0, "AcfSteel",
                        ""));
    // No layers make bcf = Acf/(ncf·tcf) divide by zero.
    t.push_back(Stopped("E19", "No layers", "ncf 0", [](TBaseInput& i) { i.ncfStr = "0"; }, kDiv0, "bcf", "bcf"));
    // A zero typed thickness zeroes the same divisor through tcf.
    t.push_back(Stopped("E20", "No sheet thickness", "fibre 其他 with tcf 0",
                        [](TBaseInput& i) { i.WfStr = kOtherFibre, i.tcfEdit = "0"; }, kDiv0, "bcf", "bcf"));
    // With tcf 1e-20, Km stays near 1 and [εcf] at 2/3·εcfu, so Acf remains about 84.63. bcf =
    // Acf/1e-20 is then about 8.5×10²¹ mm, far beyond 2⁶³ ≈ 9.2×10¹⁸.
    t.push_back(Stopped("E21", "Width beyond a 64-bit integer", "fibre 其他 with tcf 1e-20",
                        [](TBaseInput& i) { i.WfStr = kOtherFibre, i.tcfEdit = "1e-20"; }, kInvalid, "bcf", "taucf"));
    // Vbcf,1 carries the factor hcf, so at hcf 0 the ratio (V − Vbrc)/Vbcf,1 divides by zero.
    t.push_back(Stopped("E22", "Shear strips without height", "V 700, hcf 0",
                        [](TBaseInput& i) { i.VEdit = "700", i.hcfStr = "0"; }, kDiv0, "Wscf", "Wscf"));
    // 1e400 lies beyond the largest double, about 1.8×10³⁰⁸, so reading h itself overflows.
    t.push_back(Stopped("E23", "A number beyond a double", "h 1e400", [](TBaseInput& i) { i.hEdit = "1e400"; },
                        ErrorKind::Overflow, "h", "gammaf1"));
    return t;
}

}  // namespace

// Every caller gets the same table, by constant reference.
const std::vector<WorkedBeam>& WorkedBeams() {
    // The function-local static is built on the first call and once only; C++ makes that first
    // initialisation thread-safe.
    static const std::vector<WorkedBeam> table = Build();
    return table;
}

}  // namespace karvelo::verification
