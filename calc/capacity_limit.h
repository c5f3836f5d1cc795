// How much the strengthening may raise the flexural capacity (the check box
// CheckBox2): M ≤ factor·Mu0, the increase at most (factor − 1) in per cent. The factor is held in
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

// The factor on Mu0: tenths / 10.0 is the double nearest the decimal, as its literal is.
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

// The factor with its one decimal ("1.4").
inline constexpr ComposedText kMu0FactorText =
    Compose({Digits(kMu0FactorTenths / 10).view(), ".", Digits(kMu0FactorTenths % 10).view()});
// The increase it allows, in per cent ("40").
inline constexpr ComposedText kMu0IncreasePercent = Digits((kMu0FactorTenths - 10) * 10);
// The limit as the book prints it ("1.4·Mu0").
inline constexpr ComposedText kMu0MaxSymbol = Compose({kMu0FactorText.view(), "·Mu0"});

}  // namespace karvelo
