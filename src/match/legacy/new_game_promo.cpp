/*
 * Asks a server for a short comma-separated reply, downloads the picture it names and lays that
 * picture over the main menu with the clock stopped. The constructor starts a routine that binds
 * and hides the widgets, waits a frame and then runs the request, the parsing, the download and
 * the display in that order. MoreGamesDataArray carries the reply on to the click on the picture.
 * That click and the close button both end in onClickMoreGamesClose, which sets the clock going
 * again.
 */
#include "match/legacy/new_game_promo.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/http.h"
#include "engine/io/links.h"
#include "framework/service_addresses.h"
#include "match/table.h"
#include "native/promo/promo_files.h"

namespace match {
using namespace engine;
namespace {

constexpr const char* kPromoPath = "/gmg/kzng-promo.php?id=34";
// Covers indexes 0 to 2, of which the code reads 0 and 2, so a smaller number would let those
// reads run past the end.
constexpr size_t kReplyFields = 3;
/// Two addresses and a short field; every comma of a larger reply would cost a text of its own.
constexpr size_t kLargestReply = 4 << 10;

const std::string& storePage() { return ServiceAddresses::get().links.moreGames; }

}  // namespace

newGamePromo::newGamePromo(Table& table, ui::Group& allParent)
    : table_(table), moreGames_(&allParent.at<ui::Group>("MoreGames")) {
    Routines::get().start(*this, newGamePromoInit());
}

Routine newGamePromo::newGamePromoInit() {
    MoreGamesLoading = &moreGames_->at("Loading");
    MoreGamesRoundLoading = &moreGames_->at("Loading/Round");
    MoreGamesErrorLoading = &moreGames_->at("Loading/ErrorText");
    MoreGamesUiParent = &moreGames_->at("BGBlack");
    MoreGamesImageComp = &moreGames_->at<ui::Image>("BGBlack/ImagePlace/Image");
    goToMoreGamesStoreBtn = &moreGames_->at("GoToMoreGamesStore");
    for (ui::Widget* hidden :
         {MoreGamesLoading.get(), MoreGamesErrorLoading.get(), MoreGamesUiParent.get(), goToMoreGamesStoreBtn.get()})
        hidden->visible = false;
    MoreGamesImageComp->onClick.add({this, &newGamePromo::onClickMoreGamesImage});
    moreGames_->at("BGBlack/CloseBtn").onClick.add({this, &newGamePromo::onClickMoreGamesClose});
    goToMoreGamesStoreBtn->onClick.add({this, &newGamePromo::onClickGMGBtn});

    co_await nextFrame();
    // The counter is read only after the wait, so a value set during the frame of construction
    // still counts.
    if (table_.settings.startupCounter > 1) co_await loadNewGamePromoWwwImage();
}

/// Neither request has a timeout of its own, and neither is tried again.
Routine newGamePromo::loadNewGamePromoWwwImage() {
    const std::string& server = ServiceAddresses::get().promoService;
    // Without a server the routine ends before anything has been shown or changed.
    if (server.empty()) co_return;
    const HttpRequest wwwMoreGamesData({.url = server + kPromoPath, .sizeLimit = kLargestReply});
    co_await wwwMoreGamesData.finished();
    if (!wwwMoreGamesData.ok()) co_return showError();

    MoreGamesDataArray.clear();
    // Each part is trimmed as well as the whole, so "a, b ,c" gives "a", "b" and "c".
    for (const std::string& field : split(trim(wwwMoreGamesData.body()), ','))
        MoreGamesDataArray.emplace_back(trim(field));
    // Too few fields count as no promo, not as a failure: "a,b" gives two, so the widgets are
    // hidden and no error text is switched on.
    if (MoreGamesDataArray.size() < kReplyFields) co_return onClickMoreGamesClose();

    const Vec2 room = MoreGamesImageComp ? MoreGamesImageComp->size() : Vec2(promo::kLargestPictureSide);
    const auto wwwMoreGamesImg = promo::download(MoreGamesDataArray[0], promo::Media::Picture, std::nullopt);
    if (!wwwMoreGamesImg) co_return showError();
    co_await wwwMoreGamesImg->finished();
    auto picture = wwwMoreGamesImg->arrived() ? promo::pictureOf(*wwwMoreGamesImg, room) : nullptr;
    if (!picture) co_return showError();

    const LegacyMenu& menu = table_.menu;
    // The player may have left the main menu during the two downloads. Without this test the
    // picture would stop the clock of whatever came after it.
    if (!menu.isOpen() || menu.curScreen != LegacyMenu::kMainMenu) co_return;
    promoActive = true;
    Clock::get().timeScale = 0;
    MoreGamesLoading->visible = false;
    goToMoreGamesStoreBtn->visible = comingFromMoreGamesBtn && Links::isOpenable(storePage());
    MoreGamesUiParent->visible = true;
    MoreGamesImageComp->setPicture(std::move(picture));
    // The clock stands still, so nothing may lie over the way to close it.
    moreGames_->parent()->adopt(*moreGames_);
}

// Both widgets are children of Loading, which is left as it is, so the swap shows only while
// Loading does.
void newGamePromo::showError() {
    logWarning("The promo did not arrive");
    MoreGamesErrorLoading->visible = true;
    MoreGamesRoundLoading->visible = false;
}

/// The clock goes on only if it was the promo that stopped it: a blank reply may come during a pause.
void newGamePromo::onClickMoreGamesClose() {
    for (ui::Widget* hidden : {MoreGamesLoading.get(), MoreGamesUiParent.get(), goToMoreGamesStoreBtn.get()}) {
        if (hidden) hidden->visible = false;
    }
    // The exchange clears the flag as it reads it, so a second close finds false and leaves the
    // time scale alone.
    if (std::exchange(promoActive, false)) Clock::get().timeScale = 1;
}

void newGamePromo::onClickMoreGamesImage() {
    // The size test covers a click made without a full reply in the array; the close below runs
    // either way.
    if (MoreGamesDataArray.size() >= kReplyFields) Links::open(MoreGamesDataArray[2]);
    onClickMoreGamesClose();
}

void newGamePromo::goToMoreGamesStore() { Links::open(storePage()); }

}  // namespace match
