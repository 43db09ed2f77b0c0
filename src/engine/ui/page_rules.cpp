/*
 * Ties a widget's attributes and visibility, and a button's target page, to the pages of
 * controllers. `readCondition` turns text such as "c1:0,2 button:up" into page tests, resolving
 * the names once, at build time. `followVariants` and `followPages` then build an action from such
 * conditions, hang it on every controller named and run it once for the pages that are open now.
 * The actions keep copies of what they need, because they outlive the call that made them.
 */
#include "engine/ui/page_rules.h"

#include "engine/core/strings.h"
#include "engine/ui/button.h"

namespace engine::ui {
namespace {

/// "c1:0,2"
struct PageTest {
    Handle<Controller> controller;
    std::vector<int> pages;

    // One of the listed pages is enough, and a controller that is gone fails the test.
    bool holds() const { return controller && std::ranges::count(pages, controller->page()) > 0; }
};
using Condition = std::vector<PageTest>;

// Every test must pass: "c1:0,2 button:up" holds on page 0 or 2 of c1, but only while the button
// is up. An empty condition holds.
bool holds(const Condition& condition) { return std::ranges::all_of(condition, &PageTest::holds); }

Condition readCondition(const Element& element, std::string_view attribute, const Scope& scope) {
    Condition condition;
    for (const std::string& term : words(element.text(attribute))) {
        const auto halves = split(term, ':');
        if (halves.size() != 2) element.fail("\"" + term + "\" should read controller:page");
        PageTest& test = condition.emplace_back();
        for (const Group* group : scope) {
            // The search goes on after a match, so that the last group in the scope with this name
            // wins.
            if (Controller* found = group->findController(halves[0])) test.controller = found;
        }
        if (!test.controller) element.fail("there is no controller \"" + halves[0] + "\"");
        for (const std::string& word : split(halves[1], ',')) {
            const auto page = test.controller->findPage(word);
            if (!page) element.fail("the controller \"" + halves[0] + "\" has no page \"" + word + "\"");
            test.pages.push_back(*page);
        }
    }
    return condition;
}

// Relies on `readCondition` having found every controller, since the handles are not checked here.
void listen(const Condition& condition, const Action& action) {
    for (const PageTest& test : condition) test.controller->onChanged.add(action);
}

/// Adds to `resting` what undoes an attribute of a <when>: the widget's own value, or else the default.
void addUndoing(Element& resting, const Element& own, const Element& when, const std::string& name) {
    constexpr std::pair<std::string_view, std::string_view> kDefaults[] = {
        {"offset", "0"},   {"scale", "1"},        {"rotation", "0"},   {"alpha", "1"},   {"visible", "true"},
        {"grey", "false"}, {"touchable", "true"}, {"enabled", "true"}, {"tint", "#FFF"}, {"flip", "none"},
        {"picture", ""},   {"icon", ""},          {"text", ""},        {"title", ""}};
    const auto set = [&](std::string_view attribute, std::string_view value) {
        // Several <when> children may name the same attribute; only the first adds it.
        if (!resting.has(attribute)) resting.attributes.push_back({std::string(attribute), std::string(value)});
    };
    const auto copy = [&](std::string_view attribute) {
        if (own.has(attribute)) set(attribute, own.text(attribute));
        return own.has(attribute);
    };

    // The ways of giving a position replace one another, so all of them are put back.
    for (const auto& ways : Anchors::kPositionNames) {
        if (std::ranges::count(ways, name) == 0) continue;
        // `count_if` visits all the ways, so a widget with both x and right gets both back. With
        // cx="0" of its own and a <when> that sets x, cx is what returns. Only a widget with none
        // of them and no fill falls back to 0.
        if (std::ranges::count_if(ways, copy) == 0 && !copy("fill")) set(ways.front(), "0");
        return;
    }
    // A width or height may have been given through `size`, which then restores both.
    if (copy(name) || ((name == "w" || name == "h") && copy("size"))) return;
    for (const auto& [attribute, value] : kDefaults) {
        if (attribute == name) return set(name, value);
    }
    // Without an own value or a known default there is nothing to go back to, so the layout is
    // refused.
    when.fail("the widget needs its own \"" + name + "\" for the other pages");
}

void followVariants(Widget& widget, const Markup& markup, const Scope& scope) {
    // Carries the source along, so that a mistake found while reading it can be placed.
    Element resting{.tag = markup.element.tag, .source = markup.element.source};
    std::vector<std::pair<Condition, Element>> variants;
    for (const Element& when : markup.element.children) {
        if (when.tag != "when") continue;
        variants.emplace_back(readCondition(when, "page", scope), when);
        widget.read({when, markup.package});  // Mistakes show now, and not when the page is first turned.
        // Comes after both reads, which have by then used the page and the widget's attributes.
        when.refuseUnread();
        for (const auto& attribute : when.attributes) {
            if (attribute.name != "page") addUndoing(resting, markup.element, when, attribute.name);
        }
    }
    if (variants.empty()) return;

    // The resting values go first and the variants that hold follow in document order, so the
    // later one wins. With alpha="0.5" for page 1 and no alpha of its own, the widget reads 1 and
    // then 0.5 on page 1, and just 1 elsewhere.
    const Action apply{&widget, [&widget, resting, variants, package = markup.package] {
                           widget.read({resting, package});
                           for (const auto& [condition, when] : variants) {
                               if (holds(condition)) widget.read({when, package});
                           }
                       }};
    for (const auto& variant : variants) listen(variant.first, apply);
    // Also takes back what the trial reads above left in the widget.
    apply();
}

}  // namespace

void followPages(Widget& widget, const Markup& markup, const Scope& scope) {
    followVariants(widget, markup, scope);
    if (!markup.element.has("show")) return;
    const Condition condition = readCondition(markup.element, "show", scope);
    const Action apply{&widget, [&widget, condition] { widget.setOnPage(holds(condition)); }};
    listen(condition, apply);
    apply();
}

void relateButton(Button& button, const Element& element, const Scope& scope) {
    const Condition target = readCondition(element, "sets", scope);
    // "c1:2" passes, while "c1:0,2" or two controllers do not: a click needs a single page to turn
    // to.
    if (target.size() != 1 || target[0].pages.size() != 1) element.fail("a button sets one page");
    button.relateTo(*target[0].controller, target[0].pages[0]);
}

}  // namespace engine::ui
