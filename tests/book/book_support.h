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

// The table row whose first cell is `label`, or else the first that starts with it.
inline std::vector<std::string> Row(const Chapter& ch, std::string_view label) {
    for (const Table& t : BlocksOf<Table>(ch))
        for (const auto& row : t.rows)
            if (!row.empty() && row[0] == label) return row;
    for (const Table& t : BlocksOf<Table>(ch))
        for (const auto& row : t.rows)
            if (!row.empty() && row[0].rfind(label, 0) == 0) return row;
    ADD_FAILURE() << "no row " << label;
    return {};
}

}  // namespace karvelo::book::testing
