#include "calc/read_inputs.h"

#include "calc/arith.h"
#include "calc/lookups.h"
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

}  // namespace

bool WrapFactor(std::int32_t radioIndex, double& phi) {
    const WrapForm* form = WrapFormAt(radioIndex);
    if (form) phi = form->phi;
    return form != nullptr;
}

void ReadInputs(TBaseRec& Base, const TBaseInput& in) {
    Base.BaseName = in.BaseNameEdit;
    Base.ConcreteGrade = kConcreteList.CodeAt(in.CStr);
    Base.fc = GetFc(Base, in.fcstr);
    Base.fcm = GetFcm(Base);
    Base.ftk = GetFtk(Base, in.ftkstr);
    Base.Ec = GetEc(Base, in.EcStr);
    Base.SteelType = kSteelList.CodeAt(in.SteelStr);
    Base.StirrupType = kSteelList.CodeAt(in.SteelvStr);
    Base.as = Number(in.aasstr, "as");
    Base.As = Number(in.As0Str, "As");
    Base.fy = GetFy(Base, in.fystr);
    Base.fyv = GetFyv(Base, in.fyvStr);
    Base.fyk = GetFyk(Base);
    Base.Es = GetEs(Base, in.EsStr);
    Base.FibreMassIndex = kFibreMassList.CodeAt(in.WfStr);
    Base.tcf = GetTcf(Base, in.tcfEdit);
    Base.Ecf = GetEcf();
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
