// Material properties of a calculation: the table row for the record's code,
// or, for the "other" entry, for no selection and for any code outside a
// table, the number typed into the matching property field (a fixed value
// where there is no field).
#pragma once

#include <string_view>

#include "calc/base_rec.h"

namespace karvelo {

// The lookups. Each reads its code from the record; `fallback` is the text of
// the matching property field, read by the number rule when the code has no
// table row. A fallback beyond the range of a double raises the overflow error.
double GetFtk(const TBaseRec& Base, std::string_view ftkstr);
double GetFc(const TBaseRec& Base, std::string_view fcstr);
double GetFcm(const TBaseRec& Base);
double GetEc(const TBaseRec& Base, std::string_view EcStr);
double GetFy(const TBaseRec& Base, std::string_view fystr);
double GetFyk(const TBaseRec& Base);
double GetEs(const TBaseRec& Base, std::string_view EsStr);
double GetFyv(const TBaseRec& Base, std::string_view fyvStr);
double GetTcf(const TBaseRec& Base, std::string_view tcfEdit);
double GetEcf();
// ξb from the table, or for any other steel code 0.8 / (fy/330/Es + 1) on the
// record's fy and Es, evaluated in extended precision where available.
double GetXib(const TBaseRec& Base);

}  // namespace karvelo
