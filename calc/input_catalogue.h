// The input set of one calculation (TBaseInput) and its catalogue, one row
// per member: its kind, its start text or entry, its caption, the symbol and
// unit of its label and the record field it feeds. TBaseInput's start values,
// the window's start texts, hints and ReadForm, and the command line's keys
// all come from here. A row is formed from its member's own token
// (KARVELO_INPUT below), so its name is the member's name.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "calc/capacity_limit.h"
#include "materials/selection_lists.h"

namespace karvelo {

// One member per input control of the main window, named after the control.
// Texts are UTF-8; selection indexes are the 0-based list positions, -1 when
// no entry is selected. Each member has its row in kInputs or
// kGivenDesignInputs below, in the order of the members, which tells what it
// is and the window's start value that a default input holds.
struct TBaseInput {
    // The window's start values.
    TBaseInput();
    // Every text empty, every index 0 and every box unticked.
    struct Zeroed {};
    explicit TBaseInput(Zeroed) {}

    std::string BaseNameEdit;
    std::int32_t CStr = 0;
    std::int32_t SteelStr = 0;
    std::int32_t SteelvStr = 0;
    std::int32_t WfStr = 0;
    std::int32_t RadioGroup1 = 0;
    std::string aasstr;
    std::string As0Str;
    std::string ncfStr;
    std::string bEdit;
    std::string hEdit;
    std::string bfEdit;
    std::string hfEdit;
    std::string bf1Edit;
    std::string hf1Edit;
    std::string MEdit;
    std::string MiEdit;
    std::string MsEdit;
    std::string VEdit;
    std::string lambdaEdit;
    std::string AsvsStr;
    std::string hcfStr;
    std::string fcstr;
    std::string ftkstr;
    std::string EcStr;
    std::string fystr;
    std::string EsStr;
    std::string fyvStr;
    std::string tcfEdit;
    bool CheckBox1 = false;  // limit the compression depth to 0.8 ξb h0
    bool CheckBox2 = false;  // limit the capacity increase (calc/capacity_limit.h)
    bool CheckBox3 = false;  // keep the bar stress under Ms within fyk
    bool CheckBox4 = false;  // bound ψ to 0.2…1.0

    // A given design to check beside the design (calc/given_design.h): the
    // sheet's layers and width, the shear strips' layers, width and spacing.
    // All empty: none, the program designs alone.
    std::string ncfgEdit;
    std::string bcfgEdit;
    std::string nvEdit;
    std::string wvEdit;
    std::string svEdit;

    bool operator==(const TBaseInput&) const = default;
};

enum class InputKind {
    Text,       // free text (the member identifier)
    Number,     // a text read by the number rule
    Integer,    // a text read by the integer rule (the layer count, in a list's edit box)
    Selection,  // a drop-down list's position, -1 for none
    Radio,      // the radio group's index, -1 for none
    CheckBox,
};

// Whether the window shows the caption as the tool tip of the control and
// its labels. Only the inputs marked so have one.
enum class Hint { None, Shown };

using InputMember = std::variant<std::string TBaseInput::*, std::int32_t TBaseInput::*, bool TBaseInput::*>;

struct InputSpec {
    std::string_view name;  // the TBaseInput member, the window control's object name, the CLI's key
    InputMember member;
    InputKind kind;
    std::string_view start;       // start text; for a list or the radio group the entry chosen at start
    std::int32_t startPosition;   // that entry's position; for a check box 1 when ticked at start
    std::string_view caption;     // what the input is
    Hint hint;
    std::string_view symbol;      // the symbol of its label ("bf'"), empty where the caption is the label
    std::string_view unit;        // where the window pads a label, as it writes it there ("kN.m")
    std::string_view feeds;       // the record field it feeds; empty for the design options
    EntryList entries = {};       // the list a selection or the radio group chooses from; none for the others
};

namespace input_rows {

constexpr InputSpec Field(std::string_view name, InputMember member, InputKind kind, std::string_view start,
                          std::string_view caption, Hint hint, std::string_view symbol, std::string_view unit,
                          std::string_view feeds) {
    return {name, member, kind, start, 0, caption, hint, symbol, unit, feeds};
}

constexpr InputSpec List(std::string_view name, std::int32_t TBaseInput::*member, const EntryList& list,
                         std::string_view start, std::string_view caption, std::string_view feeds) {
    const std::int32_t position = list.PositionOf(start);
    if (position < 0) throw "the start entry is not in the list";
    return {name, member, InputKind::Selection, start, position, caption, Hint::None, "", "", feeds, list};
}

constexpr InputSpec Radio(std::string_view name, std::int32_t TBaseInput::*member, std::string_view start,
                          std::string_view caption, std::string_view feeds) {
    return {name, member, InputKind::Radio, start, WrapFormIndex(start), caption, Hint::None, "", "", feeds,
            kWrapFormEntries};
}

constexpr InputSpec Check(std::string_view name, bool TBaseInput::*member, bool ticked, std::string_view caption) {
    return {name, member, InputKind::CheckBox, "", ticked ? 1 : 0, caption, Hint::None, "", "", ""};
}

}  // namespace input_rows

// The check box's caption names the limit of calc/capacity_limit.h.
inline constexpr ComposedText kCheckBox2Caption =
    Compose({"控制加固后受弯承载力的提高幅度不超过", kMu0IncreasePercent.view(), "%"});

// A row's name and member, both written by the member's token:
// KARVELO_INPUT(bEdit) is "bEdit", &TBaseInput::bEdit. For the rows below only.
#define KARVELO_INPUT(member) #member, &TBaseInput::member

// In the order of TBaseInput's members.
inline constexpr auto kInputs = [] {
    using namespace input_rows;
    using K = InputKind;
    return std::to_array<InputSpec>({
        Field(KARVELO_INPUT(BaseNameEdit), K::Text, "XX工程 J-1", "构件编号", Hint::None, "", "", "BaseName"),
        List(KARVELO_INPUT(CStr), kConcreteEntries, "C30", "砼强度等级", "ConcreteGrade"),
        List(KARVELO_INPUT(SteelStr), kSteelEntries, "Ⅱ级", "纵向受拉钢筋种类", "SteelType"),
        List(KARVELO_INPUT(SteelvStr), kSteelEntries, "Ⅰ级", "箍筋种类", "StirrupType"),
        List(KARVELO_INPUT(WfStr), kFibreMassEntries, "200", "碳纤维质量", "FibreMassIndex"),
        Radio(KARVELO_INPUT(RadioGroup1), "U形粘贴", "受剪加固粘贴形式", "phi"),
        Field(KARVELO_INPUT(aasstr), K::Number, "35.0", "受拉钢筋合力点至截面受拉边缘的距离", Hint::None, "as", "mm",
              "as"),
        Field(KARVELO_INPUT(As0Str), K::Number, "3437", "钢筋实配面积", Hint::Shown, "As", "mm²", "As"),
        Field(KARVELO_INPUT(ncfStr), K::Integer, "1", "碳纤维布的层数", Hint::Shown, "ncf", "层", "ncf"),
        Field(KARVELO_INPUT(bEdit), K::Number, "500", "截面宽度", Hint::Shown, "b", "mm", "b"),
        Field(KARVELO_INPUT(hEdit), K::Number, "550", "截面高度", Hint::Shown, "h", "mm", "h"),
        Field(KARVELO_INPUT(bfEdit), K::Number, "0", "受拉翼缘宽度", Hint::Shown, "bf", "mm", "bf"),
        Field(KARVELO_INPUT(hfEdit), K::Number, "0", "受拉翼缘高度", Hint::Shown, "hf", "mm", "hf"),
        Field(KARVELO_INPUT(bf1Edit), K::Number, "200", "受压翼缘宽度", Hint::Shown, "bf'", "mm", "bf1"),
        Field(KARVELO_INPUT(hf1Edit), K::Number, "100", "受压翼缘高度", Hint::Shown, "hf'", "mm", "hf1"),
        Field(KARVELO_INPUT(MEdit), K::Number, "515", "包含初始弯矩的总弯距设计值", Hint::Shown, "M", "kN.m", "M"),
        Field(KARVELO_INPUT(MiEdit), K::Number, "100", "加固前受弯构件计算截面已作用的初始弯距", Hint::Shown, "Mi",
              "kN.m", "Mi"),
        Field(KARVELO_INPUT(MsEdit), K::Number, "380", "荷载短期组合下的弯矩", Hint::Shown, "Ms", "kN.m", "Ms"),
        Field(KARVELO_INPUT(VEdit), K::Number, "406", "梁的剪力设计值", Hint::Shown, "V", "kN", "V"),
        Field(KARVELO_INPUT(lambdaEdit), K::Number, "3.0", "剪跨比", Hint::None, "λ", "", "lambda"),
        Field(KARVELO_INPUT(AsvsStr), K::Number, "1570", "钢筋实配面积", Hint::Shown, "Asv", "mm²/m", "Asv"),
        Field(KARVELO_INPUT(hcfStr), K::Number, "400", "受剪碳纤维条带的高度", Hint::None, "hcf", "mm", "hcf"),
        Field(KARVELO_INPUT(fcstr), K::Number, "11.0", "混凝土轴心抗压强度设计值", Hint::None, "fc", "N/mm²", "fc"),
        Field(KARVELO_INPUT(ftkstr), K::Number, "1.50", "混凝土轴心抗拉强度标准值", Hint::None, "ftk", "N/mm²", "ftk"),
        Field(KARVELO_INPUT(EcStr), K::Number, "2.55", "混凝土弹性模量", Hint::None, "Ec", "×10⁴ N/mm²", "Ec"),
        Field(KARVELO_INPUT(fystr), K::Number, "310.0", "纵向受拉钢筋抗拉强度设计值", Hint::None, "fy", "N/mm²", "fy"),
        Field(KARVELO_INPUT(EsStr), K::Number, "2.0", "纵向受拉钢筋弹性模量", Hint::None, "Es", "×10⁵ N/mm²", "Es"),
        Field(KARVELO_INPUT(fyvStr), K::Number, "210.0", "箍筋抗拉强度设计值", Hint::None, "fyv", "N/mm²", "fyv"),
        Field(KARVELO_INPUT(tcfEdit), K::Number, "0.111", "单层碳纤维布的厚度", Hint::Shown, "tcf", "mm", "tcf"),
        Check(KARVELO_INPUT(CheckBox1), true, "控制受压区高度不大于0.8ξ"),
        Check(KARVELO_INPUT(CheckBox2), true, kCheckBox2Caption.view()),
        Check(KARVELO_INPUT(CheckBox3), true, "控制加固后在荷载短期组合下受拉钢筋的拉应力≤fyk"),
        Check(KARVELO_INPUT(CheckBox4), false, "ψ 按 0.2～1.0 取值"),
    });
}();

// Fields of the window that feed no input: the fibre modulus, shown beside
// the fibre mass and typed under "其他", while the calculation takes `Ecf`
// from its material source whatever the entry (calc/material_sources.h).
inline constexpr auto kShownOnlyInputs = [] {
    using namespace input_rows;
    return std::to_array<InputSpec>({
        Field("EcfEdit", static_cast<std::string TBaseInput::*>(nullptr), InputKind::Number, "2.1",
              "碳纤维布弹性模量", Hint::Shown, "Ecf", "×10⁵ N/mm²", ""),
    });
}();

// The given design, checked beside the design: inputs of the calculation like
// those above (JSON members, CSV columns, beam-file keys), typed in the window
// in the dialog "验算给定方案…" rather than on the main window's tabs. Empty
// at start; all empty, there is no given design (calc/given_design.h). The
// strips take the wrap form of RadioGroup1, as the design's do.
inline constexpr auto kGivenDesignInputs = [] {
    using namespace input_rows;
    using K = InputKind;
    return std::to_array<InputSpec>({
        Field(KARVELO_INPUT(ncfgEdit), K::Integer, "", "给定方案碳纤维布的层数", Hint::Shown, "ncf", "层", ""),
        Field(KARVELO_INPUT(bcfgEdit), K::Number, "", "给定方案碳纤维布的宽度", Hint::Shown, "bcf", "mm", ""),
        Field(KARVELO_INPUT(nvEdit), K::Integer, "", "给定方案抗剪条带的层数", Hint::Shown, "nv", "层", ""),
        Field(KARVELO_INPUT(wvEdit), K::Number, "", "给定方案抗剪条带的宽度", Hint::Shown, "wv", "mm", ""),
        Field(KARVELO_INPUT(svEdit), K::Number, "", "给定方案抗剪条带的间距（中到中）", Hint::Shown, "sv", "mm", ""),
    });
}();

#undef KARVELO_INPUT

// Every input of the calculation, in the order of TBaseInput's members: the
// main window's (kInputs), then the given design's.
inline constexpr auto kCalculationInputs = [] {
    std::array<InputSpec, kInputs.size() + kGivenDesignInputs.size()> all{};
    std::copy(kInputs.begin(), kInputs.end(), all.begin());
    std::copy(kGivenDesignInputs.begin(), kGivenDesignInputs.end(), all.begin() + kInputs.size());
    return all;
}();

// The calculation book's own words for inputs whose window caption is a hint
// of the control ("弯距", two fields called "钢筋实配面积"), by input name.
inline constexpr std::pair<std::string_view, std::string_view> kBookTerms[] = {
    {"As0Str", "纵向受拉钢筋面积"},
    {"AsvsStr", "箍筋面积（每米梁长）"},
    {"MEdit", "弯矩设计值（含初始弯矩）"},
    {"MiEdit", "加固前已作用的初始弯矩"},
    {"MsEdit", "荷载短期组合下的弯矩"},
    {"WfStr", "碳纤维布单位面积质量"},
    {"CStr", "混凝土强度等级"},
    // The window completes this caption with the labels "b" and "ho" beside it.
    {"CheckBox1", "控制受压区高度不大于0.8ξb·h0"},
};

// What the book calls the input: its own term, else the window's caption.
std::string_view BookTerm(const InputSpec& spec);

// The unit as the book writes it: one "kN·m" throughout, g/m² for the fibre mass.
std::string BookUnit(const InputSpec& spec);

// The input called `name` (of kInputs, kGivenDesignInputs or kShownOnlyInputs), or nullptr.
const InputSpec* FindInput(std::string_view name);

// The input of the calculation called `name`, the key of a JSON member or a
// CSV column, or nullptr: a field that is only shown (EcfEdit) is none.
const InputSpec* FindCalculationInput(std::string_view name);

}  // namespace karvelo
