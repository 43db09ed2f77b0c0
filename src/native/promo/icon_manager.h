// The icon bar: up to six buttons of the legacy canvas, each showing one of the icons that the SDK promotes. The SDK
// counts and handles their clicks.
//
//     bar/bottomIcons/Icon01 … Icon04     2 or 3 icons show the top row, 4 or 5 the bottom one, 6 or more both
//     bar/topIcons/Icon05, Icon06         each button shows its picture in its child "loader"
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/button.h"

/// One a run, on a scene object that the legacy canvas makes; a second one destroys itself as it wakes. A click
/// replaces the icon with one of the spare ones, which the bar then keeps for later.
class IconManager : public engine::Behaviour {
public:
    static constexpr int designIconCount = 6;

    /// `bar` holds the two rows.
    explicit IconManager(engine::ui::Group& bar) : bar_(&bar) {}

    /// Empty while there is none.
    static engine::Handle<IconManager> Instance();
    static bool isExist() { return bool(Instance()); }
    /// Forgets the instance.
    static void Dispose();

    /// Asks the SDK how many icons there are, and shows the rows for that many.
    void OpenIcons();
    void CloseIcons();
    void ShowIcon(bool isShowTop, bool isShowBottom);

    void OnBtnClicked01() { updateIconFromList(0, m_clickID[0]); }
    void OnBtnClicked02() { updateIconFromList(1, m_clickID[1]); }
    void OnBtnClicked03() { updateIconFromList(2, m_clickID[2]); }
    void OnBtnClicked04() { updateIconFromList(3, m_clickID[3]); }
    void OnBtnClicked05() { updateIconFromList(4, m_clickID[4]); }
    void OnBtnClicked06() { updateIconFromList(5, m_clickID[5]); }

    /// `btnID` from 0: Icon01 is 0.
    void SetSprite(int btnID, int index);
    void initIconImage();
    /// Reports the click, and swaps in a spare icon.
    void updateIconFromList(int btnIndex, int clickID);

    int iconCount = 0;
    bool isInit = false;
    /// The icon that each button shows: `m_clickID01` … `m_clickID06`.
    std::array<int, designIconCount> m_clickID = {0, 1, 2, 3, 4, 5};
    /// The icons that no button shows.
    std::vector<int> m_iconIndexUnused;

private:
    void awake() override;
    void start() override;
    void onDestroy() override;

    engine::Handle<engine::ui::Group> bar_;
    engine::Handle<engine::ui::Group> m_bottomIconRoot;
    engine::Handle<engine::ui::Group> m_topIconRoot;
    /// `m_iconBtn01` … `m_iconBtn06`.
    std::array<engine::Handle<engine::ui::Button>, designIconCount> m_iconBtn;
};
