// Helpers of the calculation book's tests: a worked beam's book chapter and
// the blocks and primitives of a kind.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "book/book_content.h"
#include "book/calc_run.h"
#include "book/figures.h"
#include "verification/worked_beams.h"

namespace karvelo::book::testing {

inline TBaseInput BeamInput(std::string_view id) {
    for (const verification::WorkedBeam& w : verification::WorkedBeams())
        if (w.id == id) {
            TBaseInput in;
            if (w.apply) w.apply(in);
            return in;
        }
    throw std::logic_error("no worked beam " + std::string(id));
}

// The beam's calculation on a fresh record, or after `before` on the same
// record (as a second press of Calculate).
inline BookCalc RunBeam(const TBaseInput& in, const TBaseInput* before = nullptr) {
    TBaseRec rec;
    if (before) RunForBook(rec, *before);
    return RunForBook(rec, in);
}

template <class T>
std::vector<T> BlocksOf(const Chapter& ch) {
    std::vector<T> out;
    for (const Block& b : ch.blocks)
        if (auto* x = std::get_if<T>(&b)) out.push_back(*x);
    return out;
}

template <class T>
std::vector<T> ItemsOf(const Figure& f, Role role) {
    std::vector<T> out;
    for (const Primitive& p : f.items)
        if (auto* x = std::get_if<T>(&p); x && x->role == role) out.push_back(*x);
    return out;
}

// Every text of the chapter, one block or table cell a line.
inline std::string AllText(const Chapter& ch) {
    std::string s;
    for (const Block& b : ch.blocks) {
        if (auto* h = std::get_if<Heading>(&b)) s += h->text + "\n";
        if (auto* p = std::get_if<Paragraph>(&b)) s += p->text + "\n";
        if (auto* f = std::get_if<FormulaLine>(&b))
            s += f->symbol + " = " + f->formula + " = " + f->substituted + " = " + f->result + " " + f->unit + "\n";
        if (auto* t = std::get_if<Table>(&b))
            for (const auto& row : t->rows) {
                for (const auto& cell : row) s += cell + " | ";
                s += "\n";
            }
    }
    return s;
}

// A table row as a test reads it: a cell it lacks (all of them, for a row
// not found) is a failure and reads as "<no cell>", never out of bounds.
struct FoundRow {
    std::string label;
    std::vector<std::string> cells;

    std::size_t size() const { return cells.size(); }
    const std::string& operator[](std::size_t i) const {
        static const std::string none = "<no cell>";
        if (i < cells.size()) return cells[i];
        ADD_FAILURE() << "row " << label << " has no cell " << i;
        return none;
    }
};

// The table row whose first cell is `label`, or else the first that starts with it.
inline FoundRow Row(const Chapter& ch, std::string_view label) {
    for (const Table& t : BlocksOf<Table>(ch))
        for (const auto& row : t.rows)
            if (!row.empty() && row[0] == label) return {std::string(label), row};
    for (const Table& t : BlocksOf<Table>(ch))
        for (const auto& row : t.rows)
            if (!row.empty() && row[0].rfind(label, 0) == 0) return {std::string(label), row};
    ADD_FAILURE() << "no row " << label;
    return {std::string(label), {}};
}

}  // namespace karvelo::book::testing
