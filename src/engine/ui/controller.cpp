/*
 * Turns a controller's pages, announcing only real changes, and finds a page by its word.
 */
#include "engine/ui/controller.h"

#include "engine/core/strings.h"

namespace engine::ui {

void Controller::setPage(int page) {
    if (std::exchange(page_, page) != page) onChanged();
}

std::optional<int> Controller::findPage(const std::string& word) const {
    // Names go first, so a page named "2" wins over page number 2.
    if (const auto named = std::ranges::find(pages_, word); named != pages_.end()) return int(named - pages_.begin());
    const auto number = parseInt(word);
    return number && *number >= 0 && *number < pageCount() ? number : std::nullopt;
}

}  // namespace engine::ui
