/*
 * Runs once for each grant, killing the game six times during it and expecting no faults.
 */
#include <gmock/gmock.h>

#include "support/kills.h"

// Lets googletest name the grant in its output.
void PrintTo(const Grant& grant, std::ostream* out) { *out << grant.name; }

namespace {

class HardKillsOfTheGame : public testing::TestWithParam<Grant> {};

TEST_P(HardKillsOfTheGame, LoseNothingAndDoubleNothing) {
    constexpr int kKills = 6;
    EXPECT_THAT(killDuring(GetParam(), kKills).faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(While, HardKillsOfTheGame, testing::ValuesIn(allGrants()));

}  // namespace
