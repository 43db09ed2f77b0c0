/*
 * Finds a widget by name below a given parent, searching depth first.
 */
#include "native/extend/sys.h"

#include "engine/ui/group.h"

namespace Zr::Extend::Sys {
using namespace engine::ui;

Widget* FindChild(const Widget& parent, std::string_view name) {
    const auto* group = dynamic_cast<const Group*>(&parent);
    if (!group) return nullptr;
    Widget* found = group->find(name);
    // Runs only while nothing is found, so a direct child wins over a deeper match.
    for (int i = 0; !found && i < group->childCount(); ++i) found = FindChild(*group->children()[i], name);
    return found;
}

}  // namespace Zr::Extend::Sys
