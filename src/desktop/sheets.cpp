#include "desktop/sheets.h"

#include "engine/core/cover.h"
#include "engine/ui/button.h"
#include "engine/ui/package.h"
#include "engine/ui/stage.h"

namespace desktop {
using namespace engine;
using namespace engine::ui;
namespace {

constexpr const char* kPackage = "Desktop";
constexpr const char* kKit = "CommonUI";

Group& cardOf(const Group& view) { return view.at<Group>("card"); }
Transition& entranceOf(const Group& view) { return cardOf(view).transition("in"); }

}  // namespace

void Sheets::open(Sheet sheet) {
    waiting_.push_back(std::move(sheet));
    if (!view_) showNext();
}

void Sheets::showNext() {
    Cover& cover = Cover::get();
    cover.wanted = !waiting_.empty();
    if (waiting_.empty()) return;
    const Sheet sheet = std::move(waiting_.front());
    waiting_.pop_front();

    // The scene that is running may not have needed the kit.
    if (!Packages::get().findComponent(kKit, "Popup")) loadPackage_(kKit);
    if (!Packages::get().findComponent(kPackage, sheet.component)) loadPackage_(kPackage);
    Group& view = Stage::get().root().add(Packages::get().create(kPackage, sheet.component));
    view.name = kPackage;
    view_ = &view;

    for (const auto& [name, text] : sheet.texts) cardOf(view).at(name).setText(text);
    for (const auto& [name, answer] : sheet.buttons) {
        Button& button = cardOf(view).at<Button>(name);
        button.onClick.add({this, [this, answer = answer] { close(answer); }});
        // The game's sound is held with the game.
        button.sound = {};
    }

    // The toolkit's time stands still too, so the entrance is played from here.
    entranceOf(view).stop();
    cover.onFrame = {this, &Sheets::animate};
    secondsShown_ = 0;
    animate(0);
}

void Sheets::close(const Action& answer) {
    view_->dispose();
    showNext();
    answer();
}

void Sheets::animate(double seconds) {
    if (!view_) return;
    secondsShown_ += seconds;
    entranceOf(*view_).show(secondsShown_);
    // The game may have added to the stage since, in the rest of its last frame or in answer to a message.
    Group& root = Stage::get().root();
    if (root.children().back().get() != view_.get()) root.adopt(*view_);
}

}  // namespace desktop
