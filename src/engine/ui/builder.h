// Makes widgets from the layouts of the registered packages.
#pragma once

#include <memory>

#include "engine/ui/group.h"
#include "engine/ui/markup.h"

namespace engine::ui {

/// Builds one component, and checks that all of its layout was understood.
std::unique_ptr<Widget> buildComponent(const Markup& definition, bool guardsButtons);
/// The same for a component that must be a group.
std::unique_ptr<Group> buildGroup(const Reference& component, bool guardsButtons);

}  // namespace engine::ui
