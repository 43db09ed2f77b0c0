/*
 * Draws the level map and lets the player pick a level from it. Choosing a chapter in cityList
 * makes showChapter refill iconList with pages, and renderPage passes the ten icons of a page to
 * renderLevel. The selected index of cityList is the one record of the chapter on show, so it has
 * to be right before the pages are drawn. Tapping an open level writes the choice to
 * LevelStaticData and opens the dialog, which reads it from there.
 */
#include "modes/map/enter_level_ui.h"

#include <fmt/core.h>

#include <numeric>

#include "engine/ui/button.h"
#include "engine/ui/holder.h"
#include "engine/ui/image.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/resources/res_manager.h"
#include "framework/screen/layer_manager.h"
#include "framework/tables/csv_loader.h"
#include "match/main_script.h"
#include "modes/map/level_into_ui.h"
#include "modes/shared/wide_view.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr int kLevelsOnPage = 10;
// The layout is asked for point1 to point10 whatever the chapter's length; those beyond its pages
// are hidden.
constexpr int kPoints = 10;
constexpr int kMostStars = 3;

/// Chapters count from 0 here, and from 1 in the table.
const ChapterCSV& rowOf(int chapter) { return CSVLoader::GetCSV<ChapterCSV>()[chapter + 1]; }

/// Those of its unlocked levels; none in a locked chapter.
std::vector<int> starsIn(int chapter) {
    // One entry per open chapter, holding one star count per unlocked level, so the sizes of the
    // lists tell what is locked.
    const auto& open = UserData::GetInstance().LevelData;
    return chapter < std::ssize(open) ? open[chapter] : std::vector<int>();
}

// Takes the index across all chapters, not the place within one.
bool isGoldLevel(int level) { return LevelStaticData::get().levels->LevelArr.at(level).levelType == LevelInfo::kGold; }

}  // namespace

EnterLevelUI::EnterLevelUI() {
    // The view does not exist yet when the constructor returns, so everything that touches
    // mainView waits for OnUIComplete.
    createUIAsync("LevelUI", "LevelUI", {this, &EnterLevelUI::OnUIComplete}, {.isMatch = false});
}

void EnterLevelUI::OnUIComplete() {
    keepViewWide(*this);
    mainView->at("backBtn").onClick.add({this, &EnterLevelUI::goBack});
    mainView->at("prevBtn").onClick.add({this, [this] { turnPage(-1); }});
    mainView->at("nextBtn").onClick.add({this, [this] { turnPage(1); }});
    setUpCurrencyBars();

    iconList = &mainView->at<ui::List>("mapList/mapList");
    // The renderer has to be in place before showChapter sets the count and pages need drawing.
    iconList->itemRenderer = {this, &EnterLevelUI::renderPage};
    iconList->onScrollEnd.add({this, &EnterLevelUI::showPageInView});

    cityList = &mainView->at<ui::List>("cityList");
    cityList->itemRenderer = {this, &EnterLevelUI::renderChapter};
    cityList->onItemClick.add({this, &EnterLevelUI::showChapter});
    cityList->setCount(CSVLoader::GetCSV<ChapterCSV>().size());

    const LevelPlace next = UserData::GetInstance().nextLevel();
    // The selection comes before showChapter, because renderPage and renderLevel take the chapter
    // from it.
    cityList->setSelectedIndex(next.chapter);
    cityList->scrollTo(next.chapter);
    showChapter(next.chapter);
    // Has to follow showChapter, which goes back to page 0. A next level at place 23 brings page 2
    // into view.
    iconList->scrollTo(next.inChapter / kLevelsOnPage, true);
}

void EnterLevelUI::renderChapter(int chapter, ui::Group& card) {
    const std::vector<int> stars = starsIn(chapter);
    card.setText(rowOf(chapter).chapterName);
    card.at("number").setText(fmt::format("第 {} 章", chapter + 1));
    card.at<ui::Loader>("loader").setPicture("LevelUI", fmt::format("MapIcon{}", chapter + 1));
    // A locked chapter has no star counts and gets page 0.
    card.controller("c1").setPage(!stars.empty());
    // The sum is out of three stars for each level of the chapter: 30 levels give a total of 90.
    // An empty list sums to 0.
    card.at("starText")
        .setText(
            fmt::format("{}/{}", std::reduce(stars.begin(), stars.end()), rowOf(chapter).chapterNumber * kMostStars));
    // A tap that the guard held back would select the card and leave the old chapter on the map.
    dynamic_cast<ui::Button&>(card).guarded = false;
}

void EnterLevelUI::showChapter(int chapter) {
    auto& name = mainView->at<ui::Group>("cityName");
    name.controller("c1").setPage(chapter);
    name.setText(rowOf(chapter).chapterName);
    mainView->at<ui::Image>("backdrop").setPicture("LevelUI", fmt::format("backdrop{}", chapter + 1));
    mainView->transition("arrive").play();

    // Levels come in whole pages: 30 levels make 3. The count must be set before showPoints, which
    // reads it back.
    iconList->setCount(rowOf(chapter).chapterNumber / kLevelsOnPage);
    iconList->scrollTo(0);
    showPoints();
}

void EnterLevelUI::renderPage(int page, ui::Group& view) {
    view.controller("c1").setPage(cityList->selectedIndex());
    ui::Controller& landmark = view.controller("landmark");
    // The landmarks repeat when there are more pages than pictures: with 3 pictures, page 4 shows
    // number 1.
    landmark.setPage(page % landmark.pageCount());
    for (int place = 0; place < kLevelsOnPage; ++place) {
        auto& icon = view.at<ui::Group>(fmt::format("icon{}", place + 1));
        // Goes first, since it sets the c2 page that is tested next.
        renderLevel(page * kLevelsOnPage + place, icon);
        // The player's pin stands above the neighbouring levels.
        if (icon.controller("c2").page() == 1) view.adopt(icon);
    }
}

void EnterLevelUI::renderLevel(int levelInChapter, ui::Group& icon) {
    const int chapter = cityList->selectedIndex();
    const std::vector<int> won = starsIn(chapter);
    // With 12 star counts, places 0 to 11 are unlocked, which are the icons numbered 1 to 12.
    const bool unlocked = levelInChapter < std::ssize(won);
    const bool next = UserData::GetInstance().nextLevel() == LevelPlace{chapter, levelInChapter};
    const int stars = unlocked ? won[levelInChapter] : 0;

    icon.at("txt").setText(std::to_string(levelInChapter + 1));
    icon.at<ui::Group>("star").controller("c1").setPage(stars);
    icon.controller("c1").setPage(unlocked);
    icon.controller("c2").setPage(next);
    icon.controller("c3").setPage(isGoldLevel(LevelPlace{chapter, levelInChapter}.index()));

    auto& marker = icon.at<ui::Holder>("loader");
    // The same icon is drawn again for other levels, so an earlier marker has to go even when this
    // level gets none.
    marker.clear();
    if (next) {
        marker.setContent(ResManager::GetEffect("FX_Chuangguan", 1));
        icon.at<ui::Loader>("pin/head/icon").setPicture("Icon", fmt::format("H{}", UserData::GetInstance().myHeadIcon));
    }

    // A level that already has three stars cannot be opened from the map.
    icon.touchable = unlocked && stars < kMostStars;
    // Drawing the icon again would otherwise add a second handler, and one tap would also open the
    // level it showed before.
    icon.onClick.clear();
    if (icon.touchable) icon.onClick.add({this, [this, levelInChapter] { openLevel(levelInChapter); }});
}

void EnterLevelUI::showPoints() {
    const int pages = iconList->count();
    for (int page = 0; page < kPoints; ++page) {
        ui::Widget& point = mainView->at(fmt::format("point{}", page + 1));
        point.visible = page < pages;
        // Keeps the visible row centred: points 20 wide move left by 20 for 3 pages, and by 0 for
        // a single page.
        point.offset.x = -point.size().x * float(pages - 1) / 2;
        // This runs for every chapter shown, and handlers would pile up without the clearing.
        point.onClick.clear();
        point.onClick.add({this, [this, page] { iconList->scrollTo(page, true); }});
    }
    // Sets the selected point and the arrows at once, without waiting for a scroll to end.
    showPageInView();
}

void EnterLevelUI::showPageInView() {
    const int inView = iconList->firstInView();
    for (int page = 0; page < kPoints; ++page) {
        mainView->at<ui::Button>(fmt::format("point{}", page + 1)).setSelected(page == inView);
    }
    mainView->at("prevBtn").visible = inView > 0;
    // Hidden on the last page: of 3 pages, page 2 has none after it.
    mainView->at("nextBtn").visible = inView + 1 < iconList->count();
}

void EnterLevelUI::turnPage(int by) {
    // Stops at the first and last page instead of wrapping round.
    iconList->scrollTo(std::clamp(iconList->firstInView() + by, 0, iconList->count() - 1), true);
}

void EnterLevelUI::openLevel(int levelInChapter) {
    // The dialog and the level loading work from these fields, so they are filled in before it
    // opens.
    LevelStaticData& chosen = LevelStaticData::get();
    chosen.cityIndex = cityList->selectedIndex();
    chosen.iconIndex = levelInChapter;
    chosen.selectLevel = LevelPlace{chosen.cityIndex, levelInChapter}.index();
    // The dialog takes the main script from this handle once its view is ready, so it must be set
    // right after opening.
    openScreen<LevelIntoUI>().enterLevelUI = this;
}

void EnterLevelUI::goBack() {
    dispose();
    main->BackToLoginUI();
}

}  // namespace KV::Scripts::module::Game
