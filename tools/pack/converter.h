// The slow work of packing: done side by side, and only for what changed.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pack {

class Converter {
public:
    explicit Converter(std::filesystem::path cacheFolder) : cacheFolder_(std::move(cacheFolder)) {}

    /// Has `result` filled by `run`: from the cache when `inputs` (everything that decides the result) have been seen
    /// before, else by `convert`, on any thread.
    void add(std::string& result, const std::string& inputs, std::function<std::string()> convert);
    void run();

private:
    struct Job {
        std::filesystem::path cacheFile;
        std::function<std::string()> convert;
        std::vector<std::string*> results;
    };

    std::filesystem::path cacheFolder_;
    std::vector<Job> jobs_;
};

}  // namespace pack
