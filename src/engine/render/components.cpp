/*
 * Ties the tags of this folder's components to their classes in the shared `ComponentTypes`, so it
 * must run before any of these tags is looked up there; a new render component needs a line here
 * too.
 */
#include "engine/render/components.h"

#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/soft_shadow.h"
#include "engine/render/sphere.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace engine {

void registerRenderComponents() {
    ComponentTypes& types = ComponentTypes::get();
    types.add<Camera>("camera");
    types.add<Blur>("blur");
    types.add<Light>("light");
    types.add<MeshRenderer>("mesh");
    types.add<Sphere>("sphere");
    types.add<SoftShadow>("softShadow");
    types.add<Sprite>("sprite");
    types.add<Particles>("particles");
    types.add<Animation>("animation");
}

}  // namespace engine
