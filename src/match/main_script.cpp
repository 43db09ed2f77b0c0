/*
 * Connects the engine's script events and the rest of the game to the match table. awake()
 * registers this object, start() loads the shared data and then builds the table, and from there
 * on each event or call is passed to the part of the table that handles it. Until the table
 * exists, the engine's events are quietly ignored, while calls through table() throw.
 */
#include "match/main_script.h"

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/resources/ui_package_loader.h"
#include "framework/sound/sound_manager.h"
#include "framework/tables/csv_loader.h"
#include "framework/time/login_time.h"
#include "match/table.h"
#include "native/ads/ad_manager.h"

using namespace engine;
using namespace KV::Scripts::module::Game;

mainScript::mainScript(std::unique_ptr<match::TableHost> host) : host_(std::move(host)) {}
// Defined here, where match::Table is a complete type, which deleting it through the unique_ptr
// requires.
mainScript::~mainScript() = default;

match::Table& mainScript::table() const {
    // A call that comes before start() has finished its work, or in the level editor, fails with
    // this message instead of reading through a null pointer.
    if (!table_) throw std::logic_error("the table has not started up");
    return *table_;
}

void mainScript::awake() {
    LevelStaticData::get().main = this;
    playMusic(&SoundConfig::UIBGM);
}

void mainScript::start() {
    Clock::get().timeScale = 1;
    Device::get().targetFrameRate = Device::kUsualFrameRate;
    // The editor's scene gets no table, so the checks for table_ in the event handlers below
    // matter there for as long as the scene runs.
    if (Scene::get().name() == "LevelEditor") return;

    CSVLoader::LoadCSV();
    UserData::GetInstance().Init();
    UIPackageLoader::AddPackage("Icon");
    UIPackageLoader::AddPackage("CommonUI");
    LevelStaticData::get().levels = Levels::Load();
    Zr::ADManager::Instance()->InitPay();

    // Built after the data above is loaded, and stored before startUp() runs, so that code which
    // comes back through table() during the start finds it.
    table_ = std::make_unique<match::Table>(*this, *host_);
    table_->flow.startUp();
}

void mainScript::update() {
    if (table_) table_->update();
}

void mainScript::fixedUpdate() {
    if (table_) table_->cueBall.fixedUpdate();
}

void mainScript::onContact(const Contact& contact) {
    if (table_) table_->cueBall.onContact(contact);
}

void mainScript::onTriggerEnter(Collider& other) {
    if (table_) table_->cueBall.onTriggerEnter(other);
}

void mainScript::onApplicationFocus(bool focused) {
    // Runs when the application loses the focus, not when it gains it.
    if (table_ && !focused) UserData::GetInstance().ResetStatusByDay();
}

// The number is cast as it comes, so the caller must pass a value of GAME_MODE; the same holds for
// MODE_TYPE below.
void mainScript::setGameMode(int mode) { table().series.gameMode = GAME_MODE(mode); }
void mainScript::setModeType(int type) { table().series.setModeType(MODE_TYPE(type)); }
void mainScript::onClickStartGameBtn() { table().setup.onClickStartGameBtn(); }

void mainScript::SmallChangeAngel(int value) { table().aim.SmallChangeAngel(value); }
void mainScript::ChangeThumb(float x, float y) { table().aim.ChangeThumb(x, y); }
void mainScript::setPowerOnPointerDown() { table().stroke.setPowerOnPointerDown(); }
void mainScript::setStrikePowerVal_SetPower(float val) { table().stroke.setStrikePowerVal_SetPower(val); }
void mainScript::setPowerOnPointerUp() { table().stroke.setPowerOnPointerUp(); }
void mainScript::ChangeMyRod() { table().cue.ChangeMyRod(); }

void mainScript::LevelGameOver() { table().flow.LevelGameOver(); }
void mainScript::OnReLive() { table().flow.OnReLive(); }
// A replay takes the same way as the start button.
void mainScript::OnRePlay() { onClickStartGameBtn(); }
void mainScript::InGloveHole() { table().props.InGloveHole(); }
void mainScript::UseDestroyBall(bool isGuide) { table().props.UseDestroyBall(isGuide); }
void mainScript::SetGuideline2(int angel) { table().guide.SetGuideline2(angel); }

Vec3 mainScript::GetBallScreenPos(int name) const {
    const match::Ball* ball = table().balls.findOnTable(name);
    // A ball that is not on the table gives way to the first ball in the list, which must
    // therefore not be empty.
    const Vec2 pixel = table().cameras.screenPointOf((ball ? *ball : table().balls.all().at(0)).position());
    // Turns the y axis round: on a screen 1080 high, a pixel at 200 becomes 880. The z is always
    // 0.
    return {pixel.x, float(Device::get().screenSize.y) - pixel.y, 0};
}

void mainScript::quitToMainMenu(bool initLoginUI) { table().flow.quitToMainMenu(initLoginUI); }
void mainScript::BackToLoginUI() { table().flow.BackToLoginUI(); }
void mainScript::BackToEnterLevel() { table().flow.BackToEnterLevel(); }
void mainScript::openLegacyMenus() { table().menu.open(); }

// The request runs as a routine, so this call does not return the time.
void mainScript::GetServerTime() { startRoutine(LoginTime::RequestTime()); }
