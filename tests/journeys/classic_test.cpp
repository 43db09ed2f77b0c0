// The legacy menus, by touch from the home screen.
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/links.h"
#include "engine/io/prefs.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/package.h"
#include "engine/ui/slider.h"
#include "engine/ui/stage.h"
#include "framework/player/user_data.h"
#include "framework/service_addresses.h"
#include "journeys/table_journey.h"
#include "match/legacy/screens/console_screen.h"
#include "support/loopback_server.h"

namespace {
using namespace engine;
using namespace testing;
using namespace std::string_literals;
using KV::Scripts::module::Game::UserData;

// Paths of the legacy menus start here, while screens such as "GameUI" and "LoginUI" stand at the
// top by their own name.
const std::string kCanvas = "Canvas/AllParent/";

/// A form as a service reads it.
std::string formDecoded(std::string_view form) {
    constexpr int kHex = 16;
    std::string text;
    for (size_t at = 0; at < form.size(); ++at) {
        // "%26" becomes "&". A percent sign with fewer than two characters after it is copied as
        // it stands, and the two characters must be hex digits, or std::stoi throws.
        if (form[at] == '%' && at + 2 < form.size()) {
            text += char(std::stoi(std::string(form.substr(at + 1, 2)), nullptr, kHex));
            // Skips the two digits; the loop's own step goes past the last of them.
            at += 2;
        } else {
            text += form[at] == '+' ? ' ' : form[at];
        }
    }
    return text;
}

// Short names for the legacy menus. Child paths are resolved against the menu's current screen at
// the time of the call, so the same "BG/..." path means different widgets before and after a
// switch.
class Classic : public TableJourney {
protected:
    static std::string screen() { return table().menu.curScreen; }
    static std::string pathOf(const std::string& child) { return kCanvas + screen() + "/" + child; }
    static bool shows(const std::string& child) { return widget(pathOf(child)).has_value(); }
    // Throws when the widget is missing, which ends the test there; ask shows first where absence
    // is possible.
    static std::string textOf(const std::string& child) { return widget(pathOf(child)).value().text; }
    // The default of -1 tells a key that was never written from one stored as 0.
    static int stored(const char* key) { return Prefs::get().getInt(key, -1); }
    std::string logFile() const { return readFile(dataFolder() / "cuebright.log").value_or(""); }

    /// Waits for the switch of screens that may follow.
    void tapPath(const std::string& path) {
        // A failed assertion leaves only this helper, without the wait. The test that called it
        // goes on.
        ASSERT_THAT(ask("tap " + path), HasSubstr(R"("ok":true)")) << path;
        player->wait(1.2);
    }
    /// Each on the screen that shows by then.
    void tap(const std::vector<std::string>& children) {
        // The path is built anew for each child, after the switch that the tap before it may have
        // caused. One list can therefore lead through several screens.
        for (const std::string& child : children) tapPath(pathOf(child));
    }
    void type(const std::string& field, const std::string& text) {
        // The tap gives the field the focus; the text then goes to whatever has it.
        tap({field});
        ask("type " + text);
        player->frame();
    }

    /// As a player who has been here before.
    void openMenus(playtest::DriverOptions options = {}) {
        // Keys that the caller has given already are kept, since insert does not overwrite.
        // Without these two prefs the menus would ask for controls and a name first.
        options.prefs.insert({{"playerNames0", "Ann"}, {"userSelControlDone", 1}});
        launchAtHome(std::move(options));
        tapPath("LoginUI/classicBtn");
    }
    void start(const std::vector<std::string>& choices) {
        tap(choices);
        tap({"BG/StartBtn"});
        // Returns with a player to move, so that a test can arrange the balls or strike at once.
        ASSERT_TRUE(awaitTurn());
    }
    /// Player 1 pots the nine at once.
    void winANineBallGame() {
        start({"BG/NineBall", "BG/TwoPlayer", "BG/Group/Rack0"});
        // Both balls lie along x, at yaw 90, in line with a side pocket. The nine is the only
        // numbered ball left, so hitting it first is legal and potting it wins.
        arrange({{0, {5, 0}}, {9, {10, 0}}});
        strike(90, 0.15);
        player->wait(1);
        ASSERT_EQ(textOf("BG/Frame/title"), "Game Complete");
    }
    void playRack() {
        // The bot plays for whoever is to move, until there is no further turn because the rack is
        // over. The second after it lets the result screen come up.
        for (Bot bot(*player); bot.awaitTurn();) bot.playStroke();
        player->wait(1);
    }

    // Leaving the menus has to leave three things behind it: the home screen alone, a clock at
    // normal speed, and no legacy widget that still shows text or takes a tap.
    void expectOnlyHome() {
        EXPECT_THAT(playtest::openScreenNames(), ElementsAre("LoginUI"));
        EXPECT_EQ(Clock::get().timeScale, 1);
        for (const auto& each : playtest::visibleWidgets())
            EXPECT_FALSE(each.path.starts_with("Canvas") && (each.tappable || !each.text.empty())) << each.path;
    }
};

TEST_F(Classic, EveryRuleSetStartsPausesResumesAndIsLeft) {
    using enum GAME_MODE;
    using enum MODE_TYPE;
    // The ball counts include the cue ball: 15 and 1 for pool, 10 reds with 6 colours and 1 for
    // snooker, 9 and 1 for nine-ball.
    const struct {
        std::vector<std::string> choices;
        GAME_MODE mode;
        MODE_TYPE type;
        size_t balls;
        const char* pauseText;
    } cases[] = {
        {{"BG/TimeTrial"}, TIME_TRIAL, SOLO, 16, "Playing Time Trial\nBest Score: 0"},
        {{"BG/Matrix"}, MATRIX, SOLO, 16, "Playing Matrix Mode\nBest Score: 0"},
        {{"BG/Practice"}, PRACTICE, SOLO, 16, "Playing Practice Mode\nRack: 1"},
        {{"BG/EightBall", "BG/SinglePlayer"},
         EIGHT_BALL,
         SINGLE_PLAYER,
         16,
         "Player:  Ann\nTarget Ball:  Table is Open"},
        {{"BG/UKEightBall", "BG/TwoPlayer"},
         UK_EIGHT_BALL,
         TWO_PLAYER,
         16,
         "Player:  Ann\nTarget Ball:  Table is Open"},
        {{"BG/Snooker", "BG/Reds10", "BG/TwoPlayer"}, SNOOKER, TWO_PLAYER, 17, "Player:  Ann"},
        {{"BG/NineBall", "BG/TwoPlayer", "BG/Group/Rack2"},
         NINE_BALL,
         TWO_PLAYER,
         10,
         "Rack: 1\nPlayer:  Ann\nNext Ball:  1"},
    };
    openMenus();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choices.front());
        // The legacy menus are not in the list of open screens, so it is empty while they show.
        EXPECT_THAT(playtest::openScreenNames(), IsEmpty());
        start(c.choices);
        EXPECT_EQ(table().rack.gameMode, c.mode);
        EXPECT_EQ(table().rack.modeType, c.type);
        EXPECT_EQ(playtest::ballsOnTable().size(), c.balls);

        // With the ball in hand the pause button is the canvas's, and afterwards the display's.
        tap({"PauseBtn"});
        EXPECT_EQ(textOf("BG/Stats"), c.pauseText);
        // The pause stops the game by its time scale, so each way out of it has to set the scale
        // back to 1.
        EXPECT_EQ(Clock::get().timeScale, 0);
        // The two buttons are on different screens: the first returns to the table, where the
        // second confirms the cue ball's place.
        tap({"BG/ResumeBtn", "OkBtn/Btn"});
        EXPECT_EQ(Clock::get().timeScale, 1);
        tapPath("GameUI/backBtn");
        // The first button declines and returns to the pause menu; the second one, below, really
        // leaves.
        tap({"BG/QuitBtn", "BG/Buttons/Btn1"});
        EXPECT_EQ(screen(), "Pause");
        tap({"BG/QuitBtn", "BG/Buttons/Btn2"});
        expectOnlyHome();
        // Each case begins in the main menu, which the last one left for the home screen.
        tapPath("LoginUI/classicBtn");
    }
    tap({"BackBtn"});
    expectOnlyHome();
}

TEST_F(Classic, APauseKeepsTheSpinThatThePlayerHasSet) {
    openMenus();
    start({"BG/Practice"});
    tap({"OkBtn/Btn"});
    player->tap("GameUI/ballBtn");
    const Vec2 centre = widget("GameUI/ballCenterView/joystick_center/bg").value().rect.centre();
    drag(centre, centre + Vec2(0, 200));
    player->tap("GameUI/ballCenterView/mask/mask");

    // Opens the pause menu, as the back button does in a classic game.
    tapPath("GameUI/backBtn");
    tap({"BG/ResumeBtn"});
    EXPECT_EQ(Clock::get().timeScale, 1);
    EXPECT_NEAR(table().aim.spinValues.y, -1, 0.01);
    // The stroke's control has to come back as well, or the player could not go on.
    EXPECT_TRUE(table().stroke.powerMeterActive());
}

// Under the scene's top view the button toggles between the two modes. Under the computer's view
// it ends in NORMAL from either one.
TEST_F(Classic, ThePauseMenusCameraButtonSwitchesHowADragAimsFromEachView) {
    using enum CAMERA_MODE;
    const struct {
        /// Where the camera hangs: the scene's top view, or the computer's.
        const char* holder;
        CAMERA_MODE before, after;
        /// What the button says of the view before the press.
        const char* caption;
    } cases[] = {
        {"cameraTopParent", TOP, NORMAL, "CIRCLE AIM"},
        {"cameraTopParent", NORMAL, TOP, "SWIPE AIM"},
        {"cameraAiParent", TOP, NORMAL, "CIRCLE AIM"},
        {"cameraAiParent", NORMAL, NORMAL, "SWIPE AIM"},
    };
    openMenus();
    start({"BG/Practice"});
    tap({"OkBtn/Btn"});
    arrange({{0, {0, 0}}, {1, {8, 8}}});
    Node& camera = Camera::main()->node();
    // Remembered here because the loop hangs the camera elsewhere, and the tap on a ball needs it
    // back in its own place.
    Node& topView = *camera.parent();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.holder << " " << int(c.before));
        camera.setParent(sceneObject(c.holder), Node::Keep::Local);
        // Set directly, so that each case starts from its own mode and not from the one the case
        // before has left.
        table().cameras.cameraMode = c.before;
        tapPath("GameUI/backBtn");
        EXPECT_EQ(textOf("BG/CameraBtn/title"), c.caption);
        tap({"BG/CameraBtn"});
        EXPECT_EQ(int(table().cameras.cameraMode), int(c.after));
        tap({"BG/ResumeBtn"});

        // A tap on a ball aims at it and goes back to the view that was chosen last.
        camera.setParent(topView, Node::Keep::Local);
        // A touch of two frames without movement counts as a tap. The mode after it must be the
        // one chosen in the menu, not the one from before.
        drag(pixelOf(8, 8), pixelOf(8, 8), 2);
        EXPECT_EQ(int(table().cameras.cameraMode), int(c.after));
    }
}

TEST_F(Classic, TheDriverSettlesWhenTheNextScreenHasArrived) {
    openMenus();
    for (const char* button : {"BG/Practice", "BG/StartBtn", "PauseBtn", "BG/QuitBtn", "BG/Buttons/Btn2"}) {
        // Taps without the fixed wait of tapPath. Each button is on a screen that the one before
        // opens, so a settle that returns too early makes the next tap miss.
        player->tap(pathOf(button));
        playtest::settle(*player);
    }
    expectOnlyHome();
}

TEST_F(Classic, ABestOfThreeAndAFrameReachTheirResultsAndTheStatsSurvive) {
    openMenus();
    // Kept for comparison, since games from these menus must not change the player's gold.
    const int gold = UserData::GetInstance().gold;
    start({"BG/NineBall", "BG/SinglePlayer", "BG/Group/Rack1", "BG/Group/ForSinglePlayer/Ai0"});
    EXPECT_EQ(table().series.aiDifficulty, AI_DIFFICULTY::EASY);
    // Counts the racks begun. The title names the rack just finished and the count goes up after
    // it, so at the end it is the number played in the match.
    int racks = 1;
    for (playRack(); textOf("BG/Frame/title") != "Game Complete"; playRack()) {
        ASSERT_EQ(textOf("BG/Frame/title"), fmt::format("Rack {} Complete", racks++));
        tap({"BG/PlayAgainBtn"});
    }
    const bool won = table().series.gameWinner == PLAYER_1;
    // The winner has 2 racks and the loser the rest: after 3 racks the text is "2 - 1" or "1 - 2",
    // after 2 racks "2 - 0" or "0 - 2". Player 1 stands first.
    EXPECT_EQ(textOf("BG/RackText"), won ? fmt::format("2 - {}", racks - 2) : fmt::format("{} - 2", racks - 2));
    EXPECT_TRUE(shows(won ? "BG/Player0/Winner/Crown" : "BG/Player1/Winner/Crown"));
    tap({"BG/LeaveBtn"});

    start({"BG/Snooker", "BG/Reds3", "BG/TwoPlayer", "BG/Group/Rack0"});
    // The same bot plays both sides of the frame.
    playRack();
    EXPECT_EQ(textOf("BG/Frame/title"), "Game Complete");
    EXPECT_EQ(UserData::GetInstance().gold, gold);
    tap({"BG/LeaveBtn"});

    start({"BG/TimeTrial"});
    arrange({{0, {5, 0}}, {1, {10, 0}}, {2, {0, 10}}});
    strike(90, 0.15);
    // Opened on purpose before the time runs out, to see that the end of the game closes it.
    tapPath("GameUI/bagBtn");
    // Long enough for the trial's clock to run down without another stroke.
    player->wait(255);
    EXPECT_THAT(playtest::openScreenNames(), ElementsAre("GameUI")) << "the bag closes with the game";
    EXPECT_EQ(textOf("BG/BestScore"), "<color=#f90>NEW</color> BEST SCORE: 250");

    // Launches again, so that the figures below come from storage.
    openMenus();
    tap({"BG/Dock/StatsBtn"});
    // Every rack against the computer counts as a game, not the match as one. The snooker frame is
    // the one against a human, and the time trial counts in neither.
    EXPECT_EQ(textOf("BG/PlayedVsCPU/title"), std::to_string(racks));
    EXPECT_EQ(textOf("BG/PlayedVsHuman/title"), "1");
    EXPECT_EQ(textOf("BG/TimeTrialBest/title"), "250");
    // The second button of the box confirms the reset.
    tap({"BG/ResetStatsBtn", "BG/Buttons/Btn2"});
    EXPECT_EQ(textOf("BG/TimeTrialBest/title"), "0");
    EXPECT_EQ(textOf("BG/TimePlayed/title"), "- -");
}

TEST_F(Classic, OneRackAgainstTheComputerEndsOnTheLadderWhoseMatchesAreAlwaysMedium) {
    openMenus();
    start({"BG/EightBall", "BG/SinglePlayer", "BG/Group/ForSinglePlayer/Ai2"});
    playRack();
    // The ladder's result screen comes some seconds after the last ball, later than the legacy
    // result.
    player->wait(6);
    ASSERT_THAT(playtest::openScreenNames(), Contains("PVPResultUI"));
    EXPECT_FALSE(table().menu.isOpen());
    tapPath("PVPResultUI/backBtn");
    expectOnlyHome();

    tapPath("LoginUI/classicBtn");
    // Leaves choices behind in the menus and backs out of them, so that the ladder match which
    // follows would show if it took them up.
    tap({"BG/NineBall", "BG/SinglePlayer", "BG/Group/Rack2", "BackBtn", "BackBtn", "BackBtn"});
    tapPath("LoginUI/eightBallBtn");
    player->wait(1);
    ASSERT_TRUE(awaitTurn());
    EXPECT_TRUE(table().series.isLadderMatch());
    // The rack above was set up with Ai2, but a ladder match sets its own strength.
    EXPECT_EQ(table().series.aiDifficulty, AI_DIFFICULTY::MEDIUM);
    EXPECT_FALSE(shows("PauseBtn"));
    tap({"OkBtn/Btn"});
    tapPath("GameUI/backBtn");
    // The back button opens no pause menu in a ladder match, so the table's screen stays.
    EXPECT_EQ(screen(), "InGame");
}

TEST_F(Classic, ANewcomerChoosesControlsAndMustGiveAName) {
    // Without the prefs of openMenus the game treats the player as new and puts the choice of
    // controls before the start.
    launchAtHome();
    tapPath("LoginUI/classicBtn");
    tap({"BG/NineBall", "BG/TwoPlayer", "BG/Control1", "BG/ContinueBtn", "BG/StartBtn"});
    EXPECT_EQ(stored("controlMode1"), int(CONTROLS::POWER_FLICK));
    EXPECT_TRUE(shows("BG/Group/Player0/Error"));
    // Only the first player has to give a name; the second has a default one.
    EXPECT_FALSE(shows("BG/Group/Player1/Error"));
    tap({"BG/StartBtn"});
    EXPECT_EQ(textOf("BG/Message"), "PLEASE ENTER THE PLAYER NAMES.");
    // A mere notice has a single button to close it, with nothing to confirm or decline.
    EXPECT_FALSE(shows("BG/Buttons/Btn2"));
    tap({"BG/Buttons/OkBtn", "BG/Group/Player0/CueBtn"});
    EXPECT_EQ(textOf("BG/Frame/title"), "Select Cue [  ]") << "a name not yet given";
    tap({"BackBtn"});
    // The space at the end is dropped before the name is stored, as the check for "Ann" below
    // shows.
    type("BG/Group/Player0/Name/title", "Ann ");
    EXPECT_FALSE(shows("BG/Group/Player0/Error"));

    // The first player has avatar 0, so it is refused, and the second player keeps choosing on the
    // same screen after the notice.
    tap({"BG/Group/Player1/AvatarBtn", "BG/Avatar0"});
    EXPECT_THAT(textOf("BG/Message"), StartsWith("THIS AVATAR IS ALREADY CHOSEN"));
    tap({"BG/Buttons/OkBtn", "BG/Avatar2", "BG/Group/Player1/CueBtn", "BG/Cue4", "BG/StartBtn"});
    EXPECT_EQ(screen(), "InGame");
    EXPECT_EQ(Prefs::get().getString("playerNames0"), "Ann");
    EXPECT_EQ(Prefs::get().getString("playerNames1"), "Emily") << "a default name follows its avatar";
    EXPECT_EQ(stored("chosenAvatar1"), 2);
    EXPECT_EQ(stored("selectedCue1"), 4);
}

// The score reported is the sum of the games won against the computer and against humans: 2 + 1 =
// 3 at the start, and 4 after one more win.
TEST_F(Classic, TheGamesWonGoToTheHighScoresAtTheStartAndAfterEachResult) {
    constexpr const char* kSecret = "s3ee7cA0c9lZq1aR7j6";
    std::string list;
    for (int row = 0; row < 25; ++row) list += fmt::format("Player {},{},{}\n", row, row, 26 - row);
    const LoopbackServer service([&](const LoopbackServer::Request& request) {
        return LoopbackServer::Reply{request.method == "POST" ? "Score added" : list};
    });
    // Cuts each form before its uid, so that the comparison covers only the fields with known
    // values.
    const auto reports = [&] {
        std::vector<std::string> forms;
        for (const auto& request : service.received())
            if (request.method == "POST") forms.push_back(request.body.substr(0, request.body.find("&uid=")));
        return forms;
    };
    openMenus({.settings = {.scoreService = service.url(), .scoreSecret = kSecret},
               .prefs = {{"totalGamesWonVsCPU", 2}, {"totalGamesWonVsHuman", 1}}});
    EXPECT_THAT(reports(), ElementsAre(fmt::format("secretKey={}&playerName=Ann&gameScore=3&gameId=34", kSecret)));
    // One launch makes two requests, the report first and then the list.
    ASSERT_EQ(service.received().size(), 2);
    EXPECT_EQ(service.received()[1].query, "id=34");

    winANineBallGame();
    EXPECT_THAT(reports(), ElementsAre(HasSubstr("gameScore=3"), HasSubstr("gameScore=4")));
    tap({"BG/LeaveBtn", "BG/Dock/HighScoresBtn"});
    EXPECT_EQ(textOf("BG/Wins"), "4");
    EXPECT_EQ(textOf("BG/WonVsCPU"), "2");
    EXPECT_EQ(textOf("BG/WonVsHuman"), "2");
    EXPECT_TRUE(shows("BG/Status/sent"));
    // A report and a list at the start, the same after the game, and one more list when the high
    // scores open.
    EXPECT_EQ(service.received().size(), 5);
    EXPECT_EQ(service.received().back().path, "/games/highscores/get-scores.php");
}

TEST_F(Classic, TheScoreSecretIsInTheLogInNoFormThatTheGameSends) {
    // The space, the "@" and the "&" are altered by the form's encoding, so the secret has a plain
    // and an encoded spelling.
    const std::string secret = "p@ss w0rd&1";
    // A service that refuses the form, and says what it received and how it read it.
    const LoopbackServer service([](const LoopbackServer::Request& request) {
        if (request.method != "POST") return LoopbackServer::Reply{};
        // Puts both spellings into one answer, which the game then writes to its log.
        return LoopbackServer::Reply{fmt::format("Refused {} read as {}", request.body, formDecoded(request.body))};
    });
    openMenus(
        {.settings = {.scoreService = service.url(), .scoreSecret = secret}, .prefs = {{"totalGamesWonVsCPU", 2}}});
    // Shows that the secret really went out and came to the service. Otherwise its absence from
    // the log would prove nothing.
    ASSERT_THAT(service.received(), Contains(Field(&LoopbackServer::Request::body,
                                                   StartsWith(fmt::format("secretKey={}&", urlEncoded(secret))))));
    const std::string log = logFile();
    // Both spellings are masked, while the rest of the form stays readable around them.
    EXPECT_THAT(log, ContainsRegex("answers: Refused secretKey=\\*\\*\\*&playerName=Ann&[^\n]* read as "
                                   "secretKey=\\*\\*\\*&playerName=Ann&"));
    // The last form is a piece from behind the space, which would remain if only the part before
    // it were masked. Its suffix makes it a std::string, so that the list has one type.
    for (const std::string& form : {secret, urlEncoded(secret), "w0rd"s})
        EXPECT_THAT(log, Not(HasSubstr(form))) << form;
}

TEST_F(Classic, TheScoreSecretIsInTheLogInNoSpellingThatAFormDecoderReads) {
    const std::string secret = "my s3cr3t/+&~<x>";
    // Turns "%2F" into "%2f" and leaves the letters outside the escapes alone. The search goes on
    // behind each percent sign until none is left.
    const auto lowerHex = [](std::string form) {
        for (size_t at = form.find('%'); at != std::string::npos && at + 2 < form.size(); at = form.find('%', at + 1))
            form.replace(at + 1, 2, toLower(form.substr(at + 1, 2)));
        return form;
    };
    const auto plus = [](const std::string& form) { return replaceAll(form, "%20", "+"); };
    const struct {
        const char* what;
        std::function<std::string(const std::string&)> respell;
    } cases[] = {
        {"a space as +", plus},
        {"hex digits in lower case", lowerHex},
        {"both", [&](const std::string& form) { return lowerHex(plus(form)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log goes on from one launch to the next, so each case looks only at what was added
        // after this point.
        const size_t earlier = logFile().size();
        // A service that encodes the form again in its own way, and says what it received.
        const LoopbackServer service([&](const LoopbackServer::Request& request) {
            return LoopbackServer::Reply{request.method == "POST" ? "Refused " + c.respell(request.body) : ""};
        });
        openMenus(
            {.settings = {.scoreService = service.url(), .scoreSecret = secret}, .prefs = {{"totalGamesWonVsCPU", 2}}});
        ASSERT_THAT(service.received(), Contains(Field(&LoopbackServer::Request::body,
                                                       StartsWith("secretKey=" + urlEncoded(secret) + "&"))));
        const std::string log = logFile().substr(earlier);
        EXPECT_THAT(log, HasSubstr("answers: Refused secretKey=***&playerName=Ann&"));
        // This part of the secret has no character that needs encoding, so it would stand
        // unchanged in each of the spellings.
        EXPECT_THAT(log, Not(HasSubstr("s3cr3t")));
    }
}

// Status 307 asks the client to repeat the same method and body at the new address, so following
// it would hand the form, secret included, to the other host.
TEST_F(Classic, AScoreReportFollowsNoRedirectToAnotherHost) {
    // Comes before the service, whose answer needs its address.
    const LoopbackServer elsewhere([](const LoopbackServer::Request&) { return LoopbackServer::Reply{"Score added"}; });
    const LoopbackServer service([&](const LoopbackServer::Request& request) {
        if (request.method != "POST") return LoopbackServer::Reply{};
        return LoopbackServer::Reply{.status = 307, .location = elsewhere.url(request.path)};
    });
    openMenus(
        {.settings = {.scoreService = service.url(), .scoreSecret = "s3cr3t"}, .prefs = {{"totalGamesWonVsCPU", 2}}});
    // The first host did get the report, so the other's empty list means that the redirect was not
    // followed.
    ASSERT_THAT(service.received(), Contains(Field(&LoopbackServer::Request::method, "POST")));
    EXPECT_THAT(elsewhere.received(), IsEmpty());
    EXPECT_THAT(logFile(), HasSubstr("The score was not sent: HTTP status 307"));
}

TEST_F(Classic, AScoreServicesAnswerIsOneRecordOnOneLineOfTheLog) {
    // Holds a line break followed by what looks like a record of its own, an escape character and
    // a zero byte. The suffix keeps the text whole; without it the string would end at the zero.
    const std::string answer = "Score added\n2030-01-01 00:00:00.000 info: forged\x1b[2K\0!"s;
    const LoopbackServer service([&](const LoopbackServer::Request& request) {
        return LoopbackServer::Reply{request.method == "POST" ? answer : ""};
    });
    openMenus({.settings = {.scoreService = service.url()}, .prefs = {{"totalGamesWonVsCPU", 2}}});
    ASSERT_FALSE(service.received().empty());
    const std::string log = logFile();
    // The control characters are spelled out, as in \n and \x1b, so the whole answer stays in one
    // record and no line starts with the date it carries.
    EXPECT_THAT(split(log, '\n'),
                AllOf(Contains(EndsWith(R"( info: The score service answers: Score added\n2030-01-01 00:00:00.000 )"
                                        R"(info: forged\x1b[2K\x00!)")),
                      Not(Contains(StartsWith("2030-")))));
    // Searches for either of the two characters. The suffix is needed again, or the zero byte
    // would not be among them.
    EXPECT_EQ(log.find_first_of("\x1b\0"s), std::string::npos);
}

TEST_F(Classic, AScoreServiceThatFailsChangesNothingInTheGame) {
    using Reply = LoopbackServer::Reply;
    // The status tells only whether the exchange worked. A web page with a good status counts as
    // sent although it holds no scores, and a list that breaks off counts as unreachable.
    const struct {
        const char* what;
        /// Without one, nothing listens.
        std::optional<Reply> reply;
        /// What the high scores then say of the service.
        const char* status;
    } cases[] = {
        {"errors", Reply{"Service Unavailable", 503}, "unreachable"},
        {"a web page", Reply{"<html><body>It works!</body></html>"}, "sent"},
        {"answers cut short", Reply{.body = "Player 0,0,9\nPlayer 1,1,8\n", .fault = LoopbackServer::Fault::CutShort},
         "unreachable"},
        {"nobody there", std::nullopt, "unreachable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<LoopbackServer> service;
        // Built only when the case has a reply, and torn down at the end of the pass.
        if (c.reply) service.emplace([&](const auto&) { return *c.reply; });
        openMenus({.settings = {.scoreService = service ? service->url() : "http://127.0.0.1:1"},
                   .prefs = {{"totalGamesWonVsHuman", 5}}});
        winANineBallGame();
        tap({"BG/LeaveBtn", "BG/Dock/HighScoresBtn"});
        // The five stored wins and the one just played. The player's own count does not depend on
        // the service.
        EXPECT_EQ(textOf("BG/Wins"), "6");
        EXPECT_TRUE(shows(fmt::format("BG/Status/{}", c.status)));
        tap({"BackBtn", "BackBtn"});
        expectOnlyHome();
        if (service) {
            EXPECT_EQ(service->received().size(), 5) << "a report and a list at the start and after the game, a list";
        }
    }
}

TEST_F(Classic, EachSettingIsStoredAsItChanges) {
    openMenus();
    tap({"BG/Dock/SettingsBtn"});
    EXPECT_TRUE(sceneObject("cameraRenderTextureUI").active());
    // Each value is what one tap makes of the default, so a switch that is on at first is stored
    // as 0.
    const struct {
        std::string control;
        const char* key;
        int value;
    } cases[] = {{"Group1/Player0/Control", "controlMode0", 0},
                 {"Group1/Player1/Hand", "handMode1", 1},
                 {"Group1/Guide", "guideType", 3},
                 {"Group1/Table", "selectedTable", 1},
                 {"Group1/Pattern", "selectedPattern", 1},
                 {"Group2/Sound", "soundEnabled", 0},
                 {"Group2/Room", "roomEnabled", 0},
                 {"Group2/Diamonds", "diamondsEnabled", 1},
                 {"Group3/RedGuide", "redGuideEnabled", 0},
                 {"Group3/PinchZoom", "pinchZoomEnabled", 0},
                 {"Group3/KeepView", "dontGoToTopBallInHand", 0},
                 {"Group3/TapToAim", "tapToAimEnabled", 0},
                 {"Group3/AutoAim", "autoAimEnabled", 0}};
    // The first page has no arrow back, and the last one, after the loop, none forward.
    EXPECT_FALSE(shows("BG/ArrowLeft"));
    for (const auto& c : cases) {
        // The pages come in the order of the cases, one arrow's tap apart.
        if (!shows("BG/Pages/" + c.control)) tap({"BG/ArrowRight"});
        tap({"BG/Pages/" + c.control});
        EXPECT_EQ(stored(c.key), c.value) << c.key;
    }
    EXPECT_FALSE(shows("BG/ArrowRight"));
    tap({"BG/ArrowLeft"});
    tap({"BG/Pages/Group2/Music"});
    // A tap lands in the middle of the slider, hence half the volume, give or take a little for
    // its width.
    EXPECT_NEAR(Prefs::get().getFloat("musicVolVal"), 0.5, 0.02);
}

TEST_F(Classic, TheSettingsShowTheTableItsClothAndEachHandAsChosen) {
    openMenus();
    tap({"BG/Dock/SettingsBtn"});
    // Reads the picture that the tile draws at this moment, to be compared with the one of a given
    // name from the package.
    const auto picture = [](const std::string& tile, const char* child) {
        return ui::Stage::get().root().at<ui::Image>(pathOf("BG/Pages/Group1/" + tile + "/" + child)).picture();
    };
    const auto drawn = [](const char* name) { return ui::Packages::get().picture("Canvas", name); };
    // The taps add up: the cloth chosen in the second case still holds when the pattern changes in
    // the third. The first case taps nothing and shows the defaults.
    const struct {
        const char* tap;
        std::vector<std::tuple<std::string, const char*, const char*>> shown;
    } cases[] = {
        {nullptr,
         {{"Table", "icon", "cloth0"},
          {"Table", "weave", "rails"},
          {"Pattern", "icon", "loupe-cloth0"},
          {"Pattern", "weave", "loupe0"},
          {"Player1/Hand", "icon", "hand0"}}},
        {"Table", {{"Table", "icon", "cloth1"}, {"Pattern", "icon", "loupe-cloth1"}, {"Pattern", "weave", "loupe0"}}},
        {"Pattern", {{"Table", "weave", "rails"}, {"Pattern", "weave", "loupe1"}}},
        {"Player1/Hand", {{"Player1/Hand", "icon", "hand1"}, {"Player0/Hand", "icon", "hand0"}}},
    };
    for (const auto& c : cases) {
        if (c.tap) tap({std::string("BG/Pages/Group1/") + c.tap});
        for (const auto& [tile, child, name] : c.shown) {
            // Without this a misspelt name would give no picture, and would match a tile that has
            // none either.
            ASSERT_TRUE(drawn(name)) << name;
            EXPECT_EQ(picture(tile, child), drawn(name)) << (c.tap ? c.tap : "at first") << ": " << tile << " " << name;
        }
    }
}

TEST_F(Classic, TheSetPowerAndFlickControlsStrike) {
    openMenus({.prefs = {{"controlMode0", int(CONTROLS::SET_POWER)}}});
    start({"BG/Practice"});
    tap({"OkBtn/Btn"});
    EXPECT_FALSE(widget("GameUI/powerSlider"));
    // The lower point is halfway down the meter, so a pull to it sets a power of 0.5.
    const Vec2 top{55, 250}, half{55, 400};
    drag(top, half);
    // With this control the release only keeps the power; the button strikes.
    EXPECT_EQ(table().rack.strikeCount, 0);
    tap({"PowerMeter/StrikeBtn"});
    EXPECT_EQ(table().rack.strikeCount, 1);
    EXPECT_NEAR(table().stroke.strikePowerVal(), 0.5, 0.02);

    // The settings and a restart, with the balls still rolling.
    tap({"PauseBtn", "BG/SettingsBtn", "BG/Pages/Group1/Player0/Control", "BackBtn", "BG/RestartBtn",
         "BG/Buttons/Btn2"});
    // The restart came while the balls were rolling, so the new rack has to be ready before the
    // cue ball can be placed.
    awaitTurn();
    tap({"OkBtn/Btn"});
    drag(top, half);
    EXPECT_EQ(table().rack.strikeCount, 0) << "a pull that is not flicked back is dropped";
    // The finger stays down at half way and returns to the top before it lifts. That return is the
    // flick which strikes, unlike the pull above that was released where it ended.
    drag(top, half, 10, false);
    player->touch(TouchPhase::Moved, top);
    player->touch(TouchPhase::Ended, top);
    EXPECT_EQ(table().rack.strikeCount, 1);
    EXPECT_FALSE(widget("GameUI/dirBar"));
}

TEST_F(Classic, AFlickSliderLetGoSpringsBackEvenWhenItCanNoLongerStrike) {
    openMenus({.prefs = {{"controlMode0", int(CONTROLS::POWER_FLICK)}}});
    start({"BG/Practice"});
    tap({"OkBtn/Btn"});
    const Vec2 top{55, 250}, half{55, 400};
    drag(top, half, 10, false);
    const auto& slider = ui::Stage::get().root().at<ui::Slider>(pathOf("PowerMeter/Slider"));
    // The slider has to be pulled out first, or its value of 0 at the end would show nothing.
    ASSERT_GT(slider.value(), 0);
    // Takes the meter away while the finger still holds the slider.
    table().stroke.showPowerMeter(false);
    player->touch(TouchPhase::Ended, half);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(table().rack.strikeCount, 0);
}

TEST_F(Classic, TheConsoleOpensOnTheTenthTap) {
    openMenus();
    tap({"BG/Dock/AboutBtn"});
    tap(std::vector<std::string>(10, "BG/ConsoleBtn"));
    EXPECT_EQ(textOf("BG/Output"), "Debug text output");
    // Commands ignore case but must match as a whole: "FPS" works and "fps!" is unknown. A leading
    // minus turns a command off again.
    const std::pair<const char*, const char*> cases[] = {{"FPS", "FPS Enabled"},
                                                         {"fps!", "Unknown Command!"},
                                                         {"removeads", "Ads Removed"},
                                                         {"aiguide", "AI Guide Enabled"},
                                                         {"-aiguide", "AI Guide Disabled"}};
    for (const auto& [command, reply] : cases) {
        type("BG/Input/title", command);
        tap({"BG/EnterBtn"});
        EXPECT_EQ(textOf("BG/Output"), reply);
    }
    // The figure is padded on the left to a fixed width, hence the two spaces.
    EXPECT_EQ(widget(kCanvas + "fps").value().text, "  60.00");
    EXPECT_EQ(stored("adsRemoved"), 1);
    tap({"BackBtn", "BG/Buttons/CloseGameBtn", "BG/Buttons/Btn2"});
    EXPECT_TRUE(Device::get().quitRequested);
}

TEST_F(Classic, ClosingTheGameRunsNoFrameAfterIt) {
    openMenus();
    tap({"BG/Dock/AboutBtn", "BG/Buttons/CloseGameBtn"});
    // Sent without tapPath, since the answer has to be compared in full: it also says that the
    // game has closed.
    EXPECT_EQ(ask("tap " + pathOf("BG/Buttons/Btn2")), R"({"ok":true,"closed":true})");
    // The box would go on closing, and the screens after it would lack the pictures that closing disposed.
    player->wait(1.2);
    // The box is still the current screen after the time a switch takes, so no frame has run since
    // the close.
    EXPECT_EQ(screen(), "MessageBox");
}

TEST_F(Classic, TheDevelopersListingShowsWhoListensToEachButton) {
    openMenus();
    std::string logged;
    Log::get().onLine.add([&](LogLevel, std::string_view line) { logged += line; });
    match::findMethodReferenceInScene(ui::Stage::get().root(), "StatsBtn");
    // Removed before the test ends, since the listener writes to a local string.
    Log::get().onLine.clear();
    EXPECT_EQ(logged,
              "+ Button: Canvas/AllParent/MainMenu/BG/Dock/StatsBtn (1 onClick delegates): \n"
              "----- onClick 0: match::MainMenuScreen.?()\n\n");
}

TEST_F(Classic, OnlyWebAndStoreLinksHaveButtonsAndTheGameIsRatedOnce) {
    std::vector<std::string> opened;
    const auto visit = [&] {
        // The counter is set to the same value at each visit, so only the rating given in the
        // first one can keep the question away in the second.
        openMenus({.prefs = {{"startupCounter", 2}}});
        ServiceAddresses::get().links = {.site = "https://example.com/a;b",
                                         .socialPage = "file:///etc/passwd",
                                         .freeEdition = "market://details?id=1"};
        // Collects the addresses in place of opening them on the device.
        Links::get().launcher = [&](const std::string& address) { opened.push_back(address); };
        start({"BG/Matrix"});
        // Ball 1 lies off the line, so the stroke along x sends the cue ball itself into the side
        // pocket, which ends the game.
        arrange({{0, {9, 0}}, {1, {0, 10}}});
        strike(90, 0.15);
        player->wait(1);
        tap({"BG/LeaveBtn"});
    };
    visit();
    tapPath(kCanvas + "RateGameMsg/BG/Box/RateBtn");
    // No score service is set here, so there is nothing for this button to show.
    EXPECT_FALSE(shows("BG/Dock/HighScoresBtn"));
    tap({"BG/Dock/AboutBtn", "BG/Buttons/SiteBtn"});
    // The social page has a file address, which is no web or store link, and the videos have none
    // at all.
    EXPECT_FALSE(shows("BG/Buttons/SocialBtn"));
    EXPECT_FALSE(shows("BG/Buttons/VideosBtn"));
    for (const char* unsafe : {"--help", "javascript:x", "https://", "https://a b"}) EXPECT_FALSE(Links::open(unsafe));
    // The rating opened the store link first and the about page the site second. Nothing was added
    // by the refused addresses.
    EXPECT_THAT(opened, ElementsAre("market://details?id=1", "https://example.com/a;b"));

    visit();
    EXPECT_FALSE(widget(kCanvas + "RateGameMsg/BG/Box/RateBtn"));
}

TEST_F(Classic, TheAimingAidNamesWhatTheTargetBallWouldRunInto) {
    begin(GAME_MODE::PRACTICE);
    // The three balls stand in one line along z, so ball 1, hit full by the cue ball, would run
    // straight into ball 7.
    arrange({{0, {0, -13}}, {1, {0, 0}}, {7, {0, 12}}});
    std::vector<std::string> lines;
    Log::get().onLine.add([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    const Element aid = Element::parse(R"(<test2 whiteBall="cueBall" targetBall="ballsParent/pool/1"/>)", "aid");
    Scene::get().root().addChild("aid").attach(ComponentTypes::get().make(aid, builtInResources()));
    // The component does its work during a frame, so the listener stays on until this one has run.
    player->frame();
    Log::get().onLine.clear();
    EXPECT_THAT(lines, Contains("7"));
}

}  // namespace
