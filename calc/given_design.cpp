/*
 * Reads the given design's texts from TBaseInput by the number rules, raising CalcError when a
 * number overflows, and runs CheckDesign on the result. CheckGivenDesign catches a CalcError from
 * either step into the GivenCheck: the quantity it stopped at and the error kind. GivenVerdict
 * builds its text from the check and the titles of the failed decisions in its trace.
 */
#include "calc/given_design.h"

#include <string_view>

#include "calc/arith.h"
#include "calc/input_catalogue.h"
#include "calc/number_text.h"

namespace karvelo {
namespace {

// Only blanks and tabs count as empty, after FoldWidth; an empty text is blank.
bool Blank(std::string_view text) { return FoldWidth(text).find_first_not_of(" \t") == std::string::npos; }

double Number(const std::string& text, const char* quantity) {
    const ParsedNumber n = ParseNumber(text);
    if (n.overflow) RaiseArith(ErrorKind::Overflow, quantity);
    return n.value;
}

int Layers(const std::string& text, const char* quantity) {
    // A blank layer count means no layers. Number has no such case and gives whatever ParseNumber
    // reads.
    if (Blank(text)) return 0;
    const ParsedInteger n = ParseInteger(text);
    if (n.overflow) RaiseArith(ErrorKind::Overflow, quantity);
    return n.value;
}

}  // namespace

void CopyGivenDesign(const TBaseInput& from, TBaseInput& to) {
    for (const InputSpec& spec : kGivenDesignInputs) {
        // Each row of kGivenDesignInputs holds a string member, so std::get finds its alternative.
        const auto member = std::get<std::string TBaseInput::*>(spec.member);
        to.*member = from.*member;
    }
}

bool HasGivenDesign(const TBaseInput& in) {
    for (const InputSpec& spec : kGivenDesignInputs)
        if (!Blank(in.*std::get<std::string TBaseInput::*>(spec.member))) return true;
    return false;
}

GivenDesign GivenDesignOf(const TBaseInput& in, const TBaseRec& Base) {
    GivenDesign g;
    g.ncf = Layers(in.ncfgEdit, "ncf");
    g.bcf = Number(in.bcfgEdit, "bcf");
    g.stripLayers = Layers(in.nvEdit, "nv");
    g.stripWidth = Number(in.wvEdit, "wv");
    g.stripSpacing = Number(in.svEdit, "sv");
    g.phi = Base.phi;
    return g;
}

std::optional<GivenCheck> CheckGivenDesign(const TBaseRec& Base, double h0, const TBaseInput& in) {
    if (!HasGivenDesign(in)) return std::nullopt;
    GivenCheck g;
    try {
        g.design = GivenDesignOf(in, Base);
        g.check = CheckDesign(Base, h0, g.design, {in.CheckBox1, in.CheckBox2, in.CheckBox3}, &g.trace);
    } catch (const CalcError& e) {
        // If a Number call throws partway, g.design keeps the fields read so far; check stays
        // empty.
        g.check.reset();
        g.stoppedAt = e.quantity();
        g.error = e.kind();
    }
    return g;
}

std::string GivenVerdict(const GivenCheck& given) {
    if (!given.check) return "计算中止：" + given.stoppedAt;
    if (given.check->satisfied) return "满足";
    std::string failed;
    for (const DecisionEntry& e : given.trace.decisions)
        if (e.Failed()) failed += (failed.empty() ? "" : "、") + std::string(e.def->title);
    return "不满足：" + failed;
}

}  // namespace karvelo
