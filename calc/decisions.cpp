/*
 * Helpers for recorded comparisons: a relation's symbol, its opposite, its evaluation on two
 * doubles, and a lookup of the entry recorded for a definition.
 */
#include "calc/decisions.h"

namespace karvelo {

std::string_view RelationText(Relation r) {
    switch (r) {
    case Relation::Less: return "<";
    case Relation::LessEqual: return "≤";
    case Relation::Greater: return ">";
    case Relation::GreaterEqual: return "≥";
    case Relation::Equal: return "=";
    case Relation::NotEqual: return "≠";
    }
    return "";
}

// The result is the exact complement, so Compare with Negated(r) gives the reverse of Compare with
// r for any values that are not NaN.
Relation Negated(Relation r) {
    switch (r) {
    case Relation::Less: return Relation::GreaterEqual;
    case Relation::LessEqual: return Relation::Greater;
    case Relation::Greater: return Relation::LessEqual;
    case Relation::GreaterEqual: return Relation::Less;
    case Relation::Equal: return Relation::NotEqual;
    case Relation::NotEqual: return Relation::Equal;
    }
    return r;
}

// Equal and NotEqual compare exactly, with no tolerance.
bool Compare(double value, Relation relation, double limit) {
    switch (relation) {
    case Relation::Less: return value < limit;
    case Relation::LessEqual: return value <= limit;
    case Relation::Greater: return value > limit;
    case Relation::GreaterEqual: return value >= limit;
    case Relation::Equal: return value == limit;
    case Relation::NotEqual: return value != limit;
    }
    return false;
}

const DecisionEntry* FindDecision(const std::vector<DecisionEntry>& decisions, const DecisionDef& def) {
    // Entries match by the definition's address. The search runs from the back, so where a
    // definition was recorded more than once the latest entry is returned; nullptr where there is
    // none.
    for (auto it = decisions.rbegin(); it != decisions.rend(); ++it)
        if (it->def == &def) return &*it;
    return nullptr;
}

}  // namespace karvelo
