/*
 * Spreads the promoted icons at random over components that a screen passes in. BindUI reloads the
 * addresses, decides which components suit the count, and has renderIcon fill those. oriList keeps
 * the SDK's order, so a position in it is an icon's index, while iconList is a pool that shrinks
 * as components are filled. A click finds its index through oriList and then trades the picture
 * for one from the pool.
 */
#include "native/promo/icon_push_manager.h"

#include "engine/core/device.h"
#include "engine/ui/list.h"
#include "framework/tools/math_util.h"
#include "native/android_manager.h"
#include "native/promo/sync_image.h"

using namespace engine;
namespace {

struct Stored : Service<Stored> {
    std::unique_ptr<IconPushManager> instance;
};

bool onAndroid() { return Device::get().platform == Platform::Android; }

/// The components that a number of icons shows. Two sit side by side, where the bottom one lays out several.
struct Shown {
    bool bottom = false;
    bool icon1 = false;
    bool icon2 = false;
};

Shown shownFor(int count, bool hasBottom, bool hasIcon1) {
    if (count <= 0) return {};
    if (count == 1) return {.icon1 = true};
    // One component is enough for two icons: icon1, or icon2 if there is no icon1. The other icon
    // stays in the pool for the first click.
    if (count == 2) return {.icon1 = hasIcon1, .icon2 = !hasIcon1};
    if (count <= 4) return hasBottom ? Shown{.bottom = true} : Shown{.icon1 = true, .icon2 = true};
    if (count == 5) return {.bottom = true, .icon1 = hasIcon1, .icon2 = !hasIcon1};
    return {.icon1 = true, .icon2 = true};
}

}  // namespace

IconPushManager& IconPushManager::getInst() {
    auto& instance = Stored::get().instance;
    if (!instance) instance = std::make_unique<IconPushManager>();
    return *instance;
}

IconPushManager::IconPushManager() {
    if (onAndroid()) AndroidManager::Init();
}

void IconPushManager::BindUI(ui::Group* bottom, ui::Group* icon1, ui::Group* icon2) {
    // Off Android this stays all false, so the components are hidden and renderIcon fills none.
    Shown shown;
    if (onAndroid()) {
        iconList.clear();
        oriList.clear();
        iconCount = AndroidManager::GetIconCount();
        for (int index = 0; index < iconCount; ++index) {
            oriList.push_back(AndroidManager::GetIconURL(index));
            iconList.push_back(oriList.back());
        }
        shown = shownFor(iconCount, bottom, icon1);
    }
    // Visibility is set before renderIcon, which reads it to choose what to fill.
    if (bottom) bottom->visible = shown.bottom;
    if (icon1) icon1->visible = shown.icon1;
    if (icon2) icon2->visible = shown.icon2;
    renderIcon(bottom, icon1, icon2);
}

/// Only what BindUI shows is filled, so that no icon goes to a component that nobody sees.
void IconPushManager::renderIcon(ui::Group* bottom, ui::Group* icon1, ui::Group* icon2) {
    // The list draws from the pool before the single icons. With five icons and four cells, one
    // address is left for icon1 or icon2.
    if (bottom && bottom->visible) {
        for (const auto& cell : bottom->at<ui::List>("list").children()) fill(static_cast<ui::Group&>(*cell));
    }
    for (ui::Group* icon : {icon1, icon2}) {
        if (icon && icon->visible) fill(*icon);
    }
}

void IconPushManager::fill(ui::Group& component) {
    component.visible = !iconList.empty();
    if (iconList.empty()) return;
    SyncImage::Instance().SetAsyncImage(KV::MathUtil::randomRemove(iconList), component.at<ui::Image>("loader"));
    component.onClick.add({this, &IconPushManager::clickIcon});
}

void IconPushManager::clickIcon(ui::TouchEvent& event) {
    auto* loader = event.sender ? static_cast<ui::Group*>(event.sender)->find<ui::Image>("loader") : nullptr;
    if (!loader) return;
    // The address is read from the picture itself, so no index is kept for a component. It is
    // copied before the loader gets its next picture.
    const std::string url = imageUrlOf(*loader);
    const auto found = std::ranges::find(oriList, url);
    AndroidManager::OnIconClicked(found == oriList.end() ? -1 : int(found - oriList.begin()));
    if (!iconList.empty()) SyncImage::Instance().SetAsyncImage(KV::MathUtil::randomExchange(iconList, url), *loader);
}
