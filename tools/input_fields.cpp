#include "tools/input_fields.h"

namespace karvelo::cli {

const std::array<InputField, 32> kInputFields{{
    {"BaseNameEdit", &TBaseInput::BaseNameEdit},
    {"CStr", &TBaseInput::CStr},
    {"SteelStr", &TBaseInput::SteelStr},
    {"SteelvStr", &TBaseInput::SteelvStr},
    {"WfStr", &TBaseInput::WfStr},
    {"RadioGroup1", &TBaseInput::RadioGroup1},
    {"aasstr", &TBaseInput::aasstr},
    {"As0Str", &TBaseInput::As0Str},
    {"ncfStr", &TBaseInput::ncfStr},
    {"bEdit", &TBaseInput::bEdit},
    {"hEdit", &TBaseInput::hEdit},
    {"bfEdit", &TBaseInput::bfEdit},
    {"hfEdit", &TBaseInput::hfEdit},
    {"bf1Edit", &TBaseInput::bf1Edit},
    {"hf1Edit", &TBaseInput::hf1Edit},
    {"MEdit", &TBaseInput::MEdit},
    {"MiEdit", &TBaseInput::MiEdit},
    {"MsEdit", &TBaseInput::MsEdit},
    {"VEdit", &TBaseInput::VEdit},
    {"lambdaEdit", &TBaseInput::lambdaEdit},
    {"AsvsStr", &TBaseInput::AsvsStr},
    {"hcfStr", &TBaseInput::hcfStr},
    {"fcstr", &TBaseInput::fcstr},
    {"ftkstr", &TBaseInput::ftkstr},
    {"EcStr", &TBaseInput::EcStr},
    {"fystr", &TBaseInput::fystr},
    {"EsStr", &TBaseInput::EsStr},
    {"fyvStr", &TBaseInput::fyvStr},
    {"tcfEdit", &TBaseInput::tcfEdit},
    {"CheckBox1", &TBaseInput::CheckBox1},
    {"CheckBox2", &TBaseInput::CheckBox2},
    {"CheckBox3", &TBaseInput::CheckBox3},
}};

const InputField* FindInputField(std::string_view name) {
    for (const InputField& f : kInputFields)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace karvelo::cli
