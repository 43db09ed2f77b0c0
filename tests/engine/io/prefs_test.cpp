#include "engine/io/prefs.h"

#include <gmock/gmock.h>

#include "engine/core/timers.h"
#include "support/failure.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using Values = std::map<std::string, Prefs::Value>;

class Store : public testing::Test, public TestEngine {};

TEST_F(Store, KeepsEveryKindOfValueAcrossRuns) {
    const Values values{{"gold", INT_MIN}, {"volume", 0.1f}, {"whole", 1.0f},
                        {"digits", "007"}, {"empty", ""},    {"name", std::string("球\0王", 7)}};
    Prefs::get().setInt("gone", 1);
    frame();
    Prefs::get().removeAll();
    for (const auto& [key, value] : values) Prefs::get().set(key, value);
    frame();
    restart();
    EXPECT_EQ(Prefs::get().all(), values);
    EXPECT_THAT(fatalMessageOf([] { Prefs::get().getInt("digits"); }), HasSubstr("\"digits\""));
}

TEST_F(Store, AFramesWritesLandTogetherOrNotAtAll) {
    const auto buy = [](int gold, int items) {
        GameTimers::get().once(0, [=] { Prefs::get().setInt("gold", gold); });
        UiTimers::get().once(0, [=] { Prefs::get().setInt("items", items); });
    };
    buy(90, 1);
    frame();
    UiTimers::get().once(0, [] { throw FatalError("stopped between the price and the goods"); });
    buy(80, 2);
    EXPECT_THROW(frame(), FatalError);
    restart();
    EXPECT_EQ(Prefs::get().all(), (Values{{"gold", 90}, {"items", 1}}));
}

TEST_F(Store, RefusesASecondGameAndCarriesOn) {
    restart();  // A store that exists and has only been read must be locked too.
    EXPECT_THAT(fatalMessageOf([&] { Prefs().open(dataFolder() / "prefs.sqlite"); }),
                AllOf(HasSubstr("prefs.sqlite"), HasSubstr("another running game")));
    Prefs::get().setInt("gold", 5);
    frame();
    restart();
    EXPECT_EQ(Prefs::get().getInt("gold"), 5);
}

TEST_F(Store, LeavesADamagedFileUntouched) {
    for (int i = 0; i < 500; ++i) Prefs::get().setString("key" + std::to_string(i), std::string(40, 'x'));
    frame();
    restart();
    const std::string sound = *readFile(dataFolder() / "prefs.sqlite");
    const size_t half = sound.size() / 2;

    const std::pair<const char*, std::string> cases[] = {
        {"no store at all", "gold=5, and enough text after it to look like the start of a file"},
        {"cut short", sound.substr(0, half)},
        {"half overwritten", sound.substr(0, half) + std::string(half, '\x55')},
    };
    const auto file = dataFolder() / "damaged.sqlite";
    for (const auto& [what, bytes] : cases) {
        writeFile(file, bytes);
        EXPECT_THAT(fatalMessageOf([&] { Prefs().open(file); }),
                    HasSubstr(file.string() + ": the saved game is damaged"))
            << what;
        EXPECT_TRUE(readFile(file) == bytes) << what;
    }
}

}  // namespace
}  // namespace engine
