// The calculation book as a plain document: chapters of headings, paragraphs,
// tables, formula lines and figures. Figures are drawing primitives with
// coordinates in millimetres on the page (y grows downwards); a renderer only
// has to place them, it decides nothing about the content.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace karvelo::book {

struct Point {
    double x = 0, y = 0;  // mm
};

enum class Pen { Thin, Normal, Thick, Dashed, Red };
enum class Fill { None, Concrete, Fibre, Steel, White };
enum class Align { Left, Centre, Right };

// What a primitive shows, so that a reader of the model (a test, a renderer
// that wants a legend) can find it without knowing its coordinates.
enum class Role {
    Outline, Web, CompressionFlange, TensionFlange, Bar, Sheet, SheetLayer, ShearStrip,
    Dimension, Label, Legend, Axis, InitialStrain, UltimateStrain, NeutralAxis, Warning
};

struct Line {
    Point a, b;
    Pen pen = Pen::Normal;
    Role role = Role::Outline;
};
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;  // top-left corner, width, height
    Pen pen = Pen::Normal;
    Fill fill = Fill::None;
    Role role = Role::Outline;
};
struct Circle {
    Point centre;
    double r = 0;
    Fill fill = Fill::Steel;
    Role role = Role::Bar;
};
struct Polyline {
    std::vector<Point> points;
    bool closed = false;
    Pen pen = Pen::Normal;
    Fill fill = Fill::None;
    Role role = Role::Outline;
};
struct Text {
    Point at;  // baseline point, by `align`
    std::string text;
    double size = 2.8;  // mm, em size of the face
    Align align = Align::Left;
    Pen pen = Pen::Normal;
    Role role = Role::Label;
    double angle = 0;  // degrees, clockwise on the page about `at`; −90 reads from the bottom up
};
// A dimension line between two points of the drawing, drawn `offset` mm to
// the side (left of the direction a→b), with extension lines and its text.
struct Dimension {
    Point a, b;
    double offset = 6;
    std::string text;
    Role role = Role::Dimension;
};

using Primitive = std::variant<Line, Rect, Circle, Polyline, Text, Dimension>;

struct Figure {
    std::string id;       // "section", "strain": names the SVG/PNG files
    std::string caption;  // printed under the figure
    double width = 0, height = 0;  // mm
    // Drawing scale: the page position of a point (u, v) of the drawn object
    // (for the section: u across from the web's left face, v up from the
    // soffit, both in mm) is origin + (u·scale, −v·scale).
    Point origin;
    double scale = 1;
    // Strain diagrams: page mm per unit strain, one entry per diagram.
    std::vector<double> strainScale;
    std::vector<Primitive> items;
};

struct Heading {
    int level = 1;  // 1 chapter, 2 section
    std::string text;
};
struct Paragraph {
    std::string text;
    bool note = false;   // a remark in smaller type
    bool error = false;  // the calculation's error, drawn in red
};
struct Table {
    std::vector<std::string> header;  // may be empty
    std::vector<std::vector<std::string>> rows;
    std::vector<double> widths;  // relative column widths; empty: equal
};
// symbol = formula = operands substituted = result unit
struct FormulaLine {
    std::string symbol;       // "ρte"
    std::string formula;      // "As / Ate"; empty for a value set or looked up
    std::string substituted;  // "3437 / 137500"
    std::string result;       // "0.0250", or the error
    std::string unit;         // "mm²"
    std::string note;         // why, when a rule chose between values
    bool error = false;
};
// The 设计 / 校对 / 审核 / 审定 block: the names given, or empty fields to sign.
struct SignatureBlock {
    std::vector<std::string> roles;  // "设计", …
    std::vector<std::string> names;  // one a role, empty where not given
};
struct PageBreak {};

using Block = std::variant<Heading, Paragraph, Table, FormulaLine, Figure, SignatureBlock, PageBreak>;

struct Chapter {
    std::string title;    // the member identifier
    std::string verdict;  // in a few words, for the contents: "满足", "截面不够"
    std::vector<std::string> summary;  // the row of the summary table of several beams
    std::vector<Block> blocks;
};

struct Document {
    std::string title;    // "碳纤维加固计算书"
    std::string program;  // "Karvelo 0.1"
    std::string date;     // "2026-12-13"
    std::vector<Chapter> chapters;
};

}  // namespace karvelo::book
