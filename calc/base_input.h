// The input set of one calculation: one member per input control of the main
// window, named after the control. Texts are UTF-8; selection indexes are the
// 0-based list positions, -1 when no entry is selected.
#pragma once

#include <cstdint>
#include <string>

namespace karvelo {

struct TBaseInput {
    std::string BaseNameEdit = "XX工程 J-1";
    std::int32_t CStr = 4;         // "C30"
    std::int32_t SteelStr = 1;     // "Ⅱ级"
    std::int32_t SteelvStr = 0;    // "Ⅰ级"
    std::int32_t WfStr = 0;        // "200"
    std::int32_t RadioGroup1 = 1;  // "U形粘贴"
    std::string aasstr = "35.0";
    std::string As0Str = "3437";
    std::string ncfStr = "1";
    std::string bEdit = "500";
    std::string hEdit = "550";
    std::string bfEdit = "0";
    std::string hfEdit = "0";
    std::string bf1Edit = "200";
    std::string hf1Edit = "100";
    std::string MEdit = "515";
    std::string MiEdit = "100";
    std::string MsEdit = "380";
    std::string VEdit = "406";
    std::string lambdaEdit = "3.0";
    std::string AsvsStr = "1570";
    std::string hcfStr = "400";
    std::string fcstr = "11.0";
    std::string ftkstr = "1.50";
    std::string EcStr = "2.55";
    std::string fystr = "310.0";
    std::string EsStr = "2.0";
    std::string fyvStr = "210.0";
    std::string tcfEdit = "0.111";
    bool CheckBox1 = true;  // limit the compression depth to 0.8 ξb h0
    bool CheckBox2 = true;  // limit the capacity increase to 40 %
    bool CheckBox3 = true;  // keep the bar stress under Ms within fyk

    bool operator==(const TBaseInput&) const = default;
};

}  // namespace karvelo
