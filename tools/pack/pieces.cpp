/*
 * Expands pieces, repeats and braces into plain elements. `collect` must have seen every file
 * before the first `expand`, since a use looks its piece up among those collected. The walk goes
 * through `expandInto`, which appends to a list because one source element can yield none, one or
 * many. The Scope passed down carries the parameter values and the slot's content. `depth_` is
 * shared by all calls, so one object serves one expansion at a time.
 */
#include "pack/pieces.h"

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace pack {
using engine::Element;
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr int kDeepestUse = 32;

std::optional<double> evaluate(std::string_view formula, const Values& values) {
    formula = engine::trim(formula);
    // Splitting sums before products, and at the last operator, gives the usual precedence and
    // groups from the left: "10-3-2" is 7 - 2 = 5, and "n*40+12" with n = 3 is 120 + 12 = 132.
    for (const char* operators : {"+-", "*/"}) {
        const size_t at = formula.find_last_of(operators);
        if (at == formula.npos) continue;
        // A leading sign has nothing on its left: "-5" is worked out as 0 - 5.
        const auto left = at == 0 ? 0.0 : evaluate(formula.substr(0, at), values);
        const auto right = evaluate(formula.substr(at + 1), values);
        if (!left || !right) return std::nullopt;
        switch (formula[at]) {
            case '+': return *left + *right;
            case '-': return *left - *right;
            case '*': return *left * *right;
            default: return *left / *right;
        }
    }
    const auto named = values.find(formula);
    return engine::parseNumber(named == values.end() ? formula : named->second);
}

std::string substitute(std::string_view text, const Values& values) {
    const size_t open = text.find('{');
    // Without a "{" this searches from npos and finds nothing, so the one test below covers both
    // brackets.
    const size_t close = text.find('}', open);
    if (close == text.npos) return std::string(text);

    const std::string_view formula = text.substr(open + 1, close - open - 1);
    std::string value(text.substr(open, close - open + 1));
    if (const auto named = values.find(formula); named != values.end()) {
        // A parameter's text goes in as it is, numeric or not, and is not searched for braces
        // again. What cannot be evaluated keeps its braces.
        value = named->second;
    } else if (const auto number = evaluate(formula, values); number && !engine::parseNumber(formula)) {
        value = fmt::format("{:.10g}", *number);
    }
    return std::string(text.substr(0, open)) + value + substitute(text.substr(close + 1), values);
}

std::vector<std::string> roundsOf(const Element& repeat) {
    if (repeat.has("in")) return repeat.get<std::vector<std::string>>("in");
    std::vector<std::string> rounds;
    // Both ends count: 1 to 15 makes 15 rounds. A "from" above "to" makes none.
    for (int i = repeat.get<int>("from"); i <= repeat.get<int>("to"); ++i) rounds.push_back(std::to_string(i));
    return rounds;
}

}  // namespace

struct Pieces::Scope {
    Values values;
    std::vector<Element> slot;
};

void Pieces::collect(Element& root) {
    for (const Element& child : root.children) {
        if (child.tag == "piece" && !pieces_.emplace(child.text("name"), child).second) {
            child.fail("there is already a piece \"" + child.text("name") + "\"");
        }
    }
    std::erase_if(root.children, [](const Element& child) { return child.tag == "piece"; });
}

Element Pieces::expand(const Element& root) const {
    std::vector<Element> out;
    expandInto(out, root, {});
    if (out.size() != 1) root.fail("a file must yield exactly one element");
    return std::move(out.front());
}

void Pieces::expandChildren(std::vector<Element>& out, const Element& element, const Scope& scope) const {
    for (const Element& child : element.children) expandInto(out, child, scope);
}

void Pieces::expandInto(std::vector<Element>& out, const Element& element, const Scope& scope) const {
    Element filled{.tag = element.tag, .source = element.source};
    for (const auto& attribute : element.attributes) {
        filled.attributes.push_back({attribute.name, substitute(attribute.value, scope.values)});
    }

    if (element.tag == "slot") {
        // Already expanded with the caller's values, so these are copied unchanged.
        out.insert(out.end(), scope.slot.begin(), scope.slot.end());
    } else if (element.tag == "repeat") {
        Scope inner = scope;
        // The bounds come from the filled attributes, so they can use outer parameters. The
        // children come from the unfilled element, because their braces need the value of each
        // round.
        for (const std::string& round : roundsOf(filled)) {
            inner.values[filled.text("for")] = round;
            expandChildren(out, element, inner);
        }
    } else {
        expandChildren(filled.children, element, scope);
        if (element.tag == "use") return use(out, filled);
        out.push_back(std::move(filled));
    }
}

void Pieces::use(std::vector<Element>& out, const Element& call) const {
    const auto piece = pieces_.find(call.text("piece"));
    if (piece == pieces_.end()) call.fail("there is no piece \"" + call.text("piece") + "\"");
    // Up to 32 uses may be open inside one another; the next one is taken for endless recursion.
    if (++depth_ > kDeepestUse) call.fail("the piece uses itself");

    // A piece's own "name" doubles as a parameter, so that a use can name what it makes.
    Scope inner{.slot = call.children};
    // The scope starts without the caller's values, so a piece sees only its own parameters.
    for (const auto& parameter : piece->second.attributes) {
        inner.values[parameter.name] = call.text(parameter.name, parameter.value);
    }
    // Comes after the loop, which has asked the call for each parameter. The copy drops the
    // children, so only the call's own attributes are checked.
    Element{call.tag, call.attributes, {}, call.source}.refuseUnread();
    expandChildren(out, piece->second, inner);
    --depth_;
}

}  // namespace pack
