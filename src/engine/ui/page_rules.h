// What a layout ties to the pages of controllers.
#pragma once

#include <vector>

#include "engine/ui/markup.h"

namespace engine::ui {

class Button;
class Group;
class Widget;

/// The groups whose controllers an element can name; the last that has the name is meant.
using Scope = std::vector<const Group*>;

/// Makes a widget obey its `show` and its <when> children, now and whenever a page turns.
void followPages(Widget& widget, const Markup& markup, const Scope& scope);
/// Reads `sets`.
void relateButton(Button& button, const Element& element, const Scope& scope);

}  // namespace engine::ui
