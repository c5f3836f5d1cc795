/*
 * Lists the places a face's font file is looked for, and builds the font-family list an SVG figure
 * names.
 */
#include "book/fonts.h"

namespace karvelo::book {

std::vector<std::string> FontFileCandidates(const BookFace& face, const std::string& executableDir) {
    const std::string file(face.file);
    return {executableDir + "/fonts/" + file, executableDir + "/../share/karvelo/fonts/" + file,
            std::string(face.debianDir) + "/" + file};
}

std::string SvgFontFamilies() {
    // Ends with the generic serif family as the last fallback.
    return "'" + std::string(kLatinFace.family) + "', '" + std::string(kBodyFace.family) + "', '" +
           std::string(kHeadingFace.family) + "', serif";
}

}  // namespace karvelo::book
