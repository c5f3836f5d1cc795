// PDF bookmarks (the outline a PDF viewer shows beside the pages), added to a
// finished PDF as an incremental update: new objects and a new catalogue
// appended after the file's end, the original bytes untouched. Plain text
// processing of the classic cross-reference table the book's PDF writer uses.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvelo::book {

struct Bookmark {
    int level = 1;           // 1: a beam's chapter, 2: a section of it
    std::string_view title;  // UTF-8
    int page = 0;            // 0-based
    double top = 0;          // mm from the page's top edge
};

// The bookmarks of a book, held compactly: a book of thousands of beams has
// tens of thousands, most of them titled with one of a few section names,
// whose text is kept once; an entry takes 24 bytes besides its title.
class Bookmarks {
public:
    void Add(int level, std::string_view title, int page, double top);
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    Bookmark operator[](std::size_t i) const {
        const Entry& e = entries_[i];
        return {static_cast<int>(e.level), std::string_view(text_).substr(e.at, e.size), e.page, e.top};
    }

private:
    struct Entry {
        double top;
        std::uint64_t at : 56;  // the title's place in text_
        std::uint64_t level : 8;
        std::uint32_t size;
        std::int32_t page;
    };
    std::vector<Entry> entries_;
    std::string text_;                   // the titles, one after another
    std::vector<Entry> sectionTitles_;   // the first titles below level 1, each once
};

// The PDF with the bookmarks appended, or nullopt when its structure is not
// the one expected (the caller keeps the file as it is then).
std::optional<std::string> WithOutline(const std::string& pdf, const Bookmarks& marks, double pageHeightMm);

// The same update alone, to be appended to a PDF of `fileSize` bytes that is
// not held whole: `head` is its start (where the writer puts the catalogue)
// and `tail` its end from the last page on (the page tree, the
// cross-reference table, the trailer). Memory then stays flat however long
// the book; a text of a structure not expected gives nullopt.
std::optional<std::string> OutlineUpdate(std::string_view head, std::string_view tail, std::size_t fileSize,
                                         const Bookmarks& marks, double pageHeightMm);

// The same update handed to `write` in pieces as it is made, never held
// whole; false, before anything is written, for a structure not expected.
bool WriteOutlineUpdate(std::string_view head, std::string_view tail, std::size_t fileSize,
                        const Bookmarks& marks, double pageHeightMm,
                        const std::function<void(std::string_view)>& write);

}  // namespace karvelo::book
