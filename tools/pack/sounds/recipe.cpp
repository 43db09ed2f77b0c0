#include "pack/sounds/recipe.h"

namespace pack {

std::string renderMp3(const engine::Element& recipe) { recipe.fail("no synthesiser yet"); }

}  // namespace pack
