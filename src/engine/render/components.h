// The components of this folder, by the names that templates use.
#pragma once

namespace engine {

void registerRenderComponents();

}  // namespace engine
