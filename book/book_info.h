// Who the book is for and on what basis: the project, the calculation's
// number, the design firm, the names for 设计 / 校对 / 审核 / 审定, and the
// lines the engineer supplies for the codes they apply. Read from a small
// JSON file (karvelo-calc --book-info FILE):
//
//   {"project": "某办公楼加固工程", "number": "JS-2026-017", "firm": "某设计院",
//    "design": "张三", "check": "李四", "review": "王五", "approve": "赵六",
//    "basis": ["《混凝土结构加固设计规范》…", "…"]}
//
// Every key is optional; other keys are an error, so that a misspelt key is
// not silently ignored, and so are a key given twice, a file that is not
// UTF-8, a control character in a text (a line break, a NUL, a direction
// mark) and a text longer than its place: a name 20 characters, the
// project, number and firm 200, a line of the basis 500.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "messages/said.h"

namespace karvelo::book {

struct BookInfo {
    std::string project;  // 工程名称
    std::string number;   // 计算书编号
    std::string firm;     // 设计单位
    std::array<std::string, 4> names;  // 设计, 校对, 审核, 审定
    std::vector<std::string> basis;    // the codes and standards the engineer applies, one a line
};

// The roles of the signature block, in the order of BookInfo::names.
inline constexpr std::array<std::string_view, 4> kSignatureRoles{"设计", "校对", "审核", "审定"};
// The JSON keys of the names, in the same order.
inline constexpr std::array<std::string_view, 4> kSignatureKeys{"design", "check", "review", "approve"};

// Parses the JSON text; false and `error` for a text that is not such an object.
bool ParseBookInfo(std::string_view json, BookInfo& info, Said& error);

}  // namespace karvelo::book
