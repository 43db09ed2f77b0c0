/*
 * Leads from a request to a running match: the cue check, then the long-line offer, then IntoPVP,
 * which sets the mode, shows the opponent for 1.25 seconds and starts the game. A handle shared
 * through Presentation keeps a second request out while that screen stands.
 */
#include "modes/versus/versus_entry.h"

#include "engine/core/log.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "match/table.h"
#include "modes/items/ad_long_line_ui.h"
#include "modes/shared/reports.h"
#include "modes/versus/pvp_begin_ui.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

/// The versus screen, for as long as it stands.
struct Presentation : Service<Presentation> {
    Handle<PVPBeginUI> screen;
};

void IntoPVP(mainScript& main, const Handle<BaseSprite>& opener) {
    constexpr double kPresentedFor = 1.25;
    // Checked again because the presentation may have begun since enterVersus looked: two requests
    // can both pass there while their offers are still open.
    if (Presentation::get().screen) return;
    reportVersusEntry();
    main.setGameMode(int(GAME_MODE::EIGHT_BALL));
    main.setModeType(int(MODE_TYPE::SINGLE_PLAYER));
    // Whatever was chosen in the legacy menus, the ladder is climbed on equal terms.
    main.table().series.racksSelected = 0;
    main.table().series.aiDifficulty = AI_DIFFICULTY::MEDIUM;

    PVPBeginUI& screen = openScreen<PVPBeginUI>(main);
    Presentation::get().screen = &screen;
    screen.doOnce(kPresentedFor, {&main, [&main, opener] {
                                      // Closed before the match starts, since its dispose puts the
                                      // table's light back. The opener goes last, and only if it
                                      // still exists.
                                      Presentation::get().screen->dispose();
                                      main.onClickStartGameBtn();
                                      if (opener) opener->dispose();
                                  }});
}

}  // namespace

void enterVersus(mainScript& main, const Handle<BaseSprite>& opener, bool fromHome) {
    if (Presentation::get().screen) return;
    const Action startMatch(&main, [&main, opener] { IntoPVP(main, opener); });
    UserData::GetInstance().CheckEquipBeforeEnterLevel([startMatch, fromHome] {
        if (fromHome) logError("{}", UserData::GetInstance().level);
        offerLongLine(startMatch, false, 0);
    });
}

}  // namespace KV::Scripts::module::Game
