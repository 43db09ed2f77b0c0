/*
 * Turns parsed elements into nodes and components. The public methods walk the data recursively,
 * with build() for a child node and ComponentTypes::make() for any other element, and at the end
 * refuse what was left unread.
 */
#include "engine/scene/template.h"

#include "engine/scene/scene.h"

namespace engine {

std::unique_ptr<Component> ComponentTypes::make(const Element& data, Bundle& bundle) const {
    const auto factory = factories_.find(data.tag);
    if (factory == factories_.end()) data.fail("there is no component <" + data.tag + ">");
    std::unique_ptr<Component> component = factory->second(data, bundle);
    // Read here for every component, so that no factory has to handle the attribute.
    component->setEnabled(data.get("enabled", true));
    return component;
}

Template::Template(Bundle& bundle, const std::string& name)
    : bundle_(&bundle), data_(Element::parse(bundle.read(name), name)) {}

Node& Template::instantiate() const { return instantiate(Scene::get().root()); }

Node& Template::instantiate(Node& parent) const {
    Node& node = build(data_, parent);
    data_.refuseUnread();
    return node;
}

void Template::fill(Node& node) const {
    fill(data_, node);
    // This must follow the whole walk, since the components read their attributes only as they are
    // made.
    data_.refuseUnread();
}

Node& Template::build(const Element& data, Node& parent) const {
    Node& node = parent.addChild(data.text("name"));
    // Inactive while it is filled, so that its components do not wake before its subtree is
    // complete; the wanted state is applied at the end.
    node.setActive(false);
    node.tag = data.text("tag", "");
    node.layer = layerNamed(data.text("layer", "Default"));
    node.setLocalPosition(data.get("position", kZero));
    node.setLocalEuler(data.get("rotation", kZero));
    node.setLocalScale(data.get("scale", Vec3(1)));
    fill(data, node);
    node.setActive(data.get("active", true));
    return node;
}

void Template::fill(const Element& data, Node& node) const {
    for (const Element& child : data.children) {
        if (child.tag == "node") {
            build(child, node);
        } else {
            node.attach(ComponentTypes::get().make(child, *bundle_));
        }
    }
}

Node& instantiateBuiltIn(const std::string& path) {
    return builtInResources().load<Template>(path + ".prefab")->instantiate();
}

}  // namespace engine
