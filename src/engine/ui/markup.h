// An element of a layout, as widgets read it.
#pragma once

#include <memory>
#include <string>

#include "engine/io/element.h"
#include "engine/render/picture.h"

namespace engine::ui {

/// Something in a package.
struct Reference {
    std::string package;
    std::string name;
};

/// The same widget reads many of these (its component, an instance, a page), so what is absent is left as it is.
struct Markup {
    const Element& element;
    /// The package in which the element was written.
    const std::string& package;

    template <class T>
    void read(std::string_view name, T& value) const {
        if (auto found = element.find<T>(name)) value = *std::move(found);
    }
    template <class T>
    void read(std::string_view name, std::optional<T>& value) const {
        if (auto found = element.find<T>(name)) value = std::move(found);
    }
    template <class T>
    void read(std::string_view name, T& value, std::initializer_list<std::pair<std::string_view, T>> choices) const {
        if (element.has(name)) value = element.choice(name, choices);
    }

    Reference reference(std::string_view attribute) const;
    /// Empty for an empty attribute.
    std::shared_ptr<const Picture> picture(std::string_view attribute) const;
};

}  // namespace engine::ui
