// Texts formed when building from constants and other texts: a caption
// that names a limit is composed from the limit, so that changing the one
// changes the other.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace karvelo {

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

}  // namespace karvelo
