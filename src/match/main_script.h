// The table's front door.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "match/match_types.h"

namespace match {
struct Table;
class TableHost;
}  // namespace match

/// Sits on the cue ball and lives as long as the game scene, which it starts up. Screens reach it through
/// LevelStaticData::main and use the operations here; the work is done by the parts of match::Table.
class mainScript : public engine::Behaviour, public engine::ContactListener {
public:
    explicit mainScript(std::unique_ptr<match::TableHost> host);
    ~mainScript() override;

    /// What is behind the door, for the table's own scene behaviours, the legacy canvas and tools. It exists from the
    /// first frame on.
    match::Table& table() const;
    bool hasStarted() const { return table_ != nullptr; }

    // Every match starts with these three calls, in this order.
    void setGameMode(int mode);
    void setModeType(int type);
    void onClickStartGameBtn();

    // The display's controls
    void SmallChangeAngel(int value);
    void ChangeThumb(float x, float y);
    void setPowerOnPointerDown();
    void setStrikePowerVal_SetPower(float val);
    void setPowerOnPointerUp();
    /// Swaps the player's cue for the one now in use.
    void ChangeMyRod();

    // Levels
    void LevelGameOver();
    void OnReLive();
    void OnRePlay();
    void OnNextLevel() { onClickStartGameBtn(); }
    void InGloveHole();
    void UseDestroyBall(bool isGuide);
    void SetGuideline2(int angel);
    /// In pixels from the screen's bottom left.
    engine::Vec3 GetBallScreenPos(int name) const;

    // Ways out of a match
    void quitToMainMenu(bool initLoginUI);
    void BackToLoginUI();
    void BackToEnterLevel();

    /// For the home screen, which then closes itself; their back button opens a new one.
    void openLegacyMenus();

    /// Each new home screen asks, so that a new day is noticed.
    void GetServerTime();

private:
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onContact(const engine::Contact& contact) override;
    void onTriggerEnter(engine::Collider& other) override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override { onApplicationFocus(!paused); }

    std::unique_ptr<match::TableHost> host_;
    /// Stays empty in the level editor's scene.
    std::unique_ptr<match::Table> table_;
};
