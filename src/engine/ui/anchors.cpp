/*
 * Reads the placement rules of a widget along one axis and applies them to a parent's length. A
 * plain start or size goes into the caller's numbers, while what depends on the parent stays in
 * the anchors. sizeIn() is needed before positionIn(), which takes the resulting size.
 */
#include "engine/ui/anchors.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/io/element.h"

namespace engine::ui {
namespace {

std::optional<Length> findLength(const Element& element, std::string_view name) {
    const auto text = element.find<std::string>(name);
    if (!text) return std::nullopt;
    // "50%-10" becomes a share of 0.5 and -10 units; "50%" has 0 units.
    const size_t sign = text->find('%');
    if (sign == std::string::npos) return Length{element.get<float>(name)};

    const auto percent = parseNumber(text->substr(0, sign));
    const auto units = sign + 1 == text->size() ? 0.0 : parseNumber(text->substr(sign + 1));
    if (!percent || !units) element.fail("\"" + *text + "\" is not a length");
    return Length{float(*units), float(*percent / 100)};
}

}  // namespace

void Anchors::read(const Element& element, int axis, float& position, float& size) {
    if (element.get("fill", false)) *this = filling();

    const auto& names = kPositionNames[axis];
    // Any one of the names replaces all three anchors, so a later "right" drops an earlier "x".
    if (std::ranges::any_of(names, [&](auto name) { return element.has(name); })) {
        start = findLength(element, names[0]);
        end = findLength(element, names[1]);
        centre = findLength(element, names[2]);
        sized |= start && end;
        if (start && !end && start->share == 0) position = std::exchange(start, std::nullopt)->units;
    }

    auto length = findLength(element, axis == 0 ? "w" : "h");
    if (const auto both = element.find<Vec2>("size"); both && !length) length = Length{(*both)[axis]};
    if (!length) return;
    sized = true;
    size = std::max(length->units, 0.0f);
    extent = length->share == 0 ? std::nullopt : length;
    // Start and end together would decide the size, so a size given explicitly drops the end.
    if (start) end.reset();
}

float Anchors::sizeIn(float parent, float size) const {
    // In a parent of 200, a start of 10 and an end of 30 leave 160.
    if (start && end) return std::max(0.0f, parent - start->of(parent) - end->of(parent));
    return extent ? std::max(0.0f, extent->of(parent)) : size;
}

float Anchors::positionIn(float parent, float size, float position) const {
    if (start) return start->of(parent);
    if (end) return parent - end->of(parent) - size;
    return centre ? (parent - size) / 2 + centre->of(parent) : position;
}

}  // namespace engine::ui
