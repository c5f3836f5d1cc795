// How much the strengthening may raise the flexural capacity (the check box
// CheckBox2): M ≤ 1.4·Mu0, an increase of at most 40 %. The factor is held in
// tenths, and every text that names the limit (the formula, the symbol, the
// check's title and consequence, the check box's caption) is formed from it
// when building, so that changing it here changes the calculation, the book
// and the window together.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace karvelo {

inline constexpr int kMu0FactorTenths = 14;

// The factor on Mu0: 14 / 10.0 is the double nearest 1.4, as the literal is.
inline constexpr double kMu0Factor = kMu0FactorTenths / 10.0;

// A text formed when building; view() reads it.
struct ComposedText {
    std::array<char, 160> bytes{};
    std::size_t size = 0;
    constexpr std::string_view view() const { return {bytes.data(), size}; }
};

constexpr ComposedText Compose(std::initializer_list<std::string_view> parts) {
    ComposedText text;
    for (std::string_view part : parts)
        for (char c : part) {
            if (text.size == text.bytes.size()) throw "a composed text is too long";
            text.bytes[text.size++] = c;
        }
    return text;
}

// The digits of a non-negative integer.
constexpr ComposedText Digits(int value) {
    if (value < 0) throw "no digits for a negative number";
    char reversed[12]{};
    std::size_t n = 0;
    do reversed[n++] = static_cast<char>('0' + value % 10);
    while ((value /= 10) > 0);
    ComposedText text;
    while (n > 0) text.bytes[text.size++] = reversed[--n];
    return text;
}

// "1.4": the factor with its one decimal.
inline constexpr ComposedText kMu0FactorText =
    Compose({Digits(kMu0FactorTenths / 10).view(), ".", Digits(kMu0FactorTenths % 10).view()});
// "40": the increase it allows, in per cent.
inline constexpr ComposedText kMu0IncreasePercent = Digits((kMu0FactorTenths - 10) * 10);
// "1.4·Mu0": the limit as the book prints it.
inline constexpr ComposedText kMu0MaxSymbol = Compose({kMu0FactorText.view(), "·Mu0"});

}  // namespace karvelo
