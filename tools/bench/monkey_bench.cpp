// The monkey's long run: a million actions over a hundred seeds. A filter picks seeds, such as 'monkey/4[0-9]/'.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "support/monkey.h"

namespace {

void monkey(benchmark::State& state) {
    constexpr int kActions = 10'000;
    for (auto _ : state) {
        Monkey player(state.range());
        const auto finding = player.play(kActions);
        if (finding) fmt::print(stderr, "seed {}, {}\n", state.range(), *finding);
        state.counters["findings"] = finding.has_value();
        state.counters["screens_seen"] = double(player.visited().size());
    }
}
BENCHMARK(monkey)->DenseRange(1, 100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
