/*
 * Sends text commands to a running game and compares the JSON answers with what the widgets, the
 * clock and the network then did. The tests share a fixture that launches the game at a fixed
 * time, and some first open a small screen built from inline markup. That screen records the
 * clicks that reach it, so an answer of success is also checked against its effect.
 */
#include "engine/core/clock.h"
#include "engine/io/http.h"
#include "engine/ui/list.h"
#include "engine/ui/stage.h"
#include "framework/screen/layer_manager.h"
#include "journeys/journey.h"
#include "support/loopback_server.h"
#include "support/test_package.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* kDone = R"({"ok":true})";

class Form : public BaseSprite {
public:
    Form() {
        // The cover spans x 600 to 900 and y 0 to 300. It hides "buried" whole, but "peeping" runs
        // to x 910, so a strip 10 wide stays free though its centre (755) is covered.
        downloadPackage("Fixture", R"(
            <button name="cell" size="200 100"/>
            <group name="Form">
                <button name="plain" x="30" y="60" size="300 150"><text name="title" text="买"/></button>
                <button name="peeping" x="600" y="0" size="310 100"/>
                <button name="buried" x="600" y="200" size="300 100"/>
                <shape name="cover" x="600" y="0" size="300 300"/>
                <button name="hidden" x="1000" size="100 100" visible="false"/>
                <input name="field" y="400" size="400 80"/>
                <list name="list" y="600" size="200 300" cell="cell"/>
            </group>)");
        createUIAsync("Fixture", "Form", {});
        for (const std::string name : {"plain", "peeping", "buried", "hidden"}) {
            mainView->at(name).onClick.add([=, this] { clicked.push_back(name); });
        }
        auto& list = mainView->at<ui::List>("list");
        list.onItemClick.add([this](int item) { clicked.push_back(std::to_string(item)); });
        list.setVirtual();
        list.setCount(50);
        // Rows are 100 high in a list of 300, so with row 20 on top, 21 and 22 are in view while 0
        // and 24 are not.
        list.scrollTo(20, false, true);
    }

    // Button names and list item numbers, in the order the clicks arrived.
    std::vector<std::string> clicked;
};

class Driving : public Journey {
protected:
    Driving() { launch({.now = 1'000'000}); }
};

TEST_F(Driving, TapsWhatAFingerCouldReachAndNothingElse) {
    const Form& form = openScreen<Form>();
    const std::pair<std::string, const char*> cases[] = {
        {"Form/plain", kDone},      {"Form/plain/title", kDone}, {"Form/peeping", kDone},
        {"Form/list/21", kDone},    {"Form/buried", "covered"},  {"Form/hidden", "hidden"},
        {"Form/list/0", "missing"}, {"Form/plain/x", "missing"}, {"ShopUI/plain", "missing"},
    };
    for (const auto& [path, answer] : cases) {
        player->wait(0.5);
        EXPECT_THAT(ask("tap " + path), HasSubstr(answer)) << path;
    }
    // "plain" is there twice because the tap on its title also clicks the button; refused taps
    // leave no entry.
    EXPECT_THAT(form.clicked, ElementsAre("plain", "plain", "peeping", "21"));
}

TEST_F(Driving, ListsVisibleWidgetsInPixels) {
    openScreen<Form>();
    ui::Stage::get().root().addNew("Desktop").addNew("card").setSize({30, 30});
    // Markup units become pixels at two thirds: x 30, y 60, size 300 by 150 gives 20, 40, 200,
    // 100.
    EXPECT_THAT(ask("widgets"),
                HasSubstr(R"({"path":"Form/plain","text":"买","rect":[20,40,200,100],"tappable":true})"));
    EXPECT_TRUE(widget("Form/list/22").value().tappable);
    // A covered widget is listed as not tappable, whereas a hidden one is left out of the list.
    EXPECT_FALSE(widget("Form/buried").value().tappable);
    EXPECT_FALSE(widget("Form/cover").value().tappable);
    EXPECT_TRUE(widget("Desktop/card"));
    EXPECT_FALSE(widget("Form/hidden"));
    EXPECT_FALSE(widget("Form/list/24"));
}

TEST_F(Driving, TypesIntoTheFieldThatWasTouched) {
    openScreen<Form>();
    // The field starts at y 400, about pixel 267, and ends at 320, so y 290 falls inside. Its text
    // keeps the inner space but not the final \r.
    for (const char* command : {"touch down 50 290", "touch up 51 290", "type 小 王\r"}) EXPECT_EQ(ask(command), kDone);
    EXPECT_EQ(widget("Form/field").value().text, "小 王");
}

TEST_F(Driving, RefusesABadCommandWithoutLettingTimePass) {
    const double before = Clock::get().realTime();
    // Some of these are well formed but have nothing to act on: "touch up" without a touch down,
    // and "type" with no field touched.
    for (const char* command : {"dance", "wait", "wait soon", "wait -1", "wait 1 2", "days 1.5", "touch sideways 1 1",
                                "touch up 1 1", "network maybe", "type nobody listens", "tap \xFF"}) {
        EXPECT_THAT(ask(command), testing::StartsWith(R"({"ok":false,"error":")")) << command;
    }
    EXPECT_EQ(Clock::get().realTime(), before);
}

TEST_F(Driving, TimeIsVirtualAndStandsStillForTheNetwork) {
    const auto before = Clock::get().unixTime();
    ask("wait 90");
    ask("days 2");
    EXPECT_EQ(Clock::get().unixTime(), before + 90 + 2 * std::int64_t{86'400});

    const LoopbackServer server([](const auto&) { return LoopbackServer::Reply{"hello"}; });
    for (const bool reachable : {false, true}) {
        ask(reachable ? "network on" : "network off");
        const HttpRequest request({server.url("/")});
        // One frame must finish the request either way; with the network off it ends as failed
        // instead of staying pending.
        player->frame();
        EXPECT_TRUE(request.done());
        EXPECT_EQ(request.ok(), reachable);
    }
}

}  // namespace
