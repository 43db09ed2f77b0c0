/*
 * Checks how touches travel from the stage to widgets, and how buttons, sliders, progress bars and
 * text fields answer them. Handlers made by the fixture append a word to a shared journal, and
 * reading the journal empties it, so an expectation covers just what happened since the previous
 * look. The order of the words is the order of the calls. Many steps depend on the click guard,
 * which runs on game time, so the frames between two taps are part of a test's meaning.
 */
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/click_guard.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class Touches : public UiTest {
protected:
    // Lets one guard interval pass first, so that a test's first tap is not held back.
    Touches() { run(ClickGuard::kInterval); }

    Callback<TouchEvent&> note(const std::string& word) {
        return [this, word] { heard_ += word + " "; };
    }
    /// What has been noted since the last look.
    std::string heard() { return std::exchange(heard_, ""); }

private:
    std::string heard_;
};

TEST_F(Touches, BubbleToTheStageUnlessStoppedAndFollowTheirCaptor) {
    Group& view = show(R"(<shape name="a" size="100"/><shape name="b" x="200" size="100"/>
        <shape fill="true" touchable="false"/>)");
    // The captor hears moves and the end wherever the finger goes, and hears the end before the
    // stage does.
    view.at("a").onTouchBegin.add([](TouchEvent& event) { event.captureTouch(); });
    view.at("a").onTouchMove.add(note("a-move"));
    view.at("a").onTouchEnd.add(note("a-end"));
    view.at("a").onClick.add(note("a-click"));
    view.at("b").onTouchBegin.add([](TouchEvent& event) { event.stopPropagation(); });
    view.onTouchBegin.add(note("view-begin"));
    stage().onTouchBegin.add(note("begin"));
    stage().onTouchEnd.add(note("end"));

    tap({50, 50});
    EXPECT_EQ(heard(), "view-begin begin a-end end a-click ");
    EXPECT_TRUE(stage().isTouchOnUi());
    // The finger lifts outside the widget it pressed, so there is an end but no click.
    drag({50, 50}, {900, 900}, 1);
    lift();
    EXPECT_EQ(heard(), "view-begin begin a-move a-end end ");
    // Stopping the begin on its way up hides it from the view and the stage, yet does not stop the
    // later end.
    tap({250, 50});
    EXPECT_EQ(heard(), "end ");
    // The full-size shape is not touchable and the group itself is no target, so the touch reaches
    // the stage alone and does not count as on the UI.
    tap({900, 900});
    EXPECT_EQ(heard(), "begin end ");
    EXPECT_FALSE(stage().isTouchOnUi());

    touch(TouchPhase::Began, {50, 50});
    // A cancelled touch ends like a lifted one, but never clicks.
    touch(TouchPhase::Canceled, {50, 50});
    EXPECT_EQ(heard(), "view-begin begin a-end end ");
}

TEST_F(Touches, SurviveHandlersThatCloseTheScreenOrFail) {
    for (const auto moment : {&Widget::onTouchBegin, &Widget::onTouchEnd, &Widget::onClick}) {
        Group& view = show(R"(<button name="close" size="100"/>)");
        (view.at("close").*moment).add([&] {
            // Disposing twice and then using the view must both work inside the handler, so the
            // widgets have to outlive the call that disposes them.
            view.dispose();
            view.dispose();
            view.at("close").setSize({1, 1});
            throw std::runtime_error("expected by the test");
        });
        view.onClick.add(note("closed view"));
        // Uses set, not add: the stage outlives each round, and added handlers would pile up and
        // write "end" more than once.
        stage().onTouchEnd.set(note("end"));
        tap({50, 50});
        EXPECT_EQ(heard(), "end ");
        EXPECT_EQ(stage().root().childCount(), 0);
    }
    EXPECT_EQ(Log::get().exceptionCount(), 3);
}

TEST_F(Touches, ALentWidgetRisesAboveAMaskAndGoesBack) {
    Group& view = show(R"(<group name="home" fill="true"><shape name="tool" right="0" size="100"/></group>
        <group name="overlay" fill="true" opaque="true"/>)");
    Widget& tool = view.at("home/tool");
    EXPECT_EQ(stage().hitTest({1900, 50}), &view.at("overlay"));
    // The tool changes parent but must stay at the same place on the screen, since the same pixel
    // is tested before and after.
    view.at<Group>("overlay").adopt(tool);
    EXPECT_EQ(stage().hitTest({1900, 50}), &tool);
    view.at<Group>("home").adopt(tool);
    view.at("overlay").dispose();
    frame();
    EXPECT_EQ(stage().hitTest({1900, 50})->path(), "view/home/tool");
}

TEST_F(Touches, AButtonShowsItsPressSoundsAndClicks) {
    bool muted = false;
    TouchEvent none;
    ButtonSounds::get().defaultSound = [&] { note("tick")(none); };
    ButtonSounds::get().muted = [&] { return muted; };
    resize({1280, 720});
    Group& view = show(R"(<shape name="behind" fill="true"/>
        <button name="ok" cx="0" cy="0" size="300 100"><shape name="pressed" show="button:down"/></button>)");
    Button& ok = view.at<Button>("ok");
    // A button listens for taps only once something is added to its onClick.
    EXPECT_FALSE(ok.listensForTaps());
    ok.onClick.add(note("ok"));
    view.at("behind").onClick.add(note("behind"));
    EXPECT_TRUE(ok.listensForTaps());

    // A press that leaves the button keeps it looking pressed until the lift, which then brings
    // neither sound nor click, and nothing for the shape behind.
    drag({640, 360}, {10, 10});
    EXPECT_TRUE(ok.at("pressed").showing());
    lift();
    EXPECT_FALSE(ok.at("pressed").showing());
    EXPECT_EQ(heard(), "");

    tap({640, 360});
    EXPECT_EQ(heard(), "tick ok ");
    tap(ok);
    EXPECT_EQ(heard(), "tick ") << "a tap that is held back still sounds";

    muted = true;
    run(1);
    ok.setEnabled(false);
    // A disabled button still covers what is behind it, so the tap reaches neither.
    tap(ok);
    EXPECT_EQ(heard(), "");
    ok.setEnabled(true);
    tap(ok);
    EXPECT_EQ(heard(), "ok ");
}

TEST_F(Touches, TheGuardLetsOneButtonClickThroughEachHalfSecondOfGameTime) {
    Group& view = show(R"(<button name="a" size="100"/>
        <button name="outer" x="200" size="100"><button name="inner" size="100"/></button>)");
    view.at("a").onClick.add(note("a"));
    view.at("outer").onClick.add(note("outer"));
    view.at("outer/inner").onClick.add(note("inner"));
    view.onClick.add(note("view"));

    tap(view.at("a"));
    // The two frames taken off make room for the tap's own two touches, so its click comes 0.3 s
    // after the first one. The guard holds back the button, but not the plain group around it.
    run(0.3 - 2 * kFrame);
    tap(view.at("outer"));
    EXPECT_EQ(heard(), "a view view ");
    // This brings the total to 0.5 s. Had the held-back tap restarted the interval, only 0.2 s
    // would have passed and this one would fail too.
    run(0.2 - 2 * kFrame);
    // The centre of the outer button is the inner one, whose click uses up the interval, so the
    // outer button stays silent.
    tap(view.at("outer"));
    EXPECT_EQ(heard(), "inner view ") << "the tap that was held back does not count";

    // With game time stopped, a second of frames does not bring the guard any nearer to letting a
    // click through.
    Clock::get().timeScale = 0;
    run(1);
    tap(view.at("a"));
    EXPECT_EQ(heard(), "view ");
    ClickGuard::get().curTime = 0;
    tap(view.at("a"));
    EXPECT_EQ(heard(), "a view ");

    // Game time still stands still here, so the two quick clicks pass because of the package's
    // option alone.
    addPackage("Sheets", R"(<options guarded="false"/><instance of="Test/view" name="sheet"/>)");
    Widget& unguarded = stage().root().add(Packages::get().create("Sheets", "sheet")).at("a");
    unguarded.onClick.add(note("free"));
    tap(unguarded);
    tap(unguarded);
    EXPECT_EQ(heard(), "free free ");
}

TEST_F(Touches, CheckButtonsFlipAndRadioButtonsFollowTheirController) {
    Group& view = show(R"(<controller name="tab" pages="2"/>
        <button name="music" mode="check" size="100"/>
        <button name="gold" mode="radio" sets="tab:0" x="200" size="100"/>
        <button name="gems" mode="radio" sets="tab:1" x="400" size="100"/>)");
    Button& music = view.at<Button>("music");
    std::vector<bool> seen;
    music.onClick.add([&] {
        // Clears the guard from within the click, so the next tap of the loop counts. The state
        // has already flipped when the handler runs.
        ClickGuard::get().curTime = 0;
        seen.push_back(music.selected());
    });
    for (int i = 0; i < 3; ++i) tap(music);
    EXPECT_EQ(seen, (std::vector{true, false, true}));

    EXPECT_TRUE(view.at<Button>("gold").selected());
    tap(view.at("gems"));
    // Tapping a selected radio button must not switch it off.
    tap(view.at("gems"));
    EXPECT_EQ(view.controller("tab").page(), 1);
    EXPECT_FALSE(view.at<Button>("gold").selected());
    view.controller("tab").setPage(0);
    EXPECT_FALSE(view.at<Button>("gems").selected());
}

TEST_F(Touches, ASliderWithATouchAreaRisesSmoothlyFromItsRestEnd) {
    Slider& slider = show(R"(<slider name="power" x="50" y="200" size="100 500" value="0">
        <shape name="bar_v" fill="true"/><shape name="handle" size="100 40"/>
        <shape name="grip" y="490" size="100 20" touchable="false"/>
        <shape name="button" y="-50" size="100 600"/></slider>)")
                         .at<Slider>("power");
    std::vector<int> values;
    slider.onChanged.add([&] { values.push_back(int(std::lround(slider.value()))); });
    slider.onTouchBegin.add(note("armed"));

    // The bar starts at y 200 and is 500 long, so a step of 100 adds 20. The sixth step goes past
    // the end and is held at 100, which is no change and reports nothing. The sideways movement
    // has no effect.
    drag({100, 200}, {900, 800}, 6);
    EXPECT_EQ(values, (std::vector{20, 40, 60, 80, 100}));
    EXPECT_EQ(heard(), "armed ");
    // Both parts are centred on the bar's end: 480 + 20 and 490 + 10 are 500.
    EXPECT_EQ(slider.at("handle").position.y, 480);
    EXPECT_EQ(slider.at("grip").position.y, 490);
    lift();

    values.clear();
    slider.setValue(0);
    // The press itself sets the value: (450 - 200) / 500 is 50 percent, and 5 units more make 51.
    // The setValue before it reports nothing.
    drag({100, 450}, {100, 455}, 1);
    EXPECT_EQ(values, (std::vector{50, 51}));
}

TEST_F(Touches, APlainSliderIsDraggedByItsGripOrPressedOnItsBar) {
    Slider& slider = show(R"(<slider name="volume" size="400 40" max="10" value="5" whole="true" format="fraction">
        <shape name="bar" fill="true" color="#FFF"/><shape name="grip" size="60 40"/><text name="title"/></slider>)")
                         .at<Slider>("volume");
    slider.onTouchBegin.add(note("slider"));
    // The grip's centre is at 200 and the press lands 25 to its right. That offset is kept: 285 /
    // 400 * 10 rounds to 7, where the bare finger position of 310 would give 8.
    drag({225, 20}, {310, 300});
    lift();
    EXPECT_EQ(slider.text(), "7/10");
    EXPECT_EQ(heard(), "");
    // A press on the bar takes the finger's own position: 85 / 400 * 10 rounds to 2, so the bar is
    // drawn 80 wide.
    tap({85, 20});
    EXPECT_EQ(slider.value(), 2);
    EXPECT_FLOAT_EQ(drawn().at(0).area.size.x, 80);
}

TEST_F(Touches, AProgressBarTweensUntilAValueIsSet) {
    ProgressBar& bar = show(R"(<progress name="p"/>)").at<ProgressBar>("p");
    bar.tweenTo(80, 1);
    run(0.5);
    EXPECT_NEAR(bar.value(), 40, 1e-6);
    // Setting a value ends the tween; otherwise it would go on to 80.
    bar.setValue(10);
    run(1);
    EXPECT_EQ(bar.value(), 10);
}

TEST_F(Touches, ATextFieldTakesTypingWhileItHasTheFocus) {
    TextInput& field = show(R"(<input name="txt" x="100" size="300 60" prompt="名字"/>)").at<TextInput>("txt");
    int changes = 0;
    field.onChanged.add([&] { ++changes; });
    const auto type = [&](std::initializer_list<Keystroke> keystrokes) {
        for (const Keystroke& keystroke : keystrokes) Input::get().report(keystroke);
        frame();
    };

    type({"lost"});
    tap(field);
    EXPECT_TRUE(Input::get().wantsText);
    // Backspace in an empty field and Delete at the end change nothing, and the line break is
    // dropped. The four changes are the pasted text, the removal of 球, the "a" and the removal of
    // 王.
    type({Key::Backspace, "台球王\n", Key::Left, Key::Backspace, "a", Key::Delete, Key::Delete});
    EXPECT_EQ(field.text(), "台a");
    EXPECT_EQ(changes, 4);
    tap({102, 30});
    type({"我"});
    EXPECT_EQ(field.text(), "我台a");

    // The text is far wider than the field, so it has to shift until the caret, the last quad
    // drawn, stands at the right edge, 100 + 300.
    type({std::string(100, 'W')});
    const DrawList::Quad caret = drawn().back();
    ASSERT_EQ(caret.texture, nullptr);
    EXPECT_NEAR(caret.transform.bounds(caret.area).end().x, 400, 0.01);

    tap({900, 900});
    type({"lost"});
    EXPECT_EQ(changes, 6);
    EXPECT_FALSE(Input::get().wantsText);
}

}  // namespace
