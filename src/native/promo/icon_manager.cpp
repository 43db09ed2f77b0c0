/*
 * Fills the rows of promoted icons and rotates spare icons through them as they are clicked. start
 * finds the buttons and then calls OpenIcons, which fetches the icon count, fills the buttons the
 * first time there are at least two icons, and shows the rows for that count. After that an icon
 * index is either on a filled button, recorded in m_clickID, or waiting in m_iconIndexUnused, and
 * a click trades one for the other.
 */
#include "native/promo/icon_manager.h"

#include <fmt/core.h>

#include "engine/core/device.h"
#include "engine/scene/node.h"
#include "framework/tools/math_util.h"
#include "native/android_manager.h"
#include "native/promo/sync_image.h"

using namespace engine;
namespace {

constexpr int kBottomButtons = 4;

struct Stored : Service<Stored> {
    Handle<IconManager> instance;
};

bool onAndroid() { return Device::get().platform == Platform::Android; }

}  // namespace

Handle<IconManager> IconManager::Instance() { return Stored::get().instance; }

void IconManager::Dispose() { Stored::get().instance = nullptr; }

void IconManager::awake() {
    if (Instance() && Instance().get() != this) return node().destroy();
    Stored::get().instance = this;
}

void IconManager::onDestroy() {
    // A duplicate that awake turned away also ends here, and must not clear the handle of the one
    // that stays.
    if (Instance().get() == this) Dispose();
}

void IconManager::start() {
    m_bottomIconRoot = &bar_->at<ui::Group>("bottomIcons");
    m_topIconRoot = &bar_->at<ui::Group>("topIcons");
    void (IconManager::*const handlers[])() = {&IconManager::OnBtnClicked01, &IconManager::OnBtnClicked02,
                                               &IconManager::OnBtnClicked03, &IconManager::OnBtnClicked04,
                                               &IconManager::OnBtnClicked05, &IconManager::OnBtnClicked06};
    for (int button = 0; button < designIconCount; ++button) {
        ui::Group& row = button < kBottomButtons ? *m_bottomIconRoot : *m_topIconRoot;
        m_iconBtn[button] = &row.at<ui::Button>(fmt::format("Icon{:02}", button + 1));
        m_iconBtn[button]->onClick.add({this, handlers[button]});
    }
    m_iconIndexUnused.clear();
    OpenIcons();
}

/// Before its first frame it has no buttons yet, and waits for that frame.
void IconManager::OpenIcons() {
    if (!m_bottomIconRoot) return;
    if (!onAndroid()) return ShowIcon(false, false);
    iconCount = AndroidManager::GetIconCount();
    // Filling happens once: initIconImage appends to the spare list, so a second pass would list
    // icons twice and undo the swaps made by clicks.
    if (iconCount > 1 && !isInit) {
        initIconImage();
        isInit = true;
    }
    const bool top = iconCount == 2 || iconCount == 3 || iconCount >= designIconCount;
    const bool bottom = iconCount >= kBottomButtons;
    ShowIcon(top, bottom);
}

void IconManager::CloseIcons() {
    if (onAndroid()) ShowIcon(false, false);
}

void IconManager::ShowIcon(bool isShowTop, bool isShowBottom) {
    if (m_topIconRoot) m_topIconRoot->visible = isShowTop;
    if (m_bottomIconRoot) m_bottomIconRoot->visible = isShowBottom;
}

void IconManager::initIconImage() {
    for (int index = 0; index < iconCount; ++index) m_iconIndexUnused.push_back(index);
    const auto assign = [&](int firstButton, int buttons) {
        for (int i = 0; i < buttons; ++i) {
            SetSprite(firstButton + i, i);
            std::erase(m_iconIndexUnused, i);
        }
    };
    if (iconCount >= designIconCount) {
        assign(0, designIconCount);
    } else if (iconCount >= kBottomButtons) {
        assign(0, kBottomButtons);
    } else {
        // Two or three icons go to buttons 4 and 5, the top row. With three, those show icons 0
        // and 1, and icon 2 stays spare.
        assign(kBottomButtons, 2);
    }
}

void IconManager::SetSprite(int btnID, int index) {
    m_clickID[btnID] = index;
    if (m_iconBtn[btnID])
        SyncImage::Instance().SetAsyncImage(AndroidManager::GetIconURL(index),
                                            m_iconBtn[btnID]->at<ui::Image>("loader"));
}

void IconManager::updateIconFromList(int btnIndex, int clickID) {
    AndroidManager::OnIconClicked(clickID);
    if (m_iconIndexUnused.empty()) return;
    // The draw comes before the clicked icon is put back, so the same icon cannot be drawn again.
    // With five icons, button 0 showing 0 and spares {4}, a click shows 4 and leaves {0}.
    const int drawn = KV::MathUtil::randomRemove(m_iconIndexUnused);
    m_iconIndexUnused.push_back(clickID);
    SetSprite(btnIndex, drawn);
}
