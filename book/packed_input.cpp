/*
 * Packs a TBaseInput into one byte string and unpacks it again. Both directions walk
 * kCalculationInputs in the same order and choose the encoding by the member pointer's type: a
 * string is written as its length and then its bytes, an int32 as its four raw bytes in host byte
 * order, and any other member as one 0/1 byte. Unpack keeps no field names or tags, so it can only
 * read bytes packed against the same catalogue.
 */
#include "book/packed_input.h"

#include <cstdint>
#include <cstring>
#include <variant>

#include "calc/input_catalogue.h"

namespace karvelo::book {
namespace {

// A length in 7-bit groups, the lowest first, the high bit set on all but the last.
void PutLength(std::string& out, std::size_t n) {
    // Example: n = 300 gives 0xAC (300 & 0x7F = 44, plus the high bit), then n = 2 gives 0x02.
    for (; n >= 0x80; n >>= 7) out += static_cast<char>((n & 0x7F) | 0x80);
    out += static_cast<char>(n);
}

std::size_t GetLength(const std::string& in, std::size_t& at) {
    std::size_t n = 0;
    for (int shift = 0;; shift += 7) {
        // Advances `at` past each byte read, so that afterwards it points at the first byte after
        // the length.
        const auto byte = static_cast<unsigned char>(in[at++]);
        n |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return n;
    }
}

}  // namespace

PackedInput::PackedInput(const TBaseInput& input) {
    for (const InputSpec& spec : kCalculationInputs)
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (std::is_same_v<M, std::string TBaseInput::*>) {
                    const std::string& text = input.*member;
                    PutLength(bytes_, text.size());
                    bytes_ += text;
                } else if constexpr (std::is_same_v<M, std::int32_t TBaseInput::*>) {
                    char raw[sizeof(std::int32_t)];
                    // memcpy copies the value into raw bytes without needing the address to be
                    // aligned.
                    std::memcpy(raw, &(input.*member), sizeof raw);
                    bytes_.append(raw, sizeof raw);
                } else {
                    bytes_ += static_cast<char>(input.*member ? 1 : 0);
                }
            },
            spec.member);
    // Drops the spare capacity left by the appends, because a book keeps one of these for each
    // beam.
    bytes_.shrink_to_fit();
}

TBaseInput PackedInput::Unpack() const {
    TBaseInput input;
    std::size_t at = 0;
    for (const InputSpec& spec : kCalculationInputs)
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (std::is_same_v<M, std::string TBaseInput::*>) {
                    const std::size_t size = GetLength(bytes_, at);
                    input.*member = bytes_.substr(at, size);
                    at += size;
                } else if constexpr (std::is_same_v<M, std::int32_t TBaseInput::*>) {
                    std::memcpy(&(input.*member), bytes_.data() + at, sizeof(std::int32_t));
                    at += sizeof(std::int32_t);
                } else {
                    input.*member = bytes_[at++] != 0;
                }
            },
            spec.member);
    return input;
}

}  // namespace karvelo::book
