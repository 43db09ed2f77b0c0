/*
 * Packs the content, writes the version files, checks the result with a scratch folder at hand,
 * and makes the server tree if asked. The steps run in that order, so a failed check stops before
 * the server tree is written. A failure becomes one message on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/checks/check.h"
#include "engine/io/files.h"
#include "pack/packer.h"
#include "pack/publish.h"

int main(int argc, char** argv) {
    pack::Folders folders;
    std::filesystem::path server;
    CLI::App options("Turns the content's sources into the bundles that the game loads.");
    options.add_option("content", folders.content, "The sources")->required()->check(CLI::ExistingDirectory);
    options.add_option("output", folders.output, "Where the bundles go")->required();
    options.add_option("--cache", folders.cache, "Where converted pictures and sounds are kept")->required();
    options.add_option("--server", server, "Where the tree for the resource server goes");
    // Returns from main by itself on wrong options and on --help.
    CLI11_PARSE(options, argc, argv);

    try {
        pack::packContent(folders);
        pack::writeVersionFiles(folders.output);
        const engine::TemporaryFolder scratch;
        app::checkContent(folders.output, scratch.path());
        if (!server.empty()) pack::writeServerTree(folders.output, server);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
