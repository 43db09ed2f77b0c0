#include "engine/render/image_file.h"
#include "framework/player/user_data.h"
#include "journeys/journey.h"

using namespace engine;
using KV::Scripts::module::Game::UserData;
using playtest::openScreenNames;

TEST_F(Journey, TheGameOpensWithATipThatIsDrawnAndThenGoes) {
    launch({.size = {960, 540}});
    player->wait(1);
    EXPECT_THAT(openScreenNames(), testing::ElementsAre("TipsUI"));
    const Rect text = widget("TipsUI/ui/n0").value().rect;

    const TemporaryFolder folder;
    player->screenshot(folder.path() / "tip.png");
    const Bitmap picture = decodeImage(readFile(folder.path() / "tip.png").value()).value();
    ASSERT_EQ(picture.size, PixelSize(960, 540));
    int ink = 0;
    int paper = 0;
    for (int x = int(text.origin.x); x < text.end().x; ++x)
        ++(picture.at(x, int(text.centre().y))[1] < 128 ? ink : paper);
    EXPECT_GT(std::min(ink, paper), text.size.x / 5);

    player->wait(2);
    EXPECT_THAT(openScreenNames(), testing::IsEmpty());
}

TEST_F(Journey, ProgressSurvivesAKill) {
    launch({.prefs = {{"gold", 700}}});
    UserData::GetInstance().AddGold(50);
    player->frame();
    launch();
    EXPECT_EQ(UserData::GetInstance().gold, 750);
}
