/*
 * Reads a surface's look from an element's attributes. Both readers find their texture through the
 * same lookup and differ in which attributes they take and which blendings they accept.
 */
#include "engine/render/material.h"

#include "engine/io/bundle.h"
#include "engine/io/element.h"
#include "engine/render/picture.h"

namespace engine {

std::shared_ptr<const Texture> textureNamedBy(const Element& data, Bundle& bundle) {
    const auto name = data.find<std::string>("picture");
    if (!name) return nullptr;
    // Asked before loading, so that the complaint comes from the element that names the picture.
    if (!Picture::existsIn(bundle, *name)) data.fail("there is no picture \"" + *name + "\"");
    return bundle.load<Picture>(*name)->texture;
}

Material Material::read(const Element& data, Bundle& bundle) {
    return {.texture = textureNamedBy(data, bundle),
            .tiling = data.get("tiling", Vec2(1)),
            .lit = data.get("lit", true),
            .gloss = data.get("gloss", 0.0f),
            .metal = data.get("metal", 0.0f),
            .blending = data.choice<Blending>(
                "blend", {{"solid", Blending::Solid}, {"normal", Blending::Normal}, {"add", Blending::Add}})};
}

Material Material::readCard(const Element& data, Bundle& bundle) {
    // Tiling, gloss and metal are not read here and keep the defaults of the struct.
    return {.texture = textureNamedBy(data, bundle),
            .repeats = false,
            .lit = false,
            .blending = data.choice<Blending>("blend", {{"normal", Blending::Normal}, {"add", Blending::Add}})};
}

}  // namespace engine
