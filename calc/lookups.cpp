#include "calc/lookups.h"

#include <cmath>

#include "calc/arith.h"
#include "calc/number_text.h"
#include "materials/material_tables.h"

namespace karvelo {
namespace {

double Typed(std::string_view text, const char* quantity) {
    ParsedNumber n = ParseNumber(text);
    if (n.overflow) RaiseArith(ErrorKind::Overflow, quantity);
    return n.value;
}

}  // namespace

double GetFtk(const TBaseRec& Base, std::string_view ftkstr) {
    const ConcreteRow* row = FindConcrete(Base.ConcreteGrade);
    return row ? row->ftk : Typed(ftkstr, "ftk");
}

double GetFc(const TBaseRec& Base, std::string_view fcstr) {
    const ConcreteRow* row = FindConcrete(Base.ConcreteGrade);
    return row ? row->fc : Typed(fcstr, "fc");
}

double GetFcm(const TBaseRec& Base) {
    const ConcreteRow* row = FindConcrete(Base.ConcreteGrade);
    return row ? row->fcm : kFcmOther;
}

double GetEc(const TBaseRec& Base, std::string_view EcStr) {
    const ConcreteRow* row = FindConcrete(Base.ConcreteGrade);
    return row ? row->Ec : Typed(EcStr, "Ec");
}

double GetFy(const TBaseRec& Base, std::string_view fystr) {
    const SteelRow* row = FindSteel(Base.SteelType);
    return row ? row->fy : Typed(fystr, "fy");
}

double GetFyk(const TBaseRec& Base) {
    const SteelRow* row = FindSteel(Base.SteelType);
    return row ? row->fyk : kFykOther;
}

double GetEs(const TBaseRec& Base, std::string_view EsStr) {
    const SteelRow* row = FindSteel(Base.SteelType);
    return row ? row->Es : Typed(EsStr, "Es");
}

double GetFyv(const TBaseRec& Base, std::string_view fyvStr) {
    const SteelRow* row = FindSteel(Base.StirrupType);
    return row ? row->fy : Typed(fyvStr, "fyv");
}

double GetTcf(const TBaseRec& Base, std::string_view tcfEdit) {
    const FibreRow* row = FindFibre(Base.FibreMassIndex);
    return row ? row->tcf : Typed(tcfEdit, "tcf");
}

double GetEcf() { return kEcfListed; }

double GetXib(const TBaseRec& Base) {
    if (const SteelRow* row = FindSteel(Base.SteelType)) return row->xib;
    // q = fy / (0.0033 · Es · 10^5), with Es held in 10^5 N/mm².
    const long double fy = Base.fy, Es = Base.Es;
    if (Es == 0.0L) RaiseArith(fy == 0.0L ? ErrorKind::InvalidOperation : ErrorKind::DivisionByZero, "ξb");
    const long double q = fy / 330.0L / Es;
    if (q + 1.0L == 0.0L) RaiseArith(ErrorKind::DivisionByZero, "ξb");
    const long double xib = 0.8L / (q + 1.0L);
    if (!std::isfinite(static_cast<double>(xib))) RaiseArith(ErrorKind::Overflow, "ξb");
    return static_cast<double>(xib);
}

}  // namespace karvelo
