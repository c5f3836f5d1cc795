#include "calc/read_inputs.h"

#include <string_view>

#include "calc/arith.h"
#include "calc/input_catalogue.h"
#include "calc/lookups.h"
#include "calc/material_sources.h"
#include "calc/number_text.h"
#include "materials/selection_lists.h"

namespace karvelo {
namespace {

double Number(const std::string& text, const char* quantity) {
    ParsedNumber n = ParseNumber(text);
    if (n.overflow) RaiseArith(ErrorKind::Overflow, quantity);
    return n.value;
}

std::int32_t Integer(const std::string& text, const char* quantity) {
    ParsedInteger n = ParseInteger(text);
    if (n.overflow) RaiseArith(ErrorKind::Overflow, quantity);
    return n.value;
}

// A material property as ReadInputs reads it: its source, and the input whose
// text stands in where the code has no row (the input that feeds the field).
struct PropertyRead {
    const MaterialSource* source;
    std::string TBaseInput::*typed;
};

// Found when compiling; under AddressSanitizer GCC cannot evaluate the
// catalogue's pointers as constants, and the look-up runs when called.
#ifdef __SANITIZE_ADDRESS__
constexpr
#else
consteval
#endif
PropertyRead Property(std::string_view field) {
    const MaterialSource& source = MaterialSourceOf(field);
    const InputSpec* typed = TypedInput(source);
    return {&source, typed ? std::get<std::string TBaseInput::*>(typed->member) : nullptr};
}

void Store(TBaseRec& Base, const TBaseInput& in, PropertyRead p) {
    const MaterialSource& s = *p.source;
    Base.*s.member = LookUp(s, Base.*s.codeMember, p.typed ? std::string_view(in.*p.typed) : std::string_view());
}

}  // namespace

bool WrapFactor(std::int32_t radioIndex, double& phi) {
    const WrapForm* form = WrapFormAt(radioIndex);
    if (form) phi = form->phi;
    return form != nullptr;
}

void ReadInputs(TBaseRec& Base, const TBaseInput& in) {
    Base.BaseName = in.BaseNameEdit;
    Base.ConcreteGrade = kConcreteList.CodeAt(in.CStr);
    Store(Base, in, Property("fc"));
    Store(Base, in, Property("fcm"));
    Store(Base, in, Property("ftk"));
    Store(Base, in, Property("Ec"));
    Base.SteelType = kSteelList.CodeAt(in.SteelStr);
    Base.StirrupType = kSteelList.CodeAt(in.SteelvStr);
    Base.as = Number(in.aasstr, "as");
    Base.As = Number(in.As0Str, "As");
    Store(Base, in, Property("fy"));
    Store(Base, in, Property("fyv"));
    Store(Base, in, Property("fyk"));
    Store(Base, in, Property("Es"));
    Base.FibreMassIndex = kFibreMassList.CodeAt(in.WfStr);
    Store(Base, in, Property("tcf"));
    Store(Base, in, Property("Ecf"));
    Base.ncf = Integer(in.ncfStr, "ncf");
    Base.b = Number(in.bEdit, "b");
    Base.h = Number(in.hEdit, "h");
    Base.bf = Number(in.bfEdit, "bf");
    Base.hf = Number(in.hfEdit, "hf");
    Base.bf1 = Number(in.bf1Edit, "bf'");
    Base.hf1 = Number(in.hf1Edit, "hf'");
    Base.M = Number(in.MEdit, "M");
    Base.Mi = Number(in.MiEdit, "Mi");
    Base.Ms = Number(in.MsEdit, "Ms");
    Base.V = Number(in.VEdit, "V");
    WrapFactor(in.RadioGroup1, Base.phi);
    Base.lambda = Number(in.lambdaEdit, "λ");
    Base.Asv = Number(in.AsvsStr, "Asv");
    Base.hcf = Number(in.hcfStr, "hcf");
}

}  // namespace karvelo
