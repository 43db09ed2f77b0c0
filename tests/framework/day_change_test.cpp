/*
 * Checks when the daily reset gives its gifts back, as the device clock, the server time, the time
 * zone and the stored record vary. A test sets the zone, then both clocks, then spends a gift and
 * runs the reset; a full gift count afterwards means the day was renewed. The zone has to come
 * before the clocks, because the server time is stored as local time. What the reset remembers is
 * in the preferences, which the tests also read directly.
 */
#include <cstdlib>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/strings.h"
#include "framework/service_addresses.h"
#include "framework/time/game_tool.h"
#include "player_fixture.h"
#include "support/failure.h"

namespace {
using namespace game;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
/// 1 July 2025, 12:00 universal time.
constexpr std::int64_t kSummerNoon = 1751371200;

struct DayChange : PlayerFixture {
    DayChange() {
        // TZ belongs to the whole process, so the destructor puts the machine's value back, or
        // unsets it if there was none.
        if (const char* zone = std::getenv("TZ")) machineZone = zone;
        moveTo("UTC0");
    }
    ~DayChange() override { machineZone ? setenv("TZ", machineZone->c_str(), true) : unsetenv("TZ"); }

    static void moveTo(const char* zone) { setenv("TZ", zone, true); }
    static void setClocks(std::int64_t device, std::int64_t server) {
        engine::Clock::get().setUnixTime(device);
        GameTool::get().ServerTime = GameTool::ConvertLongToDateTime(server);
    }

    /// Spends a gift, and tells whether the daily reset gives it back.
    static bool renews() {
        // Without spending one first, a full count would prove nothing.
        user().SetAdGiftCount();
        user().ResetStatusByDay();
        return user().adGiftCount == UserData::kGiftsADay;
    }
    static bool renewsAt(std::int64_t time) {
        setClocks(time, time);
        return renews();
    }

    std::optional<std::string> machineZone;
};

TEST_F(DayChange, EachDayRenewsOnceAndMovesTheSignInOn) {
    EXPECT_TRUE(renewsAt(kSummerNoon));
    EXPECT_EQ(prefs().getString("Game_lastDay"), "2025-07-01");
    for (const char* key : {"DIS_RECEIVESTATUS", "CI_RECEIVESTATUS", "DISPOABLESIGN"}) prefs().setInt(key, 1);
    user().SetSignStatus(0);
    relaunch();

    // One second before midnight is still the same day; the next second is 2 July and renews. The
    // relaunch shows that the record is read back from storage.
    EXPECT_FALSE(renewsAt(kSummerNoon + 12 * kHour - 1));
    EXPECT_FALSE(user().GetSignStatus());
    EXPECT_TRUE(renewsAt(kSummerNoon + 12 * kHour));
    EXPECT_TRUE(user().GetSignStatus());
    EXPECT_EQ(prefs().getInt("DIS_RECEIVESTATUS") + prefs().getInt("CI_RECEIVESTATUS"), 0);
    // This key differs from the DISPOABLESIGN set above; the reset must leave 1 here.
    EXPECT_EQ(prefs().getInt("ISDISPOSABLESIGN"), 1);
    EXPECT_FALSE(prefs().has("CIRCULATESTATUS"));
}

TEST_F(DayChange, NeedsTheNetworkAndAServerThatAgrees) {
    EXPECT_FALSE(renews()) << "no answer yet";
    setClocks(kSummerNoon + kDay, kSummerNoon);
    EXPECT_FALSE(renews()) << "the device's date was put forward";
    engine::Device::get().networkReachable = false;
    EXPECT_FALSE(renewsAt(kSummerNoon)) << "offline";
    // None of the refused attempts may record the day, or the real reset would be lost later.
    EXPECT_FALSE(prefs().has("Game_lastDay"));
}

TEST_F(DayChange, ChangingTheZoneToAndFroRepeatsNothing) {
    int renewals = 0;
    // POSIX zone names count westwards, so EAST-14 is 14 hours ahead of universal time and WEST11
    // is 11 behind. The same instant is 02:00 on 2 July in one and 01:00 on 1 July in the other.
    for (const char* zone : {"EAST-14", "WEST11", "EAST-14", "WEST11", "EAST-14"}) {
        moveTo(zone);
        renewals += renewsAt(kSummerNoon);
    }
    EXPECT_EQ(renewals, 1);
    EXPECT_EQ(prefs().getString("Game_lastDay"), "2025-07-02");
}

TEST_F(DayChange, ADateThatGoesBackIsRecordedWithoutAResetAndNoDayHasTwo) {
    // Days count from 1 July. In the second case, day 5 renews, 3 only moves the record back, 4
    // renews as it is later and had no reset, 5 is refused as it had one, and 6 renews.
    const struct {
        const char* what;
        bool timeService;
        std::vector<int> days;
        std::vector<int> renewals;
    } cases[] = {
        {"far ahead, then back", false, {0, 4000, 0, 0, 1}, {1, 1, 0, 0, 1}},
        {"back on its own", false, {5, 3, 3, 4, 5, 6}, {1, 0, 0, 1, 0, 1}},
        {"back over days that had their reset", false, {1, 2, 3, 1, 2, 3, 4}, {1, 1, 1, 0, 0, 0, 1}},
        {"forward and back, again and again",
         false,
         {0, 1, 0, 1, 0, 2, 0, 1, 0, 2, 3},
         {1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"with a time service", true, {0, 4000, 0, 1, 4001}, {1, 1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a record, so its first day always renews.
        prefs().removeAll();
        ServiceAddresses::get().timeService = c.timeService ? "https://time.example.com" : "";
        std::vector<int> renewals;
        for (const int day : c.days) renewals.push_back(renewsAt(kSummerNoon + day * kDay));
        EXPECT_EQ(renewals, c.renewals);
        EXPECT_EQ(prefs().getString("Game_lastDay"),
                  isoText(dateOf(GameTool::ConvertLongToDateTime(kSummerNoon + c.days.back() * kDay))));
        // With a time service no list of reset days is kept, and day 1 after day 4000 gets no
        // reset, unlike in the first case.
        EXPECT_EQ(prefs().has("Game_resetDays"), !c.timeService);
    }

    // What is kept of the days that had their reset stays within a month.
    prefs().removeAll();
    ServiceAddresses::get().timeService = "";
    for (int day = 0; day < 40; ++day) renewsAt(kSummerNoon + day * kDay);
    // Forty days renew in turn, and the nine oldest have been dropped from the list.
    EXPECT_EQ(engine::split(prefs().getString("Game_resetDays"), '|').size(), 31u);
}

TEST_F(DayChange, ADayIsNotRecordedBeforeItsReset) {
    setClocks(kSummerNoon, kSummerNoon);
    // Reading the time must not mark the day as done, or the reset after it would find nothing to
    // do.
    GameTool::ConvertDateTimeToLong();
    EXPECT_TRUE(renews());
}

TEST_F(DayChange, LocalTimeUsesTheOffsetOfThatInstant) {
    moveTo("CET-1CEST,M3.5.0,M10.5.0/3");
    const auto offsetAt = [](std::int64_t time) {
        return GameTool::ConvertLongToDateTime(time).time_since_epoch().count() - time;
    };
    // The zone is one hour ahead in winter and two in summer. Instant 0 is in January, so using
    // today's offset for both would fail one of the checks.
    EXPECT_EQ(offsetAt(0), kHour);
    EXPECT_EQ(offsetAt(kSummerNoon), 2 * kHour);
}

TEST_F(DayChange, ARecordThatIsNoDateStopsTheGame) {
    // One is no date at all, one has the right form but names a day that does not exist, and one
    // lacks the leading zeros.
    for (const char* record : {"yesterday", "2025-02-30", "2025-7-1"}) {
        prefs().setString("Game_lastDay", record);
        EXPECT_THAT(fatalMessageOf([] { renewsAt(kSummerNoon); }), testing::HasSubstr("Game_lastDay")) << record;
    }
}

}  // namespace
