#include "engine/ui/markup.h"

#include "engine/ui/package.h"

namespace engine::ui {

Reference Markup::reference(std::string_view attribute) const {
    const std::string text = element.text(attribute);
    const size_t slash = text.find('/');
    if (slash == std::string::npos) return {package, text};
    return {text.substr(0, slash), text.substr(slash + 1)};
}

std::shared_ptr<const Picture> Markup::picture(std::string_view attribute) const {
    const auto [from, name] = reference(attribute);
    if (name.empty()) return nullptr;
    auto found = Packages::get().picture(from, name);
    if (!found) element.fail("there is no picture \"" + from + "/" + name + "\"");
    return found;
}

}  // namespace engine::ui
