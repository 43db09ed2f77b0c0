/*
 * Follows the version files from the packaged content into the player's folder and checks when old
 * content is wiped. The saved number "isMoved" links the two steps: MoveFile leaves it at 0 when a
 * copy fails, and DeleteOldFile puts it back to 0 when it wipes, so that the files are copied
 * again.
 */
#include <gmock/gmock.h>

#include "desktop/phone.h"
#include "engine/core/device.h"
#include "engine/io/prefs.h"
#include "framework/resources/res_manager.h"
#include "framework/update/local_content.h"
#include "support/test_engine.h"

using namespace engine;
using namespace update;
using KV::ResManager;
namespace fs = std::filesystem;

namespace {

class FirstRun : public testing::Test, public TestEngine {
protected:
    FirstRun() { desktop::Phone::attach({"common"}); }

    static std::string packaged(const char* name) {
        // value() throws when nothing was read, so a missing packaged file fails the test instead
        // of comparing as empty.
        return readFile(shippedContent() / "Android/VersionNo" / name).value();
    }
    void write(const char* name, std::string_view text) const { writeFile(content.versionFolder() / name, text); }

    const LocalContent content;
};

TEST_F(FirstRun, CopiesTheVersionFilesOnceAndThenOnlyMissingOnes) {
    for (const Platform platform : {Platform::Android, Platform::WindowsEditor}) {
        Device::get().platform = platform;
        // Clearing the saved values makes this a first run again, in which the copy must replace a
        // version file that is already there.
        Prefs::get().removeAll();
        write(kVersionFile, "left over");
        ResManager::MoveFile();
        for (const char* name : {kVersionFile, kListFile, kGameVersionFile})
            EXPECT_EQ(content.read(name), packaged(name));

        // From the second run on, a file that is present keeps its updated text, while the deleted
        // list is restored from the packaged one.
        write(kVersionFile, "updated");
        fs::remove(content.versionFolder() / kListFile);
        ResManager::MoveFile();
        EXPECT_EQ(content.read(kVersionFile), "updated");
        EXPECT_EQ(content.read(kListFile), packaged(kListFile));
    }
}

TEST_F(FirstRun, ACopyThatFailsStaysPending) {
    // With no packaged files to be found the copy throws, and "isMoved" must still read 0 or the
    // next start would skip it.
    Device::get().assetsFolder = dataFolder() / "nothing";
    EXPECT_ANY_THROW(ResManager::MoveFile());
    EXPECT_EQ(Prefs::get().getInt("isMoved"), 0);
}

TEST_F(FirstRun, ACopiedListDoesNotVouchForDownloads) {
    writeBundle("Android/csv.bundle", {});
    ResManager::MoveFile();
    EXPECT_THAT(content.read(kListFile), testing::Not(testing::HasSubstr("csv.bundle")));
    // Finding sounds.bundle shows that the list was copied with entries, so the check above cannot
    // pass on an empty text.
    EXPECT_THAT(content.read(kListFile), testing::HasSubstr("sounds.bundle"));
}

TEST_F(FirstRun, WipesOnlyTheContentOfAnotherRelease) {
    // What stands before the bar is compared whole with the running release. "1.0.0|x\n" matches,
    // but "1.0.0\n" has no bar, keeps its line break and so counts as another release. The null
    // case comes first because it needs a folder with no version file written yet.
    const std::pair<const char*, bool> cases[] = {
        {nullptr, false}, {"1.0.0", false}, {"1.0.0|x\n", false}, {"0.9.0|", true}, {"1.0.0\n", true}};
    for (const auto& [release, wiped] : cases) {
        const fs::path download = writeBundle("Android/down/csv.bundle", {});
        Prefs::get().setInt("isMoved", 1);
        if (release) write(kGameVersionFile, release);
        SCOPED_TRACE(content.read(kGameVersionFile));
        EXPECT_EQ(ResManager::DeleteOldFile(), wiped);
        EXPECT_EQ(fs::exists(download), !wiped);
        EXPECT_EQ(Prefs::get().getInt("isMoved"), int(!wiped));
    }
}

}  // namespace
