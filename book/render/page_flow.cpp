/*
 * Lays the book out on A4 pages in millimetres and, when a painter is given, draws it in the same
 * walk. Flow goes through the chapters, taken from the document or made one at a time from a
 * chapter source. It places each block with the Put overload for its type and keeps the current
 * page in page_ and the vertical position in y_; Need moves to a fresh page when a block would
 * pass the bottom margin. Measuring and drawing share every step, because Drawing() only decides
 * whether paint calls happen. A pass without a painter therefore yields the page count, each
 * chapter's first page and the bookmarks. A later drawing pass gets these as `known`, for the page
 * totals and the contents' page numbers.
 */
#include "book/render/page_flow.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <deque>

#include "book/long_runs.h"
#include "book/notation.h"
#include "book/table_columns.h"
#include "book/render/paint_figure.h"

namespace karvelo::book {
namespace {

// A text as the pages draw it, its runs too long to show cut (book/long_runs.h).
QString Q(const std::string& s) {
    // A string no longer than kLongestRun is converted as it is, without the copy that CutLongRuns
    // makes.
    if (s.size() <= kLongestRun) return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    const std::string shown = CutLongRuns(s);
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

constexpr double kBodyEm = 3.5;   // mm: about 10 pt
constexpr double kSmallEm = 3.0;  // notes and tables
// The lowest y a block may reach before Need starts a new page.
constexpr double kContentBottom = kPageHeight - kMarginBottom;
constexpr int kTocPerPage = 40;
constexpr int kTocEntryLines = 4;  // the most lines an entry of the contents takes

// One layout pass. It holds references to the document and the target, so both must outlive it.
// Run does not reset page_, y_ or started_, so each Flow is run once.
class Flow {
public:
    Flow(const Document& doc, FlowTarget& t) : doc_(doc), t_(t) {}

    FlowResult Run() {
        const std::size_t count = t_.chapters ? t_.chapters->titles.size() : doc_.chapters.size();
        const bool toc = count > 1;
        // The count of contents pages is rounded up: 41 chapters give (41 + 39) / 40 = 2.
        const int tocPages = toc ? static_cast<int>((count + kTocPerPage - 1) / kTocPerPage) : 0;
        if (toc) Contents(tocPages);
        Chapter made;  // the one chapter held at a time, from a chapter source
        for (std::size_t i = 0; i < count; ++i) {
            if (t_.chapters) {
                // made is replaced by the next chapter on each round, so only one chapter from the
                // source is held at a time; chapter_ points into it until then.
                made = t_.chapters->make(i);
                // chapter_ is set before NextPage below, so the new page's header already carries
                // the new chapter's title.
                chapter_ = &made;
            } else {
                chapter_ = &doc_.chapters[i];
            }
            // The first chapter of a book without contents starts on the first page; every later
            // chapter, and any chapter after the contents, starts on a fresh page.
            if (started_) NextPage();
            BeginPageIfNeeded();
            // Stored 1-based: these are the numbers the contents print in the drawing pass.
            result_.chapterPages.push_back(page_ + 1);
            for (std::size_t k = 0; k < chapter_->blocks.size(); ++k) {
                // Put(Heading) looks at next_ to keep a heading on the same page as a figure that
                // follows it.
                next_ = k + 1 < chapter_->blocks.size() ? &chapter_->blocks[k + 1] : nullptr;
                std::visit([this](const auto& x) { Put(x); }, chapter_->blocks[k]);
            }
        }
        // A book without chapters still gets one page, with its header and footer.
        if (!started_) BeginPageIfNeeded();
        result_.pages = page_ + 1;
        return result_;
    }

private:
    // For a single page picture, onlyPage selects that page. All other pages are still laid out,
    // without painting, so the chosen page breaks exactly as in the whole book.
    bool Drawing() const { return t_.painter && (t_.onlyPage < 0 || t_.onlyPage == page_); }
    double U() const { return t_.unitsPerMm; }
    // P and R turn millimetres into device units at unitsPerMm.
    QPointF P(double x, double y) const { return {x * U(), y * U()}; }
    QRectF R(double x, double y, double w, double h) const { return {x * U(), y * U(), w * U(), h * U()}; }

    // Height in mm of `text` wrapped to `width` mm.
    double TextHeight(const QString& text, const QFont& font, double width) const {
        QFontMetricsF fm(font, t_.device);
        // The 1e9 height leaves only the width to wrap against. The result is at least one line
        // high, so an empty text still takes a line.
        const QRectF r = fm.boundingRect(QRectF(0, 0, width * U(), 1e9), Qt::TextWordWrap, text);
        return std::max(r.height(), fm.height()) / U();
    }
    double LineHeight(const QFont& font) const { return QFontMetricsF(font, t_.device).height() / U(); }

    void DrawWrapped(const QString& text, const QFont& font, double x, double y, double w, double h,
                     QColor colour = Qt::black, int flags = Qt::AlignLeft | Qt::AlignTop) {
        // Skipping the paint calls does not change any height, so measuring and drawing passes
        // break pages at the same places.
        if (!Drawing()) return;
        t_.painter->setFont(font);
        t_.painter->setPen(colour);
        t_.painter->drawText(R(x, y, w, h), flags | Qt::TextWordWrap, text);
    }

    // Running text that names symbols ("Mu0", "ξcfb·h") writes their
    // subscripts as the formula lines do: such a text is laid out with them,
    // any other as plain wrapped text. Heights in mm.
    double RichHeight(const std::string& text, const QFont& font, double width) const {
        // Texts without symbol subscripts take the plain wrapped path, which needs no QTextLayout.
        if (SubscriptSpans(text).empty()) return TextHeight(Q(text), font, width);
        QTextLayout layout(Q(text), font, t_.device);
        return std::max(LayOut(layout, text, width, Qt::AlignLeft), LineHeight(font));
    }
    void DrawRich(const std::string& text, const QFont& font, double x, double y, double w, double h,
                  QColor colour = Qt::black, Qt::Alignment align = Qt::AlignLeft) {
        if (SubscriptSpans(text).empty()) return DrawWrapped(Q(text), font, x, y, w, h, colour, align | Qt::AlignTop);
        if (!Drawing()) return;
        QTextLayout layout(Q(text), font, t_.device);
        LayOut(layout, text, w, align);
        t_.painter->setPen(colour);
        layout.draw(t_.painter, P(x, y));
    }
    // Lays `text` out in `layout` to `width` mm, its symbols subscripted, and
    // gives the height.
    double LayOut(QTextLayout& layout, const std::string& text, double width, Qt::Alignment align) const {
        layout.setFormats(SubscriptFormats(text));
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        option.setAlignment(align);
        layout.setTextOption(option);
        layout.beginLayout();
        double height = 0;
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(width * U());
            line.setPosition(QPointF(0, height * U()));
            height += line.height() / U();
        }
        layout.endLayout();
        return height;
    }

    // The first page is begun lazily, by whichever of Contents, Run or Need comes first; started_
    // then makes later chapters call NextPage instead.
    void BeginPageIfNeeded() {
        if (started_) return;
        started_ = true;
        y_ = kMarginTop;
        HeaderFooter();
    }
    void NextPage() {
        ++page_;
        // A device page is added only when all pages are drawn; a single page picture has one
        // canvas, so no device page is added.
        if (t_.painter && t_.onlyPage < 0 && t_.newPage) t_.newPage();
        y_ = kMarginTop;
        HeaderFooter();
    }
    // Room for `h` mm on this page, or a fresh page.
    void Need(double h) {
        BeginPageIfNeeded();
        // The y_ guard stops a block taller than a whole page from breaking again on an empty
        // page: it is placed at the top and runs past the bottom.
        if (y_ + h > kContentBottom && y_ > kMarginTop + 0.1) NextPage();
    }

    void HeaderFooter() {
        if (!Drawing()) return;
        QPainter& p = *t_.painter;
        const QFont small = Font(2.6);
        p.setFont(small);
        p.setPen(Qt::black);
        // On contents pages chapter_ is still null, so the header shows only the book's title.
        const std::string left = doc_.title + (chapter_ ? "　" + chapter_->title : std::string());
        // A long member name is shortened, never drawn over the program's name.
        const QFontMetricsF fm(small, t_.device);
        // The room left beside the right-aligned program name, less a 4 mm gap; the left text is
        // shortened in the middle to fit it.
        const double room = kContentWidth * U() - fm.horizontalAdvance(Q(doc_.program)) - 4 * U();
        p.drawText(R(kMarginLeft, 10, kContentWidth, 6), Qt::AlignLeft | Qt::AlignBottom,
                   fm.elidedText(Q(left), Qt::ElideMiddle, room));
        p.drawText(R(kMarginLeft, 10, kContentWidth, 6), Qt::AlignRight | Qt::AlignBottom, Q(doc_.program));
        p.setPen(QPen(Qt::black, 0.2 * U()));
        p.drawLine(P(kMarginLeft, 16.5), P(kPageWidth - kMarginRight, 16.5));
        p.drawLine(P(kMarginLeft, kPageHeight - 14), P(kPageWidth - kMarginRight, kPageHeight - 14));
        QString number = QStringLiteral("第 %1 页").arg(page_ + 1);
        // The total is added only in a pass that has the measured result.
        if (t_.known) number += QStringLiteral("　共 %1 页").arg(t_.known->pages);
        p.setPen(Qt::black);
        p.drawText(R(kMarginLeft, kPageHeight - 13, kContentWidth, 6), Qt::AlignHCenter | Qt::AlignTop, number);
        p.drawText(R(kMarginLeft, kPageHeight - 13, kContentWidth, 6), Qt::AlignLeft | Qt::AlignTop,
                   Q(doc_.date));
    }

    // The contents come first: the book's title, a heading, one entry per chapter, then the
    // summary table, all flowing over as many pages as they need.
    void Contents(int tocPages) {
        BeginPageIfNeeded();
        const QFont title = Font(6, true);
        DrawWrapped(Q(doc_.title), title, kMarginLeft, y_, kContentWidth, 12, Qt::black, Qt::AlignHCenter);
        y_ += 14;
        const QFont h = Font(4.5, true);
        DrawWrapped(QStringLiteral("目　录"), h, kMarginLeft, y_, kContentWidth, 8, Qt::black, Qt::AlignHCenter);
        y_ += 10;
        const QFont body = Font(kBodyEm);
        const double lh = LineHeight(body) + 1;
        const std::size_t count = t_.chapters ? t_.chapters->titles.size() : doc_.chapters.size();
        const double width = kContentWidth - 20;  // the page numbers' column beside
        const double oneLine = LineHeight(body);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& title = t_.chapters ? t_.chapters->titles[i] : doc_.chapters[i].title;
            const std::string& verdict = t_.chapters ? t_.chapters->verdicts[i] : doc_.chapters[i].verdict;
            // Each entry is the chapter's 1-based number, its title and its verdict in full-width
            // parentheses.
            QString entry = QStringLiteral("%1 %2（%3）").arg(i + 1).arg(Q(title), Q(verdict));
            // An entry wraps within its own lines; one longer than a few
            // lines is shortened in its middle, its number and verdict kept.
            double height = oneLine;
            // Only an entry wider than the column is measured wrapped. One over kTocEntryLines
            // lines is shortened to 3.5 column widths of text, which wraps to about four lines.
            if (QFontMetricsF(body, t_.device).horizontalAdvance(entry) > width * U()) {
                height = TextHeight(entry, body, width);
                if (height > kTocEntryLines * oneLine + 0.01) {
                    entry = QFontMetricsF(body, t_.device)
                                .elidedText(entry, Qt::ElideMiddle, width * U() * (kTocEntryLines - 0.5));
                    height = TextHeight(entry, body, width);
                }
            }
            Need(height + 1);
            DrawWrapped(entry, body, kMarginLeft, y_, width, height);
            // Page numbers exist only in the drawing pass; leaving them out while measuring
            // changes no height.
            if (t_.known && i < t_.known->chapterPages.size())
                DrawWrapped(QString::number(t_.known->chapterPages[i]), body, kMarginLeft, y_, kContentWidth, oneLine,
                            Qt::black, Qt::AlignRight | Qt::AlignTop);
            // An entry advances by at least a line plus 1 mm, even when it is shorter.
            y_ += std::max(height + 1, lh);
        }
        (void)tocPages;
        // The summary table: one row a beam.
        y_ += 4;
        Put(Heading{2, "汇总表"});
        Table summary;
        summary.header = {"构件", "结论", "加固方案", "锚固长度", "抗剪条带", "不满足的验算"};
        summary.widths = {2.2, 1.8, 2.2, 1.6, 1.8, 3.0};
        const auto add = [&](const std::vector<std::string>& row) {
            // Rows whose cell count differs from the six headings are left out of the summary.
            if (row.size() == summary.header.size()) summary.rows.push_back(row);
        };
        if (t_.chapters)
            for (const auto& row : t_.chapters->summaries) add(row);
        else
            for (const Chapter& ch : doc_.chapters) add(ch.summary);
        Put(summary);
    }

    void Put(const Heading& h) {
        // Heading sizes in mm: 5.5 for level 1, 4.2 for level 2, 3.7 for deeper levels.
        const double em = h.level == 1 ? 5.5 : h.level == 2 ? 4.2 : 3.7;
        const QFont font = Font(em, true);
        const double height = TextHeight(Q(h.text), font, kContentWidth);
        // Keep a heading with at least a few lines of what follows, or with
        // the whole figure that follows it.
        double keep = 14;
        if (const Figure* f = next_ ? std::get_if<Figure>(next_) : nullptr)
            keep = std::max(keep, f->height * std::min(1.0, kContentWidth / f->width) + LineHeight(Font(kSmallEm)) + 2);
        Need(height + keep);
        y_ += h.level == 1 ? 0 : 2;
        // Collected once, when measuring: the pass that draws has them (known)
        if (h.level <= 2 && !t_.known) result_.bookmarks.Add(h.level, CutLongRuns(h.text), page_, y_);
        DrawWrapped(Q(h.text), font, kMarginLeft, y_, kContentWidth, height, Qt::black,
                    h.level == 1 ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        y_ += height + (h.level == 1 ? 4 : 1.5);
    }

    void Put(const Paragraph& para) {
        const QFont font = Font(para.note ? kSmallEm : kBodyEm);
        const double height = RichHeight(para.text, font, kContentWidth);
        Need(height);
        DrawRich(para.text, font, kMarginLeft, y_, kContentWidth, height,
                 para.error ? QColor(200, 0, 0) : QColor(Qt::black));
        y_ += height + 1.5;
    }

    // Built as symbol = formula = substituted = result, with the unit and note after it. Empty
    // steps are left out, and an error result gets no unit.
    void Put(const FormulaLine& f) {
        std::string text = f.symbol;
        if (!f.formula.empty()) text += " = " + f.formula;
        if (!f.substituted.empty()) text += " = " + f.substituted;
        text += " = " + f.result;
        if (!f.unit.empty() && !f.error) text += " " + f.unit;
        if (!f.note.empty()) text += "　（" + f.note + "）";
        const QFont font = Font(kBodyEm);
        // Continuation lines hang under the formula, further in than the first.
        constexpr double indent = 4, hanging = 10;
        const QString shown = Q(text);
        QTextLayout layout(shown, font, t_.device);
        layout.setFormats(SubscriptFormats(text));  // symbols with their subscripts
        QTextOption option;
        // Long expressions without spaces may break anywhere, so they never overflow the line.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        double height = 0;
        for (bool first = true;; first = false) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            const double inset = first ? indent : hanging;
            line.setLineWidth((kContentWidth - inset) * U());
            // Line positions already include the left margin and inset, so the layout is drawn at
            // x 0.
            line.setPosition(QPointF((kMarginLeft + inset) * U(), height * U()));
            height += line.height() / U();
        }
        layout.endLayout();
        // The layout is made before Need because its height is needed first; positions are
        // relative, so a page change needs no new layout.
        Need(height);
        if (Drawing()) {
            t_.painter->setPen(f.error ? QColor(200, 0, 0) : QColor(Qt::black));
            layout.draw(t_.painter, P(0, y_));
        }
        y_ += height + 0.8;
    }

    void Put(const Table& t) {
        // The column count comes from the header, or the first row when there is no header.
        const std::size_t cols = !t.header.empty() ? t.header.size() : (t.rows.empty() ? 0 : t.rows[0].size());
        if (cols == 0) return;
        std::vector<double> shares(cols, 1.0);
        // widths are used as shares only when there is one per column; otherwise the columns share
        // equally.
        if (t.widths.size() == cols) shares = t.widths;
        const QFont font = Font(kSmallEm);
        const QFont bold = Font(kSmallEm, true);
        constexpr double pad = 1.0;
        // Each column at least as wide as its short cells on one line (a
        // number, a verdict); cells longer than the cap wrap. The cap comes
        // down until the columns fit the page.
        std::vector<double> w;
        // The first cap whose total need fits the content width is kept. If none fits, w stays as
        // fitted at the last cap, 20 mm.
        for (double cap : {45.0, 40.0, 35.0, 30.0, 25.0, 20.0}) {
            std::vector<double> need(cols, 0.0);
            auto measure = [&](const std::vector<std::string>& row, const QFont& f) {
                const QFontMetricsF fm(f, t_.device);
                for (std::size_t c = 0; c < cols && c < row.size(); ++c) {
                    const QString cell = Q(row[c]);
                    // A little over the measured width: subscripts and rounding.
                    const double line = fm.horizontalAdvance(cell) / U() * 1.04;
                    double longest = 0;  // measured only for a cell that wraps
                    // For a cell over the cap, its longest space-separated word is measured too
                    // and passed to CellNeed with the cap.
                    if (line > cap)
                        for (const QString& part : cell.split(QLatin1Char(' ')))
                            longest = std::max(longest, fm.horizontalAdvance(part) / U() * 1.04);
                    need[c] = std::max(need[c], CellNeed(line, longest, cap) + 2 * pad);
                }
            };
            measure(t.header, bold);
            for (const auto& row : t.rows) measure(row, font);
            w = FitColumns(shares, need, kContentWidth);
            double needed = 0;
            for (double x : need) needed += x;
            if (needed <= kContentWidth) break;
        }
        auto rowHeight = [&](const std::vector<std::string>& row, const QFont& f) {
            double h = 0;
            for (std::size_t c = 0; c < cols && c < row.size(); ++c)
                h = std::max(h, RichHeight(row[c], f, w[c] - 2 * pad));
            return std::max(h, LineHeight(f)) + 2 * pad;
        };
        auto drawRow = [&](const std::vector<std::string>& row, const QFont& f, double h, bool header) {
            if (Drawing()) {
                QPainter& p = *t_.painter;
                p.setPen(QPen(Qt::black, 0.15 * U()));
                p.setBrush(header ? QColor(235, 235, 235) : QColor(Qt::transparent));
                double x = kMarginLeft;
                for (std::size_t c = 0; c < cols; ++c) {
                    p.drawRect(R(x, y_, w[c], h));
                    x += w[c];
                }
                p.setBrush(Qt::NoBrush);
            }
            double x = kMarginLeft;
            // Cells past the column count are not drawn. A short row still gets empty boxes for
            // all columns.
            for (std::size_t c = 0; c < cols && c < row.size(); ++c) {
                DrawRich(row[c], f, x + pad, y_ + pad, w[c] - 2 * pad, h - 2 * pad);
                x += w[c];
            }
            y_ += h;
        };
        const double headerH = t.header.empty() ? 0 : rowHeight(t.header, bold);
        bool first = true;
        for (const auto& row : t.rows) {
            const double h = rowHeight(row, font);
            const int before = page_;
            // The first row asks for room together with the header, so a header never ends a page
            // alone.
            Need(h + (first ? headerH : 0));
            // The header is drawn again whenever Need has moved a row to a new page.
            if (!t.header.empty() && (first || page_ != before)) drawRow(t.header, bold, headerH, true);
            drawRow(row, font, h, false);
            first = false;
        }
        y_ += 3;
    }

    void Put(const Figure& f) {
        const QFont font = Font(kSmallEm);
        const double captionH = LineHeight(font) + 2;
        double scale = 1;
        // Only figures wider than the text are scaled down: a figure twice the content width is
        // drawn at half size.
        if (f.width > kContentWidth) scale = kContentWidth / f.width;
        Need(f.height * scale + captionH);
        if (Drawing()) {
            // Centred across the content width at its scaled width.
            const double x = kMarginLeft + (kContentWidth - f.width * scale) / 2;
            t_.painter->save();
            t_.painter->translate(P(x, y_));
            t_.painter->scale(scale, scale);
            PaintFigure(*t_.painter, f, QPointF(0, 0), U());
            t_.painter->restore();
        }
        y_ += f.height * scale;
        DrawWrapped(Q(f.caption), font, kMarginLeft, y_, kContentWidth, captionH, Qt::black, Qt::AlignHCenter);
        y_ += captionH + 2;
    }

    void Put(const SignatureBlock& s) {
        const QFont font = Font(kBodyEm);
        const double h = 10;
        Need(h + 2);
        const std::size_t n = s.roles.size();
        if (n == 0) return;
        // Each role gets an equal column: a 12 mm label, then the name, then a line from the
        // label's end to 4 mm before the next column.
        const double cw = kContentWidth / static_cast<double>(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double x = kMarginLeft + static_cast<double>(i) * cw;
            DrawWrapped(Q(s.roles[i] + "："), font, x, y_ + 3, 12, h);
            if (i < s.names.size() && !s.names[i].empty())
                DrawWrapped(Q(s.names[i]), font, x + 12, y_ + 3, cw - 16, h);
            if (Drawing()) {
                t_.painter->setPen(QPen(Qt::black, 0.2 * U()));
                t_.painter->drawLine(P(x + 12, y_ + 8), P(x + cw - 4, y_ + 8));
            }
        }
        y_ += h + 4;
    }

    // Starts a new page whatever room is left.
    void Put(const PageBreak&) { NextPage(); }

    // The book's faces at a size, made for the device once a pass: a font
    // made afresh for every text looked its engine up again each time, which
    // cost more than many a text's layout.
    const QFont& Font(double em, bool heading = false) {
        // Sizes come from constants, so the exact comparison finds a cached face again.
        for (const auto& [size, bold, font] : fonts_)
            if (size == em && bold == heading) return font;
        // Each face is bound to the pass's device, so measuring and drawing use that device's
        // metrics.
        fonts_.push_back({em, heading, QFont(BookFont(em, heading), t_.device)});
        return fonts_.back().font;
    }
    struct SizedFont {
        double em;
        bool heading;
        QFont font;
    };
    // Font hands out references into it, which a deque keeps valid as faces are added.
    std::deque<SizedFont> fonts_;  // stays where it is as it grows

    const Document& doc_;
    FlowTarget& t_;
    FlowResult result_;
    // Null while the contents are placed.
    const Chapter* chapter_ = nullptr;
    const Block* next_ = nullptr;  // the block after the one being placed
    int page_ = 0;
    bool started_ = false;
    double y_ = kMarginTop;
};

}  // namespace

// A new Flow per call, so fonts and position never carry over from one pass to the next.
FlowResult FlowBook(const Document& doc, FlowTarget& target) { return Flow(doc, target).Run(); }

}  // namespace karvelo::book
