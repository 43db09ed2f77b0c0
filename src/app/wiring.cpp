#include "app/wiring.h"

#include "engine/scene/template.h"

namespace app {

void registerComponents() {}

}  // namespace app
