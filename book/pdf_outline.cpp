#include "book/pdf_outline.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <regex>

namespace karvelo::book {
namespace {

// The number after `key` in the last trailer ("/Size 37", "/Root 2 0 R").
std::optional<long> TrailerNumber(std::string_view pdf, std::string_view key) {
    const std::size_t trailer = pdf.rfind("trailer");
    if (trailer == std::string_view::npos) return std::nullopt;
    const std::size_t at = pdf.find(key, trailer);
    if (at == std::string_view::npos) return std::nullopt;
    return std::strtol(std::string(pdf.substr(at + key.size(), 24)).c_str(), nullptr, 10);
}

// The dictionary text of object `number`, between its "<<" and ">>".
std::optional<std::string> ObjectDictionary(std::string_view pdf, long number) {
    const std::string head = "\n" + std::to_string(number) + " 0 obj";
    const std::size_t at = pdf.find(head);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t open = pdf.find("<<", at), end = pdf.find("endobj", at);
    if (open == std::string_view::npos || end == std::string_view::npos || open > end) return std::nullopt;
    const std::size_t close = pdf.rfind(">>", end);
    if (close == std::string_view::npos || close < open) return std::nullopt;
    return std::string(pdf.substr(open + 2, close - open - 2));
}

// The same, looked for in the file's start and then its end.
std::optional<std::string> ObjectDictionary(std::string_view head, std::string_view tail, long number) {
    if (auto found = ObjectDictionary(head, number)) return found;
    return ObjectDictionary(tail, number);
}

// A text string as UTF-16BE with its byte-order mark, in hex.
std::string PdfText(std::string_view utf8) {
    std::string out = "<FEFF";
    char buf[8];
    auto unit = [&](unsigned u) {
        std::snprintf(buf, sizeof buf, "%04X", u & 0xFFFF);
        out += buf;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        unsigned cp = c;
        int n = 1;
        if (c >= 0xF0) cp = c & 0x07, n = 4;
        else if (c >= 0xE0) cp = c & 0x0F, n = 3;
        else if (c >= 0xC0) cp = c & 0x1F, n = 2;
        for (int k = 1; k < n && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(n);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out + ">";
}

}  // namespace

// The section titles looked up before a title is stored again: a book's
// sections have a few fixed names; beyond these a title is simply stored.
constexpr std::size_t kSectionTitles = 64;

void Bookmarks::Add(int level, std::string_view title, int page, double top) {
    Entry e{top, 0, static_cast<std::uint64_t>(level), static_cast<std::uint32_t>(title.size()), page};
    const auto same = [&](const Entry& s) { return std::string_view(text_).substr(s.at, s.size) == title; };
    const auto known = level > 1 ? std::find_if(sectionTitles_.begin(), sectionTitles_.end(), same)
                                 : sectionTitles_.end();
    if (known != sectionTitles_.end()) {
        e.at = known->at;
    } else {
        e.at = text_.size();
        text_.append(title);
        if (level > 1 && sectionTitles_.size() < kSectionTitles) sectionTitles_.push_back(e);
    }
    entries_.push_back(e);
}

std::optional<std::string> WithOutline(const std::string& pdf, const Bookmarks& marks, double pageHeightMm) {
    if (marks.empty()) return pdf;
    const auto update = OutlineUpdate(pdf, pdf, pdf.size(), marks, pageHeightMm);
    if (!update) return std::nullopt;
    return pdf + *update;
}

std::optional<std::string> OutlineUpdate(std::string_view head, std::string_view tail, std::size_t fileSize,
                                         const Bookmarks& marks, double pageHeightMm) {
    std::string update;
    if (!WriteOutlineUpdate(head, tail, fileSize, marks, pageHeightMm,
                            [&update](std::string_view bytes) { update.append(bytes); }))
        return std::nullopt;
    return update;
}

bool WriteOutlineUpdate(std::string_view head, std::string_view pdf, std::size_t fileSize,
                        const Bookmarks& marks, double pageHeightMm,
                        const std::function<void(std::string_view)>& write) {
    if (marks.empty() || pdf.empty()) return true;
    const auto size = TrailerNumber(pdf, "/Size"), root = TrailerNumber(pdf, "/Root");
    const std::size_t startxref = pdf.rfind("startxref");
    if (!size || !root || startxref == std::string_view::npos) return false;
    const long previous = std::strtol(std::string(pdf.substr(startxref + 9, 24)).c_str(), nullptr, 10);
    const auto catalogue = ObjectDictionary(head, pdf, *root);
    if (!catalogue || catalogue->find("/Outlines") != std::string::npos) return false;
    std::smatch pages;
    const std::regex pagesRef(R"(/Pages\s+(\d+)\s+0\s+R)");
    if (!std::regex_search(*catalogue, pages, pagesRef)) return false;
    const auto tree = ObjectDictionary(pdf, head, std::stol(pages[1]));
    if (!tree) return false;
    // The page objects in order (a flat page tree, as the writer makes it).
    std::vector<long> pageObjects;
    const std::size_t kids = tree->find("/Kids");
    if (kids == std::string::npos) return false;
    const std::string list = tree->substr(kids, tree->find(']', kids) - kids);
    const std::regex ref(R"((\d+)\s+0\s+R)");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), ref); it != std::sregex_iterator(); ++it)
        pageObjects.push_back(std::stol((*it)[1]));
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (marks[i].page < 0 || marks[i].page >= static_cast<int>(pageObjects.size())) return false;

    // Objects: the outline root, then one per bookmark, numbered from /Size.
    // The first bookmark and every one of level 1 hang from the root, the
    // others from the latest of those; the links between them are found as
    // the bookmarks are written, by looking ahead over a chapter's sections,
    // so that nothing is held per bookmark.
    const long outlines = *size;
    auto number = [&](std::size_t i) { return outlines + 1 + static_cast<long>(i); };
    auto top = [&](std::size_t i) { return i == 0 || marks[i].level <= 1; };
    long rootLast = 0, rootCount = 0;
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (top(i)) rootLast = number(i), ++rootCount;
    const long rootFirst = number(0);

    // The update, whose offsets count from the file's start, handed on in
    // pieces so that it is never held whole (tens of megabytes for a book of
    // thousands of beams).
    std::string out;
    std::size_t written = 0;
    const auto flush = [&](std::size_t atLeast) {
        if (out.size() < atLeast) return;
        write(out);
        written += out.size();
        out.clear();
    };
    if (pdf.back() != '\n') out += '\n';
    std::vector<std::size_t> offsets;  // of the catalogue, the outline root and each bookmark, in turn
    auto object = [&](long n, const std::string& body) {
        offsets.push_back(fileSize + written + out.size());
        out += std::to_string(n) + " 0 obj\n" + body + "\nendobj\n";
        flush(std::size_t{1} << 16);
    };
    object(*root, "<<" + *catalogue + " /Outlines " + std::to_string(outlines) + " 0 R /PageMode /UseOutlines >>");
    object(outlines, "<< /Type /Outlines /First " + std::to_string(rootFirst) + " 0 R /Last " +
                         std::to_string(rootLast) + " 0 R /Count " + std::to_string(rootCount) + " >>");
    long lastTop = 0, lastChild = 0;  // the latest item hanging from the root, and its latest child
    std::size_t nextTop = 0;          // the item after the latest top one's sections
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const Bookmark m = marks[i];
        long parent = outlines, prev = 0, next = 0, first = 0, last = 0, count = 0;
        if (top(i)) {
            prev = lastTop;
            nextTop = i + 1;
            while (nextTop < marks.size() && !top(nextTop)) ++nextTop;
            if (nextTop < marks.size()) next = number(nextTop);
            if (nextTop > i + 1) {
                first = number(i + 1);
                last = number(nextTop - 1);
                count = static_cast<long>(nextTop - i - 1);
            }
            lastTop = number(i);
            lastChild = 0;
        } else {
            parent = lastTop;
            prev = lastChild;
            if (i + 1 < nextTop) next = number(i + 1);
            lastChild = number(i);
        }
        char y[32];
        std::snprintf(y, sizeof y, "%.2f", (pageHeightMm - m.top) * 72 / 25.4);
        std::string body = "<< /Title " + PdfText(m.title) + " /Parent " + std::to_string(parent) + " 0 R";
        if (prev) body += " /Prev " + std::to_string(prev) + " 0 R";
        if (next) body += " /Next " + std::to_string(next) + " 0 R";
        if (first) body += " /First " + std::to_string(first) + " 0 R /Last " + std::to_string(last) +
                           " 0 R /Count -" + std::to_string(count);  // closed: chapters first
        body += " /Dest [" + std::to_string(pageObjects[static_cast<std::size_t>(m.page)]) + " 0 R /XYZ 0 " + y +
                " null] >>";
        object(number(i), body);
    }
    // The cross-reference section of the update, one subsection per object.
    const std::size_t xref = fileSize + written + out.size();
    out += "xref\n";
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        const long n = k == 0 ? *root : k == 1 ? outlines : number(k - 2);
        const std::size_t offset = offsets[k];
        char line[32];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        out += std::to_string(n) + " 1\n" + line;
        flush(std::size_t{1} << 16);
    }
    const std::size_t info = pdf.find("/Info", pdf.rfind("trailer"));
    std::string infoRef;
    if (info != std::string_view::npos)
        infoRef = " /Info " + std::to_string(std::strtol(std::string(pdf.substr(info + 5, 24)).c_str(), nullptr, 10)) + " 0 R";
    out += "trailer\n<< /Size " + std::to_string(number(marks.size())) + " /Root " + std::to_string(*root) + " 0 R" +
           infoRef + " /Prev " + std::to_string(previous) + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    flush(0);
    return true;
}

}  // namespace karvelo::book
