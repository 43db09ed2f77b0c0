/*
 * Writes preferences, starts the engine again on the same folder and checks what is left. Writes
 * gather during a frame and reach the SQLite file together, or at commit; a frame that is broken
 * off leaves the last save. Opening a store that is in use, read-only or damaged stops with a
 * message that names the file, and a read-only or damaged file keeps its bytes.
 */
#include "engine/io/prefs.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "engine/core/timers.h"
#include "support/failure.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using Values = std::map<std::string, Prefs::Value>;

class Store : public testing::Test, public TestEngine {};

/// A file or folder that this process may not write for as long as it stands: without the permission, or, for a
/// process that may ignore permissions, marked as one that nobody may change.
class Unwritable {
public:
    // Taking the permission away does not bind a process that may ignore it, such as root; access
    // then still says yes, and the immutable flag is set as well.
    explicit Unwritable(std::filesystem::path path) : path_(std::move(path)) {
        std::filesystem::permissions(path_, kWrite, std::filesystem::perm_options::remove);
        if (::access(path_.c_str(), W_OK) == 0) markImmutable(true);
    }
    ~Unwritable() {
        // The flag goes first, because the permissions of an immutable file cannot be changed.
        markImmutable(false);
        std::filesystem::permissions(path_, kWrite, std::filesystem::perm_options::add);
    }
    // A copy would lift the ban on the path as soon as it ended.
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    // False when neither way worked, for instance on a file system without such flags.
    bool holds() const { return ::access(path_.c_str(), W_OK) != 0; }

private:
    static constexpr auto kWrite = std::filesystem::perms::owner_write;

    void markImmutable(bool immutable) const {
        const int file = ::open(path_.c_str(), O_RDONLY);
        int flags = 0;
        // Reads the flags first so that the file's others stay as they are; where they cannot be
        // read, nothing is changed.
        if (ioctl(file, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(file, FS_IOC_SETFLAGS, &flags);
        }
        ::close(file);
    }

    std::filesystem::path path_;
};

TEST_F(Store, KeepsEveryKindOfValueAcrossRuns) {
    // Values that could lose their kind or content: 1.0f must not return as an int, nor "007" as
    // 7, and the 7 bytes of the name include a zero byte.
    const Values values{{"gold", INT_MIN}, {"volume", 0.1f}, {"whole", 1.0f},
                        {"digits", "007"}, {"empty", ""},    {"name", std::string("球\0王", 7)}};
    Prefs::get().setInt("gone", 1);
    // This frame saves "gone", so that removeAll has to clear a stored value and not merely a
    // waiting one.
    frame();
    Prefs::get().removeAll();
    for (const auto& [key, value] : values) Prefs::get().set(key, value);
    frame();
    restart();
    EXPECT_EQ(Prefs::get().all(), values);
    EXPECT_THAT(fatalMessageOf([] { Prefs::get().getInt("digits"); }), HasSubstr("\"digits\""));
}

TEST_F(Store, AFramesWritesLandTogetherOrNotAtAll) {
    // Price and goods are set by timers of two different clocks that fall due in the same frame.
    const auto buy = [](int gold, int items) {
        GameTimers::get().once(0, [=] { Prefs::get().setInt("gold", gold); });
        UiTimers::get().once(0, [=] { Prefs::get().setInt("items", items); });
    };
    buy(90, 1);
    frame();
    // Queued before the UI timer that sets the items. The FatalError leaves frame(), and the gold
    // of 80 must not be saved without them.
    UiTimers::get().once(0, [] { throw FatalError("stopped between the price and the goods"); });
    buy(80, 2);
    EXPECT_THROW(frame(), FatalError);
    restart();
    EXPECT_EQ(Prefs::get().all(), (Values{{"gold", 90}, {"items", 1}}));
}

TEST_F(Store, RefusesASecondGameAndCarriesOn) {
    restart();  // A store that exists and has only been read must be locked too.
    EXPECT_THAT(fatalMessageOf([&] { Prefs().open(dataFolder() / "prefs.sqlite"); }),
                AllOf(HasSubstr("prefs.sqlite"), HasSubstr("another running game")));
    Prefs::get().setInt("gold", 5);
    frame();
    restart();
    EXPECT_EQ(Prefs::get().getInt("gold"), 5);
}

TEST_F(Store, SaysWhenItOrItsFolderIsReadOnly) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "prefs.sqlite";
    {
        // The block closes this store before the permissions change.
        Prefs prefs;
        prefs.open(file);
        prefs.setInt("gold", 5);
        prefs.commit();
    }
    const std::string saved = *readFile(file);
    const std::string complaint =
        ": the saved game cannot be written (it is read-only or locked); the last save is kept";
    for (const auto& [what, unwritable, store] :
         {std::tuple{"the store", file, file},
          {"its folder", folder.path(), file},
          {"the folder of a new store", folder.path(), folder.path() / "new.sqlite"}}) {
        // Lifted at the end of each row, so one ban does not reach into the next.
        const Unwritable held(unwritable);
        if (!held.holds()) GTEST_SKIP() << "this process may write whatever it likes";
        EXPECT_EQ(fatalMessageOf([&] { Prefs().open(store); }), store.string() + complaint) << what;
    }
    EXPECT_TRUE(readFile(file) == saved);
}

TEST_F(Store, ReportsRunningOutOfMemoryAsThat) {
    // A negative limit changes nothing and returns the one in force, which is put back below
    // because it holds for the whole process.
    const sqlite3_int64 unlimited = sqlite3_hard_heap_limit64(-1);
    // One byte more than is in use leaves no room for opening a store.
    sqlite3_hard_heap_limit64(sqlite3_memory_used() + 1);
    EXPECT_THROW(Prefs().open(dataFolder() / "more.sqlite"), std::bad_alloc);
    sqlite3_hard_heap_limit64(unlimited);
}

TEST_F(Store, LeavesADamagedFileUntouched) {
    // The values alone come to 500 * 40 = 20000 bytes, so losing half of the file loses real
    // content.
    for (int i = 0; i < 500; ++i) Prefs::get().setString("key" + std::to_string(i), std::string(40, 'x'));
    frame();
    restart();
    const std::string sound = *readFile(dataFolder() / "prefs.sqlite");
    const size_t half = sound.size() / 2;

    const std::pair<const char*, std::string> cases[] = {
        {"no store at all", "gold=5, and enough text after it to look like the start of a file"},
        {"cut short", sound.substr(0, half)},
        {"half overwritten", sound.substr(0, half) + std::string(half, '\x55')},
    };
    const auto file = dataFolder() / "damaged.sqlite";
    for (const auto& [what, bytes] : cases) {
        writeFile(file, bytes);
        EXPECT_THAT(fatalMessageOf([&] { Prefs().open(file); }),
                    HasSubstr(file.string() + ": the saved game is damaged"))
            << what;
        EXPECT_TRUE(readFile(file) == bytes) << what;
    }
}

}  // namespace
}  // namespace engine
