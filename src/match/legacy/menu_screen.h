// The base of the legacy canvas's screens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/group.h"
#include "match/legacy/animators.h"

namespace match {

struct Table;

/// The MenuCanvas builds one when it is first needed, on the component of content/ui/Canvas that bears its `kName`.
/// The child "BG" comes and goes with the switch animation, and so does "BackBtn" if there is one.
class MenuScreen : public engine::Tracked {
public:
    MenuScreen(Table& table, engine::ui::Group& view, uiAnimator leaving = kSlidesLeft);

    engine::ui::Group& view() const { return *view_; }

    /// Shows the table's present state. Runs each time the screen comes up.
    virtual void refresh() {}
    /// Each frame while it is up.
    void update(double btnAnimValue);

protected:
    template <class T = engine::ui::Widget>
    T& at(std::string_view path) const {
        return view_->at<T>(path);
    }
    /// Unless the action leads away, the screen refreshes after it.
    void onTap(std::string_view path, std::function<void()> action);
    /// For the buttons named `prefix` + 0, 1, 2 and so on.
    void onChoice(const std::string& prefix, const std::function<void(int)>& choose);
    void leadsTo(std::string_view path, const char* screen);
    /// Puts a selection marker behind what the button `prefix` + `choice` shows.
    void moveMarker(engine::ui::Widget& marker, const std::string& prefix, int choice) const;
    void animate(Animator animator) { animators_.push_back(std::move(animator)); }
    /// Where the screens that are reached from both the main menu and the pause go back to.
    const char* hubScreen() const;

    Table& table_;

private:
    engine::Handle<engine::ui::Group> view_;
    uiAnimator leaving_;
    std::vector<Animator> animators_;
};

}  // namespace match
