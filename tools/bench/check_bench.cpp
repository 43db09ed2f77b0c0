#include <benchmark/benchmark.h>

#include "app/checks/check.h"
#include "engine/io/files.h"
#include "support/test_engine.h"

namespace {

/// The check that the packing makes of the release, and the game of every update before it is installed.
void checkRelease(benchmark::State& state) {
    const engine::TemporaryFolder scratch;
    for (auto _ : state) app::checkContent(shippedContent(), scratch.path());
}
BENCHMARK(checkRelease)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
