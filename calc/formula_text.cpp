/*
 * Splits formula texts into numbers, names, single-character operators and a bad token, and builds
 * three readers on that one lexer: the list of operand names, a recursive-descent evaluator and a
 * renderer that substitutes operands and prints typographic operators. The Evaluator pulls one
 * token at a time, and each parse method leaves tok_ at the first token it did not use. A
 * non-finite step sets failed_, so Run gives NaN, while a syntax error or an unknown operand gives
 * nullopt. RenderFormula does not parse; it looks only at the previous token to tell a sign from a
 * subtraction.
 */
#include "calc/formula_text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace karvelo {
namespace {

enum class Tok { Number, Name, Op, End, Bad };

struct Token {
    Tok kind = Tok::End;
    std::string_view text;
};

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsFunction(std::string_view n) { return n == "sqrt" || n == "min" || n == "max"; }

class Lexer {
public:
    explicit Lexer(std::string_view s) : s_(s) {}
    // Only blanks are skipped, not tabs. A number is a run of digits and dots with an optional
    // exponent, so "2.5e-3" is one token.
    Token Next() {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
        if (pos_ >= s_.size()) return {Tok::End, {}};
        const std::size_t start = pos_;
        const char c = s_[pos_];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
                ++pos_;
                if (pos_ < s_.size() && (s_[pos_] == '-' || s_[pos_] == '+')) ++pos_;
                while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
            }
            return {Tok::Number, s_.substr(start, pos_ - start)};
        }
        if (IsNameStart(c)) {
            while (pos_ < s_.size() && IsNameChar(s_[pos_])) ++pos_;
            return {Tok::Name, s_.substr(start, pos_ - start)};
        }
        // Any other character becomes Bad. No parse rule accepts it, and FormulaOperands stops
        // there.
        if (std::string_view("+-*/(),").find(c) != std::string_view::npos) {
            ++pos_;
            return {Tok::Op, s_.substr(start, 1)};
        }
        return {Tok::Bad, s_.substr(start, 1)};
    }

private:
    std::string_view s_;
    std::size_t pos_ = 0;
};

// Recursive descent over + − * / with the usual precedence, left to right.
class Evaluator {
public:
    // value_ is held by reference, so the Evaluator must not outlive the caller's function.
    // EvaluateFormula meets this by using a temporary. Advance primes tok_ so that every parse
    // method starts on a current token.
    Evaluator(std::string_view s, const std::function<std::optional<double>(std::string_view)>& value)
        : lex_(s), value_(value) {
        Advance();
    }
    std::optional<double> Run() {
        auto v = Sum();
        // Leftover tokens, such as an unmatched ")", reject the whole text. failed_ is read only
        // after the parse ends, so "1/0 + x" still asks for x, and an unknown x gives nullopt
        // rather than NaN.
        if (!v || tok_.kind != Tok::End) return std::nullopt;
        return failed_ ? std::optional<double>(NAN) : v;
    }

private:
    void Advance() { tok_ = lex_.Next(); }
    // As the checked arithmetic of the steps: an operation whose result is
    // not finite stops the formula, whatever the operations after it would give.
    double Checked(double r) {
        if (!std::isfinite(r)) failed_ = true;
        return r;
    }
    bool AtOp(char c) const { return tok_.kind == Tok::Op && tok_.text[0] == c; }

    std::optional<double> Sum() {
        auto v = Product();
        // The loop makes + and − left-associative: "a - b - c" is (a − b) − c.
        while (v && (AtOp('+') || AtOp('-'))) {
            const char op = tok_.text[0];
            Advance();
            auto r = Product();
            if (!r) return std::nullopt;
            v = Checked(op == '+' ? *v + *r : *v - *r);
        }
        return v;
    }
    std::optional<double> Product() {
        auto v = Unary();
        while (v && (AtOp('*') || AtOp('/'))) {
            const char op = tok_.text[0];
            Advance();
            auto r = Unary();
            if (!r) return std::nullopt;
            v = Checked(op == '*' ? *v * *r : *v / *r);
        }
        return v;
    }
    std::optional<double> Unary() {
        // Unary minus binds tighter than * and /, and the recursion accepts "--a". Negating a
        // finite value stays finite, so it skips Checked.
        if (AtOp('-')) {
            Advance();
            auto v = Unary();
            return v ? std::optional<double>(-*v) : std::nullopt;
        }
        return Primary();
    }
    std::optional<double> Primary() {
        if (tok_.kind == Tok::Number) {
            const std::string text(tok_.text);
            Advance();
            // The view is copied because strtod needs a terminated string; strtod reads the
            // token's leading number.
            return std::strtod(text.c_str(), nullptr);
        }
        if (AtOp('(')) {
            Advance();
            auto v = Sum();
            if (!v || !AtOp(')')) return std::nullopt;
            Advance();
            return v;
        }
        if (tok_.kind != Tok::Name) return std::nullopt;
        const std::string_view name = tok_.text;
        Advance();
        // Every name other than sqrt, min and max is an operand. A nullopt from value_ propagates
        // up through every caller.
        if (!IsFunction(name)) return value_(name);
        if (!AtOp('(')) return std::nullopt;
        Advance();
        std::vector<double> args;
        for (;;) {
            auto a = Sum();
            if (!a) return std::nullopt;
            args.push_back(*a);
            if (AtOp(',')) {
                Advance();
                continue;
            }
            if (!AtOp(')')) return std::nullopt;
            Advance();
            break;
        }
        // sqrt of a negative gives NaN, which Checked turns into a failed formula; any count of
        // arguments other than one is not a formula.
        if (name == "sqrt") return args.size() == 1 ? std::optional<double>(Checked(std::sqrt(args[0]))) : std::nullopt;
        // min and max take the first argument and replace it, left to right,
        // by any later one strictly smaller (larger), as the steps do.
        double r = args[0];
        for (std::size_t i = 1; i < args.size(); ++i)
            if (name == "min" ? args[i] < r : r < args[i]) r = args[i];
        return r;
    }

    Lexer lex_;
    const std::function<std::optional<double>(std::string_view)>& value_;
    Token tok_;
    bool failed_ = false;
};

}  // namespace

std::vector<std::string_view> FormulaOperands(std::string_view formula) {
    std::vector<std::string_view> names;
    Lexer lex(formula);
    // Names after a Bad token are not listed. Each repeat is dropped by a linear scan, and the
    // views point into `formula`, which must outlive the result.
    for (Token t = lex.Next(); t.kind != Tok::End && t.kind != Tok::Bad; t = lex.Next()) {
        if (t.kind != Tok::Name || IsFunction(t.text)) continue;
        bool seen = false;
        for (std::string_view n : names) seen = seen || n == t.text;
        if (!seen) names.push_back(t.text);
    }
    return names;
}

std::optional<double> EvaluateFormula(std::string_view formula,
                                      const std::function<std::optional<double>(std::string_view)>& value) {
    return Evaluator(formula, value).Run();
}

std::string RenderFormula(std::string_view formula, const std::function<std::string(std::string_view)>& operand) {
    std::string out;
    Lexer lex(formula);
    Tok previous = Tok::End;  // nothing yet
    std::string_view previousText;
    for (Token t = lex.Next(); t.kind != Tok::End; t = lex.Next()) {
        switch (t.kind) {
        case Tok::Name:
            out += IsFunction(t.text) ? std::string(t.text == "sqrt" ? "√" : t.text) : operand(t.text);
            break;
        case Tok::Number:
            out += t.text;
            break;
        case Tok::Op: {
            const char c = t.text[0];
            // A minus that follows an operator or opens the formula is a sign.
            const bool sign = c == '-' && (previous == Tok::End ||
                                           (previous == Tok::Op && previousText != ")"));
            if (c == '*')
                out += "·";
            else if (c == '-' && sign)
                out += "−";
            else if (c == '-')
                out += " − ";
            else if (c == '+' || c == '/')
                out += std::string(" ") + c + " ";
            else if (c == ',')
                out += ", ";
            else
                out += c;
            break;
        }
        // Bad tokens are copied as they are, and rendering goes on past them. sqrt becomes "√" and
        // keeps its parentheses, as in "√(D)".
        default:
            out += t.text;
            break;
        }
        previous = t.kind;
        previousText = t.text;
    }
    return out;
}

}  // namespace karvelo
