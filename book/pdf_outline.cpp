#include "book/pdf_outline.h"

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
std::string PdfText(const std::string& utf8) {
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

std::optional<std::string> WithOutline(const std::string& pdf, const std::vector<Bookmark>& marks,
                                       double pageHeightMm) {
    if (marks.empty()) return pdf;
    const auto update = OutlineUpdate(pdf, pdf, pdf.size(), marks, pageHeightMm);
    if (!update) return std::nullopt;
    return pdf + *update;
}

std::optional<std::string> OutlineUpdate(std::string_view head, std::string_view tail, std::size_t fileSize,
                                         const std::vector<Bookmark>& marks, double pageHeightMm) {
    std::string update;
    if (!WriteOutlineUpdate(head, tail, fileSize, marks, pageHeightMm,
                            [&update](std::string_view bytes) { update.append(bytes); }))
        return std::nullopt;
    return update;
}

bool WriteOutlineUpdate(std::string_view head, std::string_view pdf, std::size_t fileSize,
                        const std::vector<Bookmark>& marks, double pageHeightMm,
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
    for (const Bookmark& m : marks)
        if (m.page < 0 || m.page >= static_cast<int>(pageObjects.size())) return false;

    // Objects: the outline root, then one per bookmark, numbered from /Size.
    const long outlines = *size;
    auto number = [&](std::size_t i) { return outlines + 1 + static_cast<long>(i); };
    std::vector<long> parent(marks.size()), prev(marks.size(), 0), next(marks.size(), 0), first(marks.size(), 0),
        last(marks.size(), 0), count(marks.size(), 0);
    long rootFirst = 0, rootLast = 0, rootCount = 0;
    long lastTop = 0, lastChild = 0;  // the latest level-1 item, and its latest child
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const long n = number(i);
        if (marks[i].level <= 1 || lastTop == 0) {
            parent[i] = outlines;
            if (rootLast) next[static_cast<std::size_t>(rootLast - outlines - 1)] = n, prev[i] = rootLast;
            if (!rootFirst) rootFirst = n;
            rootLast = n;
            ++rootCount;
            lastTop = n;
            lastChild = 0;
        } else {
            const std::size_t top = static_cast<std::size_t>(lastTop - outlines - 1);
            parent[i] = lastTop;
            if (lastChild) next[static_cast<std::size_t>(lastChild - outlines - 1)] = n, prev[i] = lastChild;
            if (!first[top]) first[top] = n;
            last[top] = n;
            ++count[top];
            lastChild = n;
        }
    }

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
    std::vector<std::pair<long, std::size_t>> offsets;
    auto object = [&](long n, const std::string& body) {
        offsets.emplace_back(n, fileSize + written + out.size());
        out += std::to_string(n) + " 0 obj\n" + body + "\nendobj\n";
        flush(std::size_t{1} << 16);
    };
    object(*root, "<<" + *catalogue + " /Outlines " + std::to_string(outlines) + " 0 R /PageMode /UseOutlines >>");
    object(outlines, "<< /Type /Outlines /First " + std::to_string(rootFirst) + " 0 R /Last " +
                         std::to_string(rootLast) + " 0 R /Count " + std::to_string(rootCount) + " >>");
    for (std::size_t i = 0; i < marks.size(); ++i) {
        char y[32];
        std::snprintf(y, sizeof y, "%.2f", (pageHeightMm - marks[i].top) * 72 / 25.4);
        std::string body = "<< /Title " + PdfText(marks[i].title) + " /Parent " + std::to_string(parent[i]) + " 0 R";
        if (prev[i]) body += " /Prev " + std::to_string(prev[i]) + " 0 R";
        if (next[i]) body += " /Next " + std::to_string(next[i]) + " 0 R";
        if (first[i]) body += " /First " + std::to_string(first[i]) + " 0 R /Last " + std::to_string(last[i]) +
                              " 0 R /Count -" + std::to_string(count[i]);  // closed: chapters first
        body += " /Dest [" + std::to_string(pageObjects[static_cast<std::size_t>(marks[i].page)]) + " 0 R /XYZ 0 " + y +
                " null] >>";
        object(number(i), body);
    }
    // The cross-reference section of the update, one subsection per object.
    const std::size_t xref = fileSize + written + out.size();
    out += "xref\n";
    for (const auto& [n, offset] : offsets) {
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
