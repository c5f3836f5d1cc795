// The book's content for one calculation, and the document around chapters.
#pragma once

#include <string>
#include <vector>

#include "book/book_info.h"
#include "book/calc_run.h"
#include "book/document.h"

namespace karvelo::book {

inline constexpr const char* kNotComputed = "本路径未计算";
inline constexpr const char* kBookTitle = "碳纤维加固计算书";

// Header and signature block, inputs and materials, each step's quantities,
// the flexural case and why, the checks, the result and the figures; for a
// calculation that stopped, the inputs, the steps up to the stop and the error.
Chapter BuildChapter(const BookCalc& calc, const std::string& date, const BookInfo& info = {});

// The program's name and version as the book prints it.
std::string ProgramName();

// Today's date as YYYY-MM-DD.
std::string Today();

Document MakeDocument(std::vector<Chapter> chapters, const std::string& date);

}  // namespace karvelo::book
