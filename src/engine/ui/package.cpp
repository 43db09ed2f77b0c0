/*
 * Turns a package's package.xml into a map of component definitions and answers lookups by package
 * and component name. `add` parses through `describe` and stores the result; `create` passes names
 * to the builder, `check` passes it the stored definitions, and `findComponent` hands those
 * definitions out. Looking for a picture or component in an unknown package gives null or false.
 */
#include "engine/ui/package.h"

#include "engine/ui/builder.h"

namespace engine::ui {

void Packages::add(const std::string& name, Bundle& description, Bundle& resources) {
    // Parsed before the map is touched, so a mistake in the layout leaves an earlier registration
    // of the name as it was.
    Package package = describe(description);
    package.resources = &resources;
    packages_[name] = std::move(package);
}

Packages::Package Packages::describe(const Bundle& description) {
    Package package;
    Element root = Element::parse(description.read("package.xml"), description.file().filename().string());
    for (Element& child : root.children) {
        if (child.tag == "options") {
            package.guarded = child.get("guarded", true);
            child.refuseUnread();
        } else if (const std::string component = child.text("name"); package.components.contains(component)) {
            child.fail("there is already a component \"" + component + "\"");
        } else {
            package.components.emplace(component, std::move(child));
        }
    }
    return package;
}

std::unique_ptr<Group> Packages::create(const std::string& package, const std::string& component) const {
    const auto found = packages_.find(package);
    // An unknown package counts as guarded, and its name still goes to buildGroup.
    return buildGroup({package, component}, found == packages_.end() || found->second.guarded);
}

std::shared_ptr<const Picture> Packages::picture(const std::string& package, const std::string& name) const {
    const auto found = packages_.find(package);
    Bundle* resources = found == packages_.end() ? nullptr : found->second.resources.get();
    // No package, no resources and no such picture all end in null, and `load` is reached only for
    // a picture that exists.
    return resources && Picture::existsIn(*resources, name) ? resources->load<Picture>(name) : nullptr;
}

bool Packages::hasPicture(const std::string& package, const std::string& name) const {
    const auto found = packages_.find(package);
    return found != packages_.end() && found->second.resources && Picture::existsIn(*found->second.resources, name);
}

void Packages::check() const {
    for (const auto& [name, package] : packages_) {
        for (const auto& component : package.components) buildComponent({component.second, name}, package.guarded);
    }
}

// The pointer leads into the stored map, so it is good only until `add` replaces that package.
const Element* Packages::findComponent(const std::string& package, const std::string& component) const {
    const auto found = packages_.find(package);
    if (found == packages_.end()) return nullptr;
    const auto definition = found->second.components.find(component);
    return definition == found->second.components.end() ? nullptr : &definition->second;
}

}  // namespace engine::ui
