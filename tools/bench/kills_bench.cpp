// Five hundred hard kills, shared among the ways of being granted something.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "support/kills.h"

namespace {

void hardKills(benchmark::State& state) {
    constexpr int kKillsInAll = 500;
    const Grant& grant = allGrants().at(state.range());
    // Rounds up, so that the shares never add up to less than the total: 7 grants would get 499 /
    // 7 + 1 = 72 kills each, 504 in all.
    const int kills = (kKillsInAll - 1) / int(allGrants().size()) + 1;
    state.SetLabel(grant.name);
    for (auto _ : state) {
        const KillReport report = killDuring(grant, kills);
        for (const std::string& fault : report.faults) fmt::print(stderr, "{}\n", fault);
        state.counters["kills"] = kills;
        state.counters["granted"] = report.granted;
        state.counters["faults"] = double(report.faults.size());
    }
}
// The range includes its end, hence the minus one: each argument is an index into allGrants().
BENCHMARK(hardKills)->DenseRange(0, int(allGrants().size()) - 1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
