// Who plays a legacy match: names, avatars and cues.
#pragma once

#include "match/legacy/menu_screen.h"
#include "match/setup/series.h"

namespace match {

const char* nameScreenOf(const Series& series);

/// The last screen before a match, with a card for each of its players.
class NameScreen : public MenuScreen {
public:
    /// Marks the empty fields. Asking again while one is marked brings the message box.
    bool checkNames();

protected:
    NameScreen(Table& table, engine::ui::Group& view, int players);
    void refresh() override;

private:
    engine::ui::Group& cardOf(int player) const;
    // A name field is marked while it is empty.
    void onPlayerNameInputChange1() { onPlayerNameInputChange(PLAYER_1); }
    void onPlayerNameInputChange2() { onPlayerNameInputChange(PLAYER_2); }
    void onPlayerSoloNameInputChange() { onPlayerNameInputChange(PLAYER_1); }
    void onPlayerNameInputChange(int player);

    int players_;
};

class EnterNameScreen : public NameScreen {
public:
    static constexpr const char* kName = "EnterName";
    EnterNameScreen(Table& table, engine::ui::Group& view);

private:
    void refresh() override;
    /// An index into Series::racksToPlay.
    void onRackSelected(int val);
    void onAiLevelSelected(int val);

    engine::Handle<engine::ui::Widget> rackSelectedObjTrans;
    engine::Handle<engine::ui::Widget> aiLevelSelectedObjTrans;
};

class EnterNameSoloScreen : public NameScreen {
public:
    static constexpr const char* kName = "EnterNameSolo";
    EnterNameSoloScreen(Table& table, engine::ui::Group& view) : NameScreen(table, view, 1) {}
};

class AvatarScreen : public MenuScreen {
public:
    static constexpr const char* kName = "SelectAvatar";
    AvatarScreen(Table& table, engine::ui::Group& view);

    void goToSelectAvatar(int val);

private:
    void refresh() override;
    void onAvatarSelected(int val);

    TURN avatarPlayerToChoose = PLAYER_1;
    engine::Handle<engine::ui::Widget> marker_;
};

class CueScreen : public MenuScreen {
public:
    static constexpr const char* kName = "SelectCue";
    CueScreen(Table& table, engine::ui::Group& view);

    void goToSelectCue(int val);
    /// For the player whose turn it is.
    void onClickPauseSelectCueBtn();

private:
    void refresh() override;
    void onCueSelected(int val);
    void goBack();

    int cuePlayerToChoose = PLAYER_1;
    engine::Handle<engine::ui::Widget> selectCueSelectedObjTrans;
};

}  // namespace match
