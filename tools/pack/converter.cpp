/*
 * Collects conversions as jobs, then works through them on several threads, keeping each result in
 * a cache file named after its inputs. The strings passed to `add` are held by pointer, so they
 * must stay in place until `run` returns.
 */
#include "pack/converter.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "engine/io/files.h"

namespace pack {

void Converter::add(std::string& result, const std::string& inputs, std::function<std::string()> convert) {
    const auto cacheFile = cacheFolder_ / fmt::format("{:016x}-{}", std::hash<std::string>{}(inputs), inputs.size());
    // Equal inputs share one job, so no two threads convert the same thing or write the same cache
    // file.
    const auto same = std::ranges::find(jobs_, cacheFile, &Job::cacheFile);
    if (same != jobs_.end()) return same->results.push_back(&result);
    jobs_.push_back({cacheFile, std::move(convert), {&result}});
}

void Converter::run() {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i; (i = next++) < jobs_.size();) {
            auto bytes = engine::readFile(jobs_[i].cacheFile);
            if (!bytes) {
                bytes = jobs_[i].convert();
                engine::writeFile(jobs_[i].cacheFile, *bytes);
            }
            for (std::string* result : jobs_[i].results) *result = *bytes;
        }
    };

    // hardware_concurrency may return 0, hence the lower bound of one helper.
    std::vector<std::future<void>> helpers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& helper : helpers) helper = std::async(std::launch::async, work);
    // Rethrows here what a conversion threw on its thread.
    for (auto& helper : helpers) helper.get();
}

}  // namespace pack
