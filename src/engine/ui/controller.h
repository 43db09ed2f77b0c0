// A switch between the looks of a group.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace engine::ui {

/// Its group owns it. The layout says what each page shows.
class Controller : public Tracked {
public:
    Controller(std::string controllerName, std::vector<std::string> pages)
        : name(std::move(controllerName)), pages_(std::move(pages)) {}

    const std::string name;
    /// The layout's widgets listen here too, so add to it and do not clear it.
    Listeners<> onChanged;

    int page() const { return page_; }
    int pageCount() const { return int(pages_.size()); }
    /// On a page that it does not have, such as -1, whatever is tied to a page is hidden.
    void setPage(int page);
    /// By name or by number.
    std::optional<int> findPage(const std::string& word) const;

private:
    std::vector<std::string> pages_;
    int page_ = 0;
};

}  // namespace engine::ui
