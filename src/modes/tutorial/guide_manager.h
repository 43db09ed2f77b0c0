// Finds the tutorial's step when a level starts, and knows the overlay that shows it.
#pragma once

#include <string>

#include "engine/core/service.h"
#include "modes/tutorial/guide_sp.h"

namespace KV::Scripts::module::Game {

class GuideManager : public engine::Service<GuideManager>, public engine::Tracked {
public:
    static GuideManager& GetInstance() { return get(); }

    /// Null unless an overlay stands, shown or not.
    engine::Handle<GuideSp> guideSp;
    /// An overlay holds the display's controls back only while it stands and shows.
    bool overlayShows() const { return guideSp && guideSp->mainView && guideSp->mainView->visible; }

    /// Takes up the standing overlay's step again, or else begins the chosen level's first open task line.
    void CheckGuide();
    /// Play has left the levels: a step that needs its own level's table is dropped, and its line is left open, to
    /// begin again at that level.
    void leaveLevels();
    /// Builds an overlay after the row's delay, unless the level has been left by then.
    void ShowGuide(const GuideCSV& row);
    /// Reports an action; true when it completed the step that is showing.
    bool complete(int kind, const std::string& value) { return guideSp && guideSp->CheckCompleted(kind, value); }
};

}  // namespace KV::Scripts::module::Game
