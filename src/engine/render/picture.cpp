#include "engine/render/picture.h"

#include "engine/io/bundle.h"
#include "engine/io/element.h"

namespace engine {

Picture::Picture(Bundle& bundle, const std::string& name)
    : texture(std::make_shared<Texture>(bundle.read(name + (bundle.has(name + ".jpg") ? ".jpg" : ".png")))) {
    const Element measures = Element::parse(bundle.read(name + ".picture"), name);
    size = measures.get<Vec2>("size");
    if (const auto from = measures.find<Vec2>("stretchFrom"))
        stretch = {*from, measures.get<Vec2>("stretchTo") - *from};
}

bool Picture::existsIn(const Bundle& bundle, const std::string& name) { return bundle.has(name + ".picture"); }

}  // namespace engine
