// Scene objects from data.
//
//     <node name="ball" position="0 14 0" rotation="0 90 0" scale="1" tag="ballTag" layer="ballsLayer" active="true">
//         <sphereCollider radius="0.75"/>     any other element is a component, optionally enabled="false"
//         <node name="light">...</node>
//     </node>
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/io/bundle.h"
#include "engine/io/element.h"
#include "engine/scene/node.h"

namespace engine {

/// The components that templates can name.
class ComponentTypes : public Service<ComponentTypes> {
public:
    /// The bundle is the template's own, in which the component finds its pictures.
    using Factory = std::function<std::unique_ptr<Component>(const Element&, Bundle&)>;

    void add(const std::string& tag, Factory factory) { factories_[tag] = std::move(factory); }

    /// For a T made from (const Element&, Bundle&), from (const Element&) or from nothing.
    template <class T>
    void add(const std::string& tag) {
        add(tag, []([[maybe_unused]] const Element& data, [[maybe_unused]] Bundle& bundle) {
            if constexpr (std::is_constructible_v<T, const Element&, Bundle&>) {
                return std::make_unique<T>(data, bundle);
            } else if constexpr (std::is_constructible_v<T, const Element&>) {
                return std::make_unique<T>(data);
            } else {
                return std::make_unique<T>();
            }
        });
    }

    std::unique_ptr<Component> make(const Element& data, Bundle& bundle) const;

private:
    std::map<std::string, Factory> factories_;
};

/// An asset from which any number of nodes can be made, as long as its bundle is open.
class Template {
public:
    Template(Bundle& bundle, const std::string& name);

    /// A new child of `parent`; its components wake once it is whole.
    Node& instantiate(Node& parent) const;
    /// A new top-level node.
    Node& instantiate() const;
    /// Gives `node` the template's components and children.
    void fill(Node& node) const;

private:
    Node& build(const Element& data, Node& parent) const;
    void fill(const Element& data, Node& node) const;

    Handle<Bundle> bundle_;
    Element data_;
};

/// A new top-level node from the built-in template at a path such as "Prefab/table1".
Node& instantiateBuiltIn(const std::string& path);

}  // namespace engine
