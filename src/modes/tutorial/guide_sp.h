// The tutorial's overlay: shows the steps of one task line, and takes every touch but the one that a step asks for.
#pragma once

#include <optional>
#include <string>

#include "framework/screen/base_sprite.h"
#include "modes/tutorial/guide_step.h"

namespace match {
struct Table;
}

namespace KV::Scripts::module::Game {

/// GuideManager opens it, and it closes itself at the end of its line. It outlives a match that ends before that.
class GuideSp : public BaseSprite {
public:
    explicit GuideSp(const GuideCSV& row);

    /// The table, while a level is being played on it.
    static match::Table* runningLevel();

    /// Shows the step as soon as the player has the controls in a level. Until then the overlay is hidden and holds
    /// nothing of the display's.
    void ShowGuide();
    /// True when this is the action that the step on the screen waits for.
    bool CheckCompleted(int kind, const std::string& value);
    void OnNext();
    /// Steps that aim at a ball need their own level's table.
    bool canBeDoneIn(int level) const;
    /// Hides until the player has the controls in a level again.
    void withdraw();
    void dispose() override;

private:
    void OnUIComplete();
    void followTable();
    void present(const match::Table& table);
    void showText();
    void placeTextAndHand(const match::Table& table);
    /// Where the hand of a step that lends a control presses: the control's mark of the place, the middle of the button
    /// that it waits for, or else the place that the table of steps gives, moved across with the control. None for a
    /// step that lends nothing.
    std::optional<engine::Vec2> pressPoint(engine::Vec2 fromTable) const;
    void CheckType();
    void giveControlBack();
    void endLine();

    /// Empty once the line has ended.
    std::optional<GuideCSV> data;
    bool borrowing_ = false;
};

}  // namespace KV::Scripts::module::Game
