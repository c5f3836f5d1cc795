// PDF bookmarks (the outline a PDF viewer shows beside the pages), added to a
// finished PDF as an incremental update: new objects and a new catalogue
// appended after the file's end, the original bytes untouched. Plain text
// processing of the classic cross-reference table the book's PDF writer uses.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvelo::book {

struct Bookmark {
    int level = 1;       // 1: a beam's chapter, 2: a section of it
    std::string title;   // UTF-8
    int page = 0;        // 0-based
    double top = 0;      // mm from the page's top edge
};

// The PDF with the bookmarks appended, or nullopt when its structure is not
// the one expected (the caller keeps the file as it is then).
std::optional<std::string> WithOutline(const std::string& pdf, const std::vector<Bookmark>& marks,
                                       double pageHeightMm);

// The same update alone, to be appended to a PDF of `fileSize` bytes that is
// not held whole: `head` is its start (where the writer puts the catalogue)
// and `tail` its end from the last page on (the page tree, the
// cross-reference table, the trailer). Memory then stays flat however long
// the book; a text of a structure not expected gives nullopt.
std::optional<std::string> OutlineUpdate(std::string_view head, std::string_view tail, std::size_t fileSize,
                                         const std::vector<Bookmark>& marks, double pageHeightMm);

// The same update handed to `write` in pieces as it is made, never held
// whole; false, before anything is written, for a structure not expected.
bool WriteOutlineUpdate(std::string_view head, std::string_view tail, std::size_t fileSize,
                        const std::vector<Bookmark>& marks, double pageHeightMm,
                        const std::function<void(std::string_view)>& write);

}  // namespace karvelo::book
