#include "tools/text_encoding.h"

#include <cstdint>
#include <cstring>

#include "report/gbk.h"

namespace karvelo::cli {
namespace {

// Eight bytes at a time: every row of a file is looked at.
bool IsAscii(std::string_view text) {
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        high |= word;
    }
    for (; i < text.size(); ++i) high |= static_cast<unsigned char>(text[i]);
    return (high & 0x8080808080808080ull) == 0;
}

bool IsGb18030(std::string_view text) { return IsAscii(text) || Gb18030ToUtf8(text).has_value(); }

// `text` up to the end of its last complete line.
std::string_view WholeLines(std::string_view text) {
    const std::size_t end = text.find_last_of("\r\n");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// How much GBK bytes look like Chinese text: the sum over their characters
// beyond ASCII of 1 for a common hanzi (GB2312's first level), 1/2 for a
// rarer one (its second level) or one of its punctuation marks and symbols,
// 0 for the rest (GBK's extensions, GB18030's four-byte forms).
double ChineseWeight(std::string_view gbk) {
    double weight = 0;
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        const auto lead = static_cast<unsigned char>(gbk[i]);
        if (lead < 0x81 || i + 1 >= gbk.size()) continue;
        const auto trail = static_cast<unsigned char>(gbk[i + 1]);
        if (trail >= 0x30 && trail <= 0x39) {  // four bytes
            i += 3;
            continue;
        }
        ++i;
        if (trail < 0xA1 || trail == 0xFF) continue;
        if (lead >= 0xB0 && lead <= 0xD7) weight += 1;
        else if ((lead >= 0xD8 && lead <= 0xF7) || (lead >= 0xA1 && lead <= 0xA9)) weight += 0.5;
    }
    return weight;
}

// Characters beyond ASCII: UTF-8 lead bytes, or GBK / GB18030 sequences.
std::size_t Utf8Characters(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8) n += static_cast<unsigned char>(c) >= 0xC0;
    return n;
}
std::size_t GbkCharacters(std::string_view gbk) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        if (static_cast<unsigned char>(gbk[i]) < 0x81) continue;
        ++n;
        const bool four = i + 1 < gbk.size() && gbk[i + 1] >= '0' && gbk[i + 1] <= '9';
        i += four ? 3 : 1;
    }
    return n;
}

// Bytes that are both UTF-8 and GB18030 (楼 and 路 in GBK read as "¥" and
// "·" in UTF-8): GBK only where that reading is the more plausible Chinese
// text, measured on each reading's GBK form; a tie is UTF-8.
bool ReadsBetterAsGbk(std::string_view bytes) {
    const std::size_t asUtf8 = Utf8Characters(bytes), asGbk = GbkCharacters(bytes);
    if (asUtf8 == 0 || asGbk == 0) return false;
    const double utf8 = ChineseWeight(Utf8ToGbk(bytes)) / static_cast<double>(asUtf8);
    const double gbk = ChineseWeight(bytes) / static_cast<double>(asGbk);
    return gbk > utf8;
}

const char* Name(CsvTextDecoder::Encoding e) {
    return e == CsvTextDecoder::Encoding::Utf8 ? "UTF-8" : "GBK (GB18030)";
}

}  // namespace

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    while (i < n) {
        const unsigned char c = at(i);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
        if (c >= 0xC2 && c <= 0xDF) len = 2;
        else if (c == 0xE0) len = 3, lo = 0xA0;
        else if (c == 0xED) len = 3, hi = 0x9F;  // no surrogates
        else if (c >= 0xE1 && c <= 0xEF) len = 3;
        else if (c == 0xF0) len = 4, lo = 0x90;
        else if (c >= 0xF1 && c <= 0xF3) len = 4;
        else if (c == 0xF4) len = 4, hi = 0x8F;
        else return false;
        if (i + len > n || at(i + 1) < lo || at(i + 1) > hi) return false;
        for (std::size_t k = 2; k < len; ++k)
            if ((at(i + k) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

std::optional<std::string_view> CsvTextDecoder::Decode(std::string_view record, long line, std::string_view ahead,
                                                  InputError& error, bool& fatal) {
    fatal = false;
    const bool first = !seenFirst_;
    seenFirst_ = true;
    // The first record decides with the input read ahead of it, so that a
    // file the first block of which shows its encoding is judged before any
    // of its rows is calculated.
    if (IsAscii(record) && !(first && encoding_ == Encoding::Undecided && !IsAscii(ahead)))
        return record;
    if (encoding_ == Encoding::Undecided) {
        std::string sample(record);
        if (!sample.empty() && sample.back() != '\n' && sample.back() != '\r') sample += '\n';  // a line given without its end
        sample += WholeLines(ahead);
        if (IsUtf8(sample)) {
            encoding_ = IsGb18030(sample) && ReadsBetterAsGbk(sample) ? Encoding::Gb18030 : Encoding::Utf8;
        } else if (IsGb18030(sample)) {
            encoding_ = Encoding::Gb18030;
        } else {
            // No encoding fits: the first line that the encoding of the
            // record's text (UTF-8 if it is that) does not fit is named.
            const Encoding tried = IsUtf8(record) || !IsGb18030(record) ? Encoding::Utf8 : Encoding::Gb18030;
            std::string_view rest = sample;
            long number = line;
            while (!rest.empty()) {
                std::size_t end = rest.find_first_of("\r\n");
                std::string_view text = rest.substr(0, end);
                const bool fits = tried == Encoding::Utf8 ? IsUtf8(text) : IsGb18030(text);
                if (!fits) break;
                if (end == std::string_view::npos) break;
                if (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n') ++end;
                rest.remove_prefix(end + 1);
                ++number;
            }
            fatal = true;
            std::string_view bad = sample;  // the named line alone
            for (long k = line; k < number; ++k) {
                std::size_t end = bad.find_first_of("\r\n");
                if (bad[end] == '\r' && end + 1 < bad.size() && bad[end + 1] == '\n') ++end;
                bad.remove_prefix(end + 1);
            }
            bad = bad.substr(0, bad.find_first_of("\r\n"));
            error = {number, IsUtf8(bad) || IsGb18030(bad)
                                 ? Say(Message::NotLikeLinesBefore, {Name(tried)})
                                 : Say(Message::NeitherUtf8NorGbk)};
            return std::nullopt;
        }
    }
    if (encoding_ == Encoding::Utf8) {
        if (IsUtf8(record)) return record;
    } else if (auto text = Gb18030ToUtf8(record)) {
        converted_ = std::move(*text);
        return converted_;
    }
    error = {line, Say(Message::NotLikeTheRest, {Name(encoding_)})};
    return std::nullopt;
}

Said CsvTextDecoder::Describe(bool byteOrderMark) const {
    switch (encoding_) {
        case Encoding::Utf8: return byteOrderMark ? Say(Message::WithByteOrderMark, {"UTF-8"}) : Said("UTF-8");
        case Encoding::Gb18030: return "GBK (GB18030)";
        case Encoding::Undecided: break;
    }
    return byteOrderMark ? Say(Message::AsciiOnly, {Say(Message::WithByteOrderMark, {"UTF-8"})}) : Say(Message::AsciiEither);
}

}  // namespace karvelo::cli
