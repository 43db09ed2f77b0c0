// The widgets as a player sees and reaches them.
//
// A path starts with a screen's class (of several, the topmost) or with "Canvas" or "Desktop", which are children of
// the Stage's root. It goes on by child names; list cells go by their item's index, and so do children without a name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace playtest {

struct WidgetInfo {
    std::string path;
    std::string text;
    /// In pixels.
    engine::Rect rect;
    /// A tap would reach it, and it does something with one.
    bool tappable;
};

/// The classes of the open screens, bottom first.
std::vector<std::string> openScreenNames();

/// How hard to look for a point at which a widget can be tapped. A glance tries a few, and is many times quicker.
enum class Search { Thorough, Glance };

/// Back to front, without those that are scrolled out of view.
std::vector<WidgetInfo> visibleWidgets(Search search = Search::Thorough);

/// The widget's centre or else the nearest free point of it, in pixels. Throws a Refusal when it is missing, hidden or
/// wholly covered.
engine::Vec2 pointToTap(std::string_view path);

}  // namespace playtest
