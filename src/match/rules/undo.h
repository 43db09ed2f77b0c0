// Taking a bad stroke back, for the price of a video.
#pragma once

#include <optional>
#include <vector>

#include "framework/screen/base_sprite.h"
#include "match/rules/rack.h"
#include "match/table_part.h"

namespace match {

class Undo : public TablePart {
public:
    using TablePart::TablePart;

    /// Just before a stroke: notes all that it can change.
    void remember();
    /// Whether the stroke that has just stopped is one to offer back.
    bool CheckShowBackStep() const;
    /// Asks the player. The stroke is judged only if they decline.
    void offer();
    /// Closes an open offer without an answer.
    void withdraw();
    /// Declines for the player an offer that was never answered; false when there is none.
    bool declineUnanswered();
    void reset();

private:
    struct Snapshot {
        Rack rack;
        /// In the order of BallSet::all; nothing for a ball that was off the table.
        std::vector<std::optional<engine::Vec3>> preBallPostions;
        engine::Vec3 prePostion;
        double yaw;
    };

    void BackStepCallBack(bool accepted, bool resetCueBall);
    void BackStep(bool resetCueBall);

    Snapshot before_{};
    engine::Handle<BaseSprite> offer_;
    bool unanswered_ = false;
};

}  // namespace match
