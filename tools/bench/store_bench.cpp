#include <benchmark/benchmark.h>

#include "engine/io/prefs.h"
#include "support/test_engine.h"

namespace {

/// A purchase: the price, the item and a counter in one transaction.
void storeCommit(benchmark::State& state) {
    TestEngine game;
    engine::Prefs& prefs = engine::Prefs::get();
    int count = 0;
    for (auto _ : state) {
        prefs.setInt("gold", ++count);
        prefs.setString("itemData", "103|" + std::to_string(count));
        prefs.setString("achievement", "0|" + std::to_string(count));
        prefs.commit();
    }
}
BENCHMARK(storeCommit)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
