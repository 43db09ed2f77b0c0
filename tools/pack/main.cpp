#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "pack/check.h"
#include "pack/packer.h"

int main(int argc, char** argv) {
    pack::Folders folders;
    CLI::App options("Turns the content's sources into the bundles that the game loads.");
    options.add_option("content", folders.content, "The sources")->required()->check(CLI::ExistingDirectory);
    options.add_option("output", folders.output, "Where the bundles go")->required();
    options.add_option("--cache", folders.cache, "Where converted pictures and sounds are kept")->required();
    CLI11_PARSE(options, argc, argv);

    try {
        pack::packContent(folders);
        pack::checkContent(folders.output);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
