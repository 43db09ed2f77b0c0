// The level map: the chapters, and the chosen chapter's levels on pages of ten.
#pragma once

#include "engine/ui/list.h"
#include "screens/shop/money_screen.h"

class mainScript;

namespace KV::Scripts::module::Game {

class EnterLevelUI : public MoneyScreen {
public:
    EnterLevelUI();

    /// Set by the opener.
    engine::Handle<mainScript> main;

private:
    void OnUIComplete();
    void renderChapter(int chapter, engine::ui::Group& card);
    void showChapter(int chapter);
    void renderPage(int page, engine::ui::Group& view);
    void renderLevel(int levelInChapter, engine::ui::Group& icon);
    void showPoints();
    void showPageInView();
    void turnPage(int by);
    void openLevel(int levelInChapter);
    void goBack();

    engine::Handle<engine::ui::List> cityList;
    /// The pages of the chosen chapter.
    engine::Handle<engine::ui::List> iconList;
};

}  // namespace KV::Scripts::module::Game
