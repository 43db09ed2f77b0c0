/*
 * Checks number formatting, random draws, the native ad's rectangle and time and numeral texts by
 * calling the static helpers directly. Fixed results are compared as exact texts, drawn ones by
 * tolerance or by the set of characters seen. The fixture is a TestEngine as well as a test, and
 * the ad test sets the device's screen size and the ad opener on shared objects before it calls
 * the helpers.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/core/device.h"
#include "framework/tools/common_tools.h"
#include "framework/tools/math_util.h"
#include "support/test_engine.h"

namespace {
using KV::MathUtil;
using testing::ElementsAre;

struct Tools : testing::Test, TestEngine {};

TEST_F(Tools, LargeAmountsAreShownInTenThousandsAndNeverRoundedUp) {
    // Digits past the second decimal are cut, not rounded: 123099 is 12.3099 ten-thousands and
    // shows as 12.3万, its trailing zero dropped. 9999999 stays at 999.99万, and 2147483647 shows no
    // decimals at all.
    const std::pair<int, const char*> cases[] = {
        {-123456, "-123456"}, {99999, "99999"},      {100000, "10万"},     {123456, "12.34万"},      {123099, "12.3万"},
        {100500, "10.05万"},  {9999999, "999.99万"}, {10000000, "1000万"}, {2147483647, "214748万"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(MathUtil::GetFormatNum(amount), text);
}

TEST_F(Tools, AWeightedPickFollowsTheWeights) {
    std::map<int, int> drawn;
    // The weights add up to 4, so 4000 draws should give 0, 1000, 2000 and 1000. The tolerance of
    // 120 is nearly four standard deviations of the middle count (about 32), so chance rarely
    // fails the test.
    for (int i = 0; i < 4000; ++i) ++drawn[MathUtil::randomArrayByValue({10, 20, 30, 40}, {0, 1, 2, 1})];
    EXPECT_EQ(drawn[10], 0);
    EXPECT_NEAR(drawn[20], 1000, 120);
    EXPECT_NEAR(drawn[30], 2000, 120);
    EXPECT_NEAR(drawn[40], 1000, 120);
    EXPECT_EQ(MathUtil::randomArrayByValue({}, {}), 0);
}

TEST_F(Tools, AnExchangeNeverDrawsTheItemThatItPutsIn) {
    std::vector<std::string> list{"a"};
    for (const char* next : {"b", "c", "d", "e"}) {
        const std::string waiting = list.front();
        // With one entry in the list, drawing after the new one is put in could return the new
        // one; the waiting entry must come out instead.
        EXPECT_EQ(MathUtil::randomExchange(list, next), waiting);
        EXPECT_THAT(list, ElementsAre(next));
    }
}

TEST_F(Tools, TheNativeAdOpensWhereItWasFirstMeasured) {
    std::vector<std::string> opened;
    CommonTools::get().nativeAdOpener = [&](const std::string& placement, int width, int height, int x, int y) {
        opened.push_back(fmt::format("{} {}x{} at {},{}", placement, width, height, x, y));
    };
    engine::Device::get().screenSize = {1080, 1920};
    CommonTools::OpenNativeAd();
    // The second opening must repeat the first rectangle, in which 54 + 972 + 54 fills the first
    // screen's width of 1080.
    engine::Device::get().screenSize = {505, 1000};
    CommonTools::OpenNativeAd();
    EXPECT_THAT(opened, ElementsAre("load_msg 972x544 at 54,1049", "load_msg 972x544 at 54,1049"));
    EXPECT_EQ(CommonTools::GetNativeAdSize(), engine::Vec2(450, 252));
}

TEST_F(Tools, RandomTextsUseTheirWholeAlphabetAndWholeCharacters) {
    const std::string digits = CommonTools::RandomNumbers(300);
    EXPECT_EQ(std::set(digits.begin(), digits.end()).size(), 10u);
    // 球 takes three bytes in UTF-8, so a pick by bytes would give broken text; the length of 3
    // counts characters.
    EXPECT_EQ(CommonTools::GetRandomString(3, false, false, false, false, "球"), "球球球");
}

TEST_F(Tools, WritesTimesAndNumerals) {
    EXPECT_EQ(CommonTools::DoubleSecondToTime(125.7), "02:05");
    EXPECT_EQ(CommonTools::DoubleSecondToTime(6000), "100:00");
    EXPECT_EQ(CommonTools::NumberToChinese(7), "七");
    EXPECT_EQ(CommonTools::NumberToChinese(1234567), "一百二十三万四千五百六十七");
}

}  // namespace
