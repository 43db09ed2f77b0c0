// An engine whose screen has one pixel to a unit, and a package written in the test.
#pragma once

#include <gtest/gtest.h>

#include <list>

#include "engine/core/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/image_file.h"
#include "engine/ui/package.h"
#include "engine/ui/stage.h"
#include "support/test_engine.h"

class UiTest : public testing::Test, public TestEngine {
protected:
    using Vec2 = engine::Vec2;
    using TouchPhase = engine::TouchPhase;

    UiTest() { resize({1920, 1080}); }

    static engine::ui::Stage& stage() { return engine::ui::Stage::get(); }

    void resize(engine::PixelSize size) {
        engine::Device::get().screenSize = size;
        frame();
    }

    /// Every package has the pictures "wide" (200 by 100) and "frame" (nine-slice, with borders of 20).
    void addPackage(const std::string& name, const std::string& components) {
        engine::Bundle description(writeBundle(name + "_des.bundle", {{"package.xml", "<p>" + components + "</p>"}}));
        // Their pixels are never drawn, but a picture is refused unless its header is a PNG's or a JPEG's.
        const std::string png = engine::encodePng(engine::Bitmap({1, 1}));
        resources_.emplace_back(writeBundle(name + "_res.bundle",
                                            {{"wide.png", png},
                                             {"wide.picture", R"(<p size="200 100"/>)"},
                                             {"frame.png", png},
                                             {"frame.picture", R"(<p size="60" stretchFrom="20" stretchTo="40"/>)"}}));
        engine::ui::Packages::get().add(name, description, resources_.back());
    }

    /// Puts a full-screen group with these children on the stage; `components` are there for it to refer to.
    engine::ui::Group& show(const std::string& children, const std::string& components = "") {
        addPackage("Test", R"(<group name="view" fill="true">)" + children + "</group>" + components);
        return stage().root().add(engine::ui::Packages::get().create("Test", "view"));
    }

    void tap(Vec2 pixel) {
        touch(TouchPhase::Began, pixel);
        touch(TouchPhase::Ended, pixel);
    }
    void tap(const engine::ui::Widget& widget) {
        tap(widget.localToRoot(widget.area().centre()) * stage().pixelsPerUnit());
    }

    /// Presses and moves, and leaves the finger down.
    void drag(Vec2 from, Vec2 to, int frames = 10) {
        touch(TouchPhase::Began, from);
        for (int i = 1; i <= frames; ++i) touch(TouchPhase::Moved, from + (to - from) * float(i) / float(frames));
    }
    void lift() { touch(TouchPhase::Ended, engine::Input::get().touch().position); }

    template <class Item = engine::DrawList::Quad>
    static std::vector<Item> drawn() {
        engine::DrawList list;
        stage().draw(list);
        std::vector<Item> found;
        for (const auto& item : list.items) {
            if (const auto* wanted = std::get_if<Item>(&item)) found.push_back(*wanted);
        }
        return found;
    }

private:
    std::list<engine::Bundle> resources_;
};
