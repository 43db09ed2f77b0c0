/*
 * Tests how resource lists are parsed, merged and turned into file and URL paths, first on chosen
 * texts and then on mutated ones. The mutated lists also go through staging and committing on
 * disk, where the test counts the entries beside the content folder to see whether something was
 * written outside it.
 */
#include "framework/update/version_files.h"

#include <gtest/gtest.h>

#include "framework/update/local_content.h"
#include "support/mutator.h"
#include "support/test_engine.h"

using namespace update;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

TEST(ResourceLists, KeepEachPathsFirstLineAndEndEveryLine) {
    ResourceList list("a|1|size\r\nno version\n\nab|1\r\na|2\nlast|3");
    // Lines without a bar go, and so does the second line for path a. Kept lines keep their own
    // \r\n, and the unfinished last line gains \n.
    EXPECT_EQ(list.text(), "a|1|size\r\nab|1\r\nlast|3\n");
    EXPECT_TRUE(list.has({"ab", "1"}));
    EXPECT_FALSE(list.has({"a", "2"}));

    const ResourceList server("new|1\na|4");
    // Putting a path that is already listed drops its old line and adds the new one at the end, so
    // a moves behind new.
    for (const Resource& resource : server.resources()) list.put(resource);
    EXPECT_EQ(list.text(), "ab|1\r\nlast|3\nnew|1\na|4\n");
}

TEST(ResourceLists, LeadOnlyToFilesOfTheContent) {
    // The s suffix keeps the zero byte inside "..\0/x", which a plain C string would cut to "..".
    // Paths that stay inside can be refused too: a/../b resolves to b and still has no file.
    for (const std::string& path : {"/etc/x"s, "\\x"s, "C:\\x"s, "c:x"s, "../x"s, "a\\..\\..\\x"s, "a/../b"s, ""s, "."s,
                                    "a/"s, "..\0/x"s, "./VersionNo/version.txt"s, "down/x"s, "csv.bundle/x"s}) {
        EXPECT_EQ(Resource{path}.file(), std::nullopt) << path;
    }
    const Resource odd{"fx\\.\\a..b 1#.bundle"};
    // The two forms differ: file() drops the single-dot step, while urlPath() keeps it and escapes
    // the space and the #. Two dots within a name do not climb.
    EXPECT_EQ(odd.file(), "fx/a..b 1#.bundle");
    EXPECT_EQ(odd.urlPath(), "fx/./a..b%201%23.bundle");
}

/// Stages and commits a list as an update would, and returns whether the folder now has all of it.
bool install(const LocalContent& content, const ResourceList& list) {
    try {
        for (const Resource& resource : content.prepareFor(list)) {
            // Each resource is staged from the one incoming file before the next resource
            // overwrites it.
            engine::writeFile(content.incoming(), engine::Bundle::archive({}));
            content.stage(resource, content.incoming());
        }
        content.beginCommit("1");
    } catch (const std::runtime_error&) {
        // std::filesystem::filesystem_error is a runtime_error too, so a path that the disk
        // refuses also counts as not installed, while other kinds of exception fail the test.
        return false;
    }
    content.finishCommit();
    return true;
}

TEST(ResourceLists, HoweverMangledNeverReachOutOfTheFolder) {
    constexpr int kOneInstalledIn = 20;  // Writing is slow.
    const TestEngine game;
    const LocalContent content;
    const auto neighbours = [&] { return std::distance(fs::directory_iterator(game.dataFolder()), {}); };
    // The folder must exist before the first count, and again after each wipe, or its own coming
    // and going would change the number of neighbours.
    fs::create_directory(content.folder());
    const auto neighboursAtFirst = neighbours();

    Mutator mutator({"csv.bundle|3\nui/home_des.bundle|a1|200\r\n", "fx\\a 1.bundle|1\nfx/b|2", "a/../../b|1\n/c|2"});
    int installed = 0;
    for (int i = 0; i < mutationCount(); ++i) {
        const std::string text = mutator.next();
        const ResourceList list(text);
        // Parsing a list's own text must give the same text again, whatever the mutation left of
        // it.
        ASSERT_EQ(ResourceList(list.text()).text(), list.text());
        for (const Resource& resource : list.resources()) {
            const auto file = resource.file();
            // The path is joined to a made-up root and normalized as text alone, so this check
            // needs no disk and runs on every mutation.
            ASSERT_TRUE(!file || (fs::path("/in") / *file).lexically_normal().string().starts_with("/in/")) << text;
            ASSERT_EQ(resource.urlPath().find_first_of(" ?#\r\\"), text.npos) << text;
        }
        if (i % kOneInstalledIn != 0) continue;
        installed += install(content, list);
        ASSERT_EQ(neighbours(), neighboursAtFirst) << text;
        content.wipe();
        fs::create_directory(content.folder());
    }
    // If all the installs had been refused, the neighbour checks would have proved nothing.
    EXPECT_GT(installed, 0);
}

}  // namespace
