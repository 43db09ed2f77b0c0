// The studio's promotion of another of its games: a picture over the whole screen, on the legacy main menu.
//
//     AllParent/MoreGames/Loading(/Round, /ErrorText)       the request's progress, which stays hidden
//     AllParent/MoreGames/BGBlack/ImagePlace/Image          the picture; a click on it opens the game's page
//     AllParent/MoreGames/BGBlack/CloseBtn
//     AllParent/MoreGames/GoToMoreGamesStore                the studio's store page
#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/image.h"

namespace match {

struct Table;

/// The MenuCanvas starts it the first time the menus open, and it runs once. From the second start of the game on it
/// asks the studio's server for a promo; if the main menu still shows once the picture is there, the picture covers
/// everything and the game's clock stands still until it is closed.
class newGamePromo : public engine::Tracked {
public:
    /// `allParent` is "Canvas/AllParent".
    newGamePromo(Table& table, engine::ui::Group& allParent);

    void onClickMoreGamesClose();
    void onClickMoreGamesImage();
    void onClickGMGBtn() { goToMoreGamesStore(); }
    void goToMoreGamesStore();

    /// The reply: the picture's address, a field that is not read, and the page that the picture leads to.
    std::vector<std::string> MoreGamesDataArray;
    /// Shows the store button with the picture, where the store page is known.
    bool comingFromMoreGamesBtn = false;
    /// While the picture shows.
    bool promoActive = false;

private:
    engine::Routine newGamePromoInit();
    engine::Routine loadNewGamePromoWwwImage();
    void showError();

    Table& table_;
    engine::Handle<engine::ui::Group> moreGames_;
    engine::Handle<engine::ui::Widget> MoreGamesLoading;
    engine::Handle<engine::ui::Widget> MoreGamesRoundLoading;
    engine::Handle<engine::ui::Widget> MoreGamesErrorLoading;
    engine::Handle<engine::ui::Widget> MoreGamesUiParent;
    engine::Handle<engine::ui::Image> MoreGamesImageComp;
    engine::Handle<engine::ui::Widget> goToMoreGamesStoreBtn;
};

}  // namespace match
