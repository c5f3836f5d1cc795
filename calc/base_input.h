// The input set of one calculation: one member per input control of the main
// window, named after the control. Texts are UTF-8; selection indexes are the
// 0-based list positions, -1 when no entry is selected. What each member is,
// and the window's start value that a default input holds, is told by the
// input catalogue (calc/input_catalogue.h).
#pragma once

#include <cstdint>
#include <string>

namespace karvelo {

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

}  // namespace karvelo
