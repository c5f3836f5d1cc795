// The comparisons a calculation makes, as catalogue rows: the value compared,
// the limit, the relation, the option that enables it and its texts. The
// steps record each comparison as they make it (Tracer::Decide); the review
// checks of a completed calculation are recorded the same way. Whatever
// states a case, a check or a verdict (the calculation book's case text,
// checks table, conclusion and strain figure) reads these records and forms
// no limit of its own.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "calc/capacity_limit.h"

namespace karvelo {

enum class Relation : std::uint8_t { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };

// "<", "≤", ">", "≥", "=", "≠"
std::string_view RelationText(Relation r);
// The relation that holds when `r` does not: < becomes ≥, …
Relation Negated(Relation r);

// The design option that has to be ticked for the comparison to be made.
enum class DecisionOption : std::uint8_t { None, CheckBox1, CheckBox2, CheckBox3, CheckBox4 };

// What a comparison means for the design.
enum class DecisionKind : std::uint8_t {
    Branch,    // chooses the road of a step; says nothing about the design
    Adjust,    // raises or sets a value; the design stands
    Check,     // a requirement: its failure rejects the design
    Advisory,  // outside the usual range: reported, the design stands
};

struct DecisionDef {
    std::string_view id;     // unique: "x.belowTwoAs1"
    std::string_view value;  // the symbol compared (an operand name of the quantity catalogue): "x"
    // The limit: an operand name of the quantity catalogue ("twoAs1"), a
    // number ("0"), or as printed where it is neither ("0.25·fc·b·h0").
    std::string_view limit;
    Relation relation;       // value relation limit: the comparison the step makes
    DecisionKind kind;
    bool holdsIsSatisfied;   // for a check or advisory: whether the relation holding means the requirement is met
    DecisionOption option;
    std::string_view title;     // the checks table's item: "受压区高度"
    std::string_view whenHolds;  // what follows when the relation holds
    std::string_view otherwise;  // and when it does not

    // What follows from the comparison's outcome.
    std::string_view Consequence(bool holds) const { return holds ? whenHolds : otherwise; }

    // Whether the limit is stated as a number ("1.5"), which the step then
    // compares with as Bound() gives it.
    constexpr bool HasBound() const {
        if (limit.empty() || limit.find_first_not_of("-0123456789.") != std::string_view::npos) return false;
        return limit.find_first_of("0123456789") != std::string_view::npos;
    }
    // The limit stated as a number, the one place its value is written; a
    // limit that is no number is a mistake, and a build error where
    // evaluated as a constant.
    constexpr double Bound() const {
        if (!HasBound()) throw std::invalid_argument("the limit is no number");
        double digits = 0, scale = 1;
        bool point = false;
        for (char c : limit) {
            if (c == '.') point = true;
            else if (c != '-') digits = digits * 10 + (c - '0'), scale *= point ? 10 : 1;
        }
        // One correctly rounded division: the double nearest the decimal.
        return (limit.front() == '-' ? -digits : digits) / scale;
    }
    // The decimals the limit is stated with ("1.0": 1).
    constexpr int BoundDecimals() const {
        const auto point = limit.find('.');
        return point == std::string_view::npos ? 0 : static_cast<int>(limit.size() - point - 1);
    }
};

namespace decision {
using K = DecisionKind;
using R = Relation;
using O = DecisionOption;
// Section parameters: flange widths below the web width are raised to it.
inline constexpr DecisionDef bfRaised{"bf.raised", "bf", "b", R::Less, K::Branch, false, O::None,
                                      "受拉翼缘宽度", "bf 取 b", "按输入值"};
inline constexpr DecisionDef bf1Raised{"bf1.raised", "bf1", "b", R::Less, K::Branch, false, O::None,
                                       "受压翼缘宽度", "b′f 取 b", "按输入值"};
// Initial strain: a beam unloaded when the sheet is bonded has none; ψ may be
// bounded to its usual range 0.2…1.0.
inline constexpr DecisionDef MiZero{"Mi.zero", "Mi", "0", R::Equal, K::Branch, false, O::None, "初始弯矩",
                                    "加固前无初始弯矩，σsi = 0，无初始应变：ψ 取 0.2，εsi = εci = εi = 0",
                                    "按初始弯矩计算初始应变"};
inline constexpr DecisionDef psiBelowMin{"psi.belowMin", "psi", "0.2", R::Less, K::Adjust, false, O::CheckBox4,
                                         "钢筋应变不均匀系数下限", "ψ 取 0.2", "按计算值"};
inline constexpr DecisionDef psiAboveMax{"psi.aboveMax", "psi", "1.0", R::Greater, K::Adjust, false, O::CheckBox4,
                                         "钢筋应变不均匀系数上限", "ψ 取 1.0", "按计算值"};
// Flexural solve, in the order the solve meets them.
inline constexpr DecisionDef McfNegative{"Mcf.negative", "Mcf", "0", R::Less, K::Branch, false, O::None,
                                         "碳纤维所需承担弯矩",
                                         "受压区无需承担附加弯矩，不需粘贴受弯碳纤维布，Acf 取 0", "求受压区高度 x"};
inline constexpr DecisionDef DNegative{"D.negative", "D", "0", R::Less, K::Check, false, O::None,
                                       "受压区高度方程判别式", "受压区高度方程无解，截面不够，Acf 取 −1",
                                       "方程有解"};
inline constexpr DecisionDef xAboveLimit{"x.aboveLimit", "x", "xLimit", R::Greater, K::Check, false, O::None,
                                         "受压区高度", "受压区高度超限，截面不够，Acf 取 −1", "受压区高度未超限"};
inline constexpr DecisionDef xBelowTwoAs1{"x.belowTwoAs1", "x", "twoAs1", R::Less, K::Branch, false, O::None,
                                          "受压钢筋合力点",
                                          "情形 1，对受压钢筋合力点取矩，碳纤维应变取允许应变 [εcf]", ""};
inline constexpr DecisionDef xBelowXicfbH{"x.belowXicfbH", "x", "xicfbH", R::Less, K::Branch, false, O::None,
                                          "界限受压区高度",
                                          "情形 2，碳纤维先达到允许应变，受压区高度取 ξcfb·h，碳纤维应变取 [εcf]",
                                          "情形 3，混凝土先达到极限压应变 εcu，受压区高度取 x，εcf 由应变协调求得"};
inline constexpr DecisionDef AcfBelowSteel{"Acf.belowSteel", "Acf", "AcfSteel", R::Less, K::Adjust, false,
                                           O::CheckBox3, "短期组合下钢筋拉应力 ≤ fyk", "Acf 提高至 Acf,s",
                                           "满足"};
inline constexpr DecisionDef AcfNegative{"Acf.negative", "Acf", "0", R::Less, K::Branch, false, O::None,
                                         "所需碳纤维截面面积", "截面不够", "求碳纤维布宽度 bcf"};
inline constexpr DecisionDef x0BelowTwoAs1{"x0.belowTwoAs1", "x0", "twoAs1", R::Less, K::Branch, false,
                                           O::CheckBox2, "未加固截面受压区高度", "x0 取 2a′s", "x0 按计算值"};
inline constexpr DecisionDef x0AboveLimit{"x0.aboveLimit", "x0", "x0Limit", R::Greater, K::Check, false,
                                          O::CheckBox2, "未加固截面受压区高度",
                                          "未加固截面受压区高度超限，截面不够", "满足"};
inline constexpr ComposedText kMu0MaxTitle = Compose({"受弯承载力提高幅度 ≤ ", kMu0IncreasePercent.view(), "%"});
inline constexpr ComposedText kMu0MaxExceeded =
    Compose({"加固后受弯承载力的提高幅度超过 ", kMu0IncreasePercent.view(), "%，截面不够"});
inline constexpr DecisionDef MAboveMu0Max{"M.aboveMu0Max", "M", "Mu0Max", R::Greater, K::Check, false,
                                          O::CheckBox2, kMu0MaxTitle.view(), kMu0MaxExceeded.view(), "满足"};
// Anchorage.
inline constexpr DecisionDef AcfPositive{"Acf.positive", "Acf", "0", R::Greater, K::Branch, false, O::None,
                                         "锚固长度", "按碳纤维布的应力计算锚固长度", "无碳纤维布，无需锚固"};
// Shear.
inline constexpr DecisionDef lambdaAbove{"lambda.above", "lambda", "3", R::Greater, K::Branch, false, O::None,
                                         "剪跨比", "λ 取 3", "按输入值"};
inline constexpr DecisionDef lambdaBelow{"lambda.below", "lambda", "1.5", R::Less, K::Branch, false, O::None,
                                         "剪跨比", "λ 取 1.5", "按输入值"};
inline constexpr DecisionDef VAboveVbrc{"V.aboveVbrc", "V", "Vbrc", R::Greater, K::Adjust, false, O::None,
                                        "剪力（混凝土与箍筋）", "需粘贴抗剪条带", "满足，不需抗剪加固"};

// Review checks of a completed calculation: reported, never changing a result.
// Strips wider than their spacing cannot be bonded (Wscf of the layers entered).
inline constexpr DecisionDef WscfAtMostOne{"Wscf.atMostOne", "Wscf", "1", R::LessEqual, K::Check, true, O::None,
                                           "条带宽度与间距之比", "", "条带宽度大于间距，无法粘贴，应增加层数"};
// Their texts say what a failure means.
inline constexpr DecisionDef KmPositive{"Km.positive", "Km", "0", R::Greater, K::Check, true, O::None,
                                        "碳纤维应变折减系数", "", "层数过多，Km 不为正"};
inline constexpr DecisionDef ecfAllowPositive{"ecfAllow.positive", "ecfAllow", "0", R::Greater, K::Check, true,
                                              O::None, "碳纤维允许拉应变", "", "允许应变不为正"};
inline constexpr DecisionDef bcfFitsSoffit{"bcf.fitsSoffit", "bcf", "受拉面宽度", R::LessEqual, K::Check, true,
                                           O::None, "碳纤维布宽度", "", "受拉面放不下，应增加层数"};
inline constexpr DecisionDef VSectionLimit{"V.sectionLimit", "V", "0.25·fc·b·h0", R::LessEqual, K::Check, true,
                                           O::None, "受剪截面限制条件", "", "截面尺寸不足"};
inline constexpr DecisionDef psiAtLeast{"psi.atLeast", "psi", "0.2", R::GreaterEqual, K::Advisory, true, O::None,
                                        "钢筋应变不均匀系数", "", "ψ 低于常用范围 0.2～1.0"};
inline constexpr DecisionDef psiAtMost{"psi.atMost", "psi", "1.0", R::LessEqual, K::Advisory, true, O::None,
                                       "钢筋应变不均匀系数", "", "ψ 高于常用范围 0.2～1.0"};
inline constexpr DecisionDef fykAtLeastFy{"fyk.atLeastFy", "fyk", "fy", R::GreaterEqual, K::Check, true, O::None,
                                          "输入钢筋的强度标准值", "", "fyk 小于设计值 fy"};

// The check of a given design. The case by the depth x of the moment the
// sheet lets the section carry, tried from the concrete's case down.
inline constexpr DecisionDef xgBelowXicfbH{"xg.belowXicfbH", "xg", "xicfbHg", R::Less, K::Branch, false, O::None,
                                           "界限受压区高度", "不是情形 3：碳纤维先达到允许应变",
                                           "情形 3，混凝土先达到极限压应变 εcu，x 由力的平衡求得"};
inline constexpr DecisionDef xgBelowTwoAs1{"xg.belowTwoAs1", "xg", "twoAs1", R::Less, K::Branch, false, O::None,
                                           "受压钢筋合力点", "受压区高度小于 2a′s",
                                           "受压区高度不小于 2a′s"};
inline constexpr DecisionDef noCase2{"xicfbHg.atMostTwoAs1", "xicfbHg", "twoAs1", R::LessEqual, K::Branch, false,
                                     O::None, "界限受压区高度", "ξcfb·h ≤ 2a′s，无情形 2", "ξcfb·h > 2a′s"};
inline constexpr DecisionDef DgNegative{"Dg.negative", "Dg", "0", R::Less, K::Branch, false, O::None,
                                        "受压区高度方程判别式", "该弯矩下受压区高度方程无解", "方程有解"};
// Its checks: each failure rejects the design.
inline constexpr DecisionDef KmgPositive{"Kmg.positive", "Kmg", "0", R::Greater, K::Check, true, O::None,
                                         "碳纤维应变折减系数", "", "层数过多，Km 不为正，应减少层数"};
inline constexpr DecisionDef bcfgFitsSoffit{"bcfg.fitsSoffit", "bcfg", "受拉面宽度", R::LessEqual, K::Check, true,
                                            O::None, "碳纤维布宽度", "", "受拉面放不下，应增加层数或减小宽度"};
inline constexpr DecisionDef xgWithinLimit{"xg.withinLimit", "xg", "xLimitg", R::LessEqual, K::Check, true, O::None,
                                           "受压区高度", "", "受压区高度超限，应减少碳纤维布或修改截面"};
inline constexpr DecisionDef MWithinMug{"M.withinMug", "M", "Mug", R::LessEqual, K::Check, true, O::None,
                                        "受弯承载力", "", "受弯承载力不足，应增加碳纤维布层数或宽度"};
inline constexpr DecisionDef AcfgAtLeastSteel{"Acfg.atLeastSteel", "Acfg", "AcfSteelg", R::GreaterEqual, K::Check,
                                              true, O::CheckBox3, "短期组合下钢筋拉应力 ≤ fyk", "",
                                              "碳纤维布面积不足以控制钢筋拉应力，应增加碳纤维布"};
inline constexpr DecisionDef WscfgAtMostOne{"Wscfg.atMostOne", "Wscfg", "1", R::LessEqual, K::Check, true, O::None,
                                            "条带宽度与间距之比", "", "条带宽度大于间距，无法粘贴"};
inline constexpr DecisionDef VWithinCapacity{"V.withinCapacity", "V", "Vbrc + Vbcf", R::LessEqual, K::Check, true,
                                             O::None, "受剪承载力", "", "受剪承载力不足，应增加条带层数、宽度或减小间距"};
// The strips' height within the beam's, below a slab the web's h − hf'.
inline constexpr DecisionDef hcfWithinH{"hcf.withinH", "hcf", "可粘贴高度", R::LessEqual, K::Check, true, O::None,
                                        "条带高度", "", "条带高度大于可粘贴的腹板高度，应减小 hcf"};
}  // namespace decision

// The comparisons that choose the flexural solve's road, in the order made:
// the last one made says which road it took.
inline constexpr std::array kFlexureRoad{&decision::McfNegative, &decision::DNegative, &decision::xAboveLimit,
                                         &decision::xBelowTwoAs1, &decision::xBelowXicfbH};

inline constexpr std::array kDecisions{
    &decision::bfRaised,      &decision::bf1Raised,     &decision::MiZero,         &decision::psiBelowMin,
    &decision::psiAboveMax,   &decision::McfNegative,    &decision::DNegative,
    &decision::xAboveLimit,   &decision::xBelowTwoAs1,  &decision::xBelowXicfbH,   &decision::AcfBelowSteel,
    &decision::AcfNegative,   &decision::x0BelowTwoAs1, &decision::x0AboveLimit,   &decision::MAboveMu0Max,
    &decision::AcfPositive,   &decision::lambdaAbove,   &decision::lambdaBelow,    &decision::VAboveVbrc,
    &decision::KmPositive,    &decision::ecfAllowPositive, &decision::bcfFitsSoffit, &decision::VSectionLimit,
    &decision::psiAtLeast,    &decision::psiAtMost,     &decision::fykAtLeastFy,   &decision::WscfAtMostOne,
    &decision::xgBelowXicfbH, &decision::xgBelowTwoAs1, &decision::noCase2,        &decision::DgNegative,
    &decision::KmgPositive,   &decision::bcfgFitsSoffit, &decision::xgWithinLimit, &decision::MWithinMug,    &decision::AcfgAtLeastSteel,
    &decision::WscfgAtMostOne, &decision::VWithinCapacity, &decision::hcfWithinH,
};

// The comparisons of the check of a given design, which a design never makes.
inline constexpr std::array kDesignCheckDecisions{
    &decision::xgBelowXicfbH,  &decision::xgBelowTwoAs1,   &decision::noCase2,          &decision::DgNegative,
    &decision::KmgPositive,
    &decision::bcfgFitsSoffit, &decision::xgWithinLimit,   &decision::MWithinMug,       &decision::AcfgAtLeastSteel,
    &decision::WscfgAtMostOne, &decision::VWithinCapacity,
};

// One comparison as the calculation made it.
struct DecisionEntry {
    const DecisionDef* def = nullptr;
    double value = 0;
    double limit = 0;
    bool holds = false;  // the relation held

    // For a check or advisory: the requirement is met.
    bool Satisfied() const { return holds == def->holdsIsSatisfied; }
    // A check that failed (an advisory never fails).
    bool Failed() const { return def->kind == DecisionKind::Check && !Satisfied(); }
};

// value relation limit, as C++ compares doubles (false with a NaN).
bool Compare(double value, Relation relation, double limit);

// Whether `value` fails the check or advisory `d` against its stated bound:
// the relation opposite to its requirement holds (false with a NaN). For a
// text that states the outcome where the comparison's record is not at hand.
inline bool FailsBound(const DecisionDef& d, double value) {
    const Relation required = d.holdsIsSatisfied ? d.relation : Negated(d.relation);
    return Compare(value, Negated(required), d.Bound());
}

// The latest record of `def`, or nullptr when the calculation did not make it.
const DecisionEntry* FindDecision(const std::vector<DecisionEntry>& decisions, const DecisionDef& def);

}  // namespace karvelo
