// A short stretch of the monkey on every change; the benchmark lets it loose for a million actions.
#include <gtest/gtest.h>

#include "support/monkey.h"

namespace {

class AMonkey : public testing::TestWithParam<int> {};

TEST_P(AMonkey, BreaksNothing) {
    constexpr int kActions = 1000;
    Monkey monkey(GetParam());
    const auto finding = monkey.play(kActions);
    EXPECT_FALSE(finding) << *finding;
    EXPECT_GT(monkey.visited().size(), 3u) << "it went nowhere";
}

// Odd seeds play on a channel whose videos are shown, even ones on the default channel.
INSTANTIATE_TEST_SUITE_P(Seeds, AMonkey, testing::Range(101, 105));

}  // namespace
