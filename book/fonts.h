// The book's two faces, loaded by the program from their font files so that a
// book is the same on every platform: a Song (serif) face for the body and a
// Hei (sans) face for headings, both from Debian's font packages. The Windows
// folder carries the same files in its `fonts` folder.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace karvelo::book {

struct BookFace {
    std::string_view file;       // the font file's name
    std::string_view family;     // the family the book asks for
    std::string_view debianDir;  // where Debian's package puts the file
    std::string_view package;    // the Debian package
};

// TrueType outlines both: the PDF writer embeds them with their character
// map, so that the book's text can be searched and copied.
inline constexpr BookFace kBodyFace{"uming.ttc", "AR PL UMing CN", "/usr/share/fonts/truetype/arphic",
                                    "fonts-arphic-uming"};
inline constexpr BookFace kHeadingFace{"wqy-zenhei.ttc", "WenQuanYi Zen Hei", "/usr/share/fonts/truetype/wqy",
                                       "fonts-wqy-zenhei"};
// Latin letters, digits and Greek symbols of the body in a proportional serif
// (the Song face's own Latin letters are of fixed width).
inline constexpr BookFace kLatinFace{"DejaVuSerif.ttf", "DejaVu Serif", "/usr/share/fonts/truetype/dejavu",
                                     "fonts-dejavu-core"};
inline constexpr std::array kBookFaces{&kLatinFace, &kBodyFace, &kHeadingFace};

// Where a face's file is looked for, in order: a `fonts` folder beside the
// executable, the installed data folder (`../share/karvelo/fonts` from the
// executable), Debian's font folder.
std::vector<std::string> FontFileCandidates(const BookFace& face, const std::string& executableDir);

// The families an SVG figure names, the body's Latin face first.
std::string SvgFontFamilies();

}  // namespace karvelo::book
