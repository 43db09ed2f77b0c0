// The content's update on machines that stand in its way: a relative data folder, no temporary folder, kills in the
// middle of it, a file that cannot be replaced, and a disk that the promotion's videos have filled.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "framework/resources/res_manager.h"
#include "framework/screen/layer_manager.h"
#include "journeys/journey.h"
#include "journeys/update_journey.h"
#include "screens/home/name_ui.h"
#include "support/players.h"
#include "support/shell.h"

extern char** environ;

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

/// The shipped tables, with a name table that gives every player this name.
Bundle::Files tablesNaming(const std::string& name) {
    Bundle::Files tables = shippedFiles("csv.bundle");
    tables["name.csv"] = fmt::format("编号,昵称\nID,name\n1,{0}\n2,{0}\n3,{0}\n4,{0}\n", name);
    return tables;
}

void configure(const Shell& shell, const Publication& publication) {
    shell.write("config.json", fmt::format(R"({{"resourceServer": "{}"}})", publication.server().url()));
}

bool installed(const fs::path& data, const Bundle::Files& tables) {
    return readFile(data / "Android/csv.bundle") == Bundle::archive(tables);
}

TEST(UpdateOnThisMachine, InstallsWithARelativeDataFolderAndWithoutATemporaryFolder) {
    const Bundle::Files tables = tablesNaming("新来的");
    const Publication publication({{"csv.bundle", tables}});
    const struct {
        const char* what;
        const char* environment;
        bool relative;
    } cases[] = {
        {"a data folder named from where the game runs", "", true},
        {"a temporary folder that is not there", " TMPDIR=/nonexistent", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shell shell;
        shell.environment += c.environment;
        configure(shell, publication);
        const std::string data = c.relative ? "data" : (shell / "data").string();
        const Ending ending = shell.run(fmt::format("playtest --data '{}' --config config.json", data), "wait 3\n");
        EXPECT_EQ(ending.status, 0) << ending.err;
        EXPECT_TRUE(installed(shell / "data", tables));
        EXPECT_THAT(readFile(shell / "data/cuebright.log").value_or(""), testing::Not(HasSubstr("update is")));
    }
}

/// The game's process, started as a player starts it, which a test may kill.
class Running {
public:
    Running(const Shell& shell, const std::string& input) {
        shell.write("in", input);
        const std::string line = fmt::format(
            "cd '{}' && exec env {} '{}/playtest' --data data --config config.json "
            "<in >out 2>err",
            (shell / "").string(), shell.environment, shell.programs.string());
        const char* argv[] = {"sh", "-c", line.c_str(), nullptr};
        if (posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = -1;
    }
    ~Running() { kill(); }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    bool started() const { return pid_ > 0; }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

/// The processes whose command line names the folder, such as a check of a set in it.
int processesNaming(const fs::path& folder) {
    int count = 0;
    for (const fs::directory_entry& process : fs::directory_iterator("/proc")) {
        const std::string line = readKernelFile(process.path() / "cmdline");
        if (line.find(folder.string()) != std::string::npos) ++count;
    }
    return count;
}

/// Waits for the condition, for no longer than the time given; whether it came.
template <class Condition>
bool awaitFor(Clock::duration most, Condition condition) {
    const auto until = Clock::now() + most;
    while (!condition()) {
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(UpdateOnThisMachine, KillsAcrossAnUpdateStartLeaveNothingBehind) {
    constexpr auto kLongestStart = std::chrono::seconds(40);
    // A check dies with the game at once; left alone, it would run for longer than this.
    constexpr auto kDeathOfTheCheck = std::chrono::milliseconds(200);
    // Kills while the set is checked, and at moments before and after.
    const std::optional<double> kKillsAt[] = {std::nullopt, std::nullopt, std::nullopt, 0.5, 1.2, 2.5};
    const Bundle::Files tables = tablesNaming("新来的");
    const Publication publication({{"csv.bundle", tables}});
    Shell shell;
    configure(shell, publication);
    const fs::path data = shell / "data", check = shell / "data/Android.check";
    for (const std::optional<double>& at : kKillsAt) {
        SCOPED_TRACE(at ? fmt::format("after {} s", *at) : "in the check");
        fs::remove_all(data);
        Running game(shell, "wait 5\n");
        ASSERT_TRUE(game.started());
        if (at) {
            std::this_thread::sleep_for(std::chrono::duration<double>(*at));
        } else {
            // The check's own process names the view that it checks.
            ASSERT_TRUE(awaitFor(kLongestStart, [&] { return processesNaming(data) > 0; }));
        }
        game.kill();
        EXPECT_TRUE(awaitFor(kDeathOfTheCheck, [&] { return processesNaming(data) == 0; }))
            << "a check outlives the game";

        const Ending next = shell.run("playtest --data data --config config.json", "wait 3\n");
        EXPECT_EQ(next.status, 0) << next.err;
        EXPECT_TRUE(installed(data, tables));
        EXPECT_FALSE(fs::exists(check));
        EXPECT_FALSE(fs::exists(data / "Android/down"));
    }
}

/// Makes a file one that not even its owner can replace, for as long as this stands.
class Immutable {
public:
    explicit Immutable(fs::path file) : file_(std::move(file)) {
        set_ = std::system(fmt::format("chattr +i '{}' 2>/dev/null", file_.string()).c_str()) == 0;
    }
    ~Immutable() { free(); }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;

    bool set() const { return set_; }
    void free() {
        if (!std::exchange(set_, false)) return;
        [[maybe_unused]] const int freed = std::system(fmt::format("chattr -i '{}'", file_.string()).c_str());
    }

private:
    fs::path file_;
    bool set_ = false;
};

std::string nameOffered(playtest::Driver& game) {
    openScreen<KV::Scripts::module::Game::NameUI>();
    game.wait(0.5);
    game.tap("NameUI/randomBtn");
    const auto shown = playtest::visibleWidgets();
    const auto text = std::ranges::find(shown, "NameUI/txt", &playtest::WidgetInfo::path);
    return text == shown.end() ? "" : text->text;
}

TEST_F(Journey, ABundleThatCannotBeReplacedLeavesTheStartOnThePackagedContentUntilItCan) {
    const Publication first({{"csv.bundle", tablesNaming("新来的")}});
    launchAtHome({.settings = {.resourceServer = first.server().url()}});
    const fs::path tables = dataFolder() / "Android/csv.bundle";
    ASSERT_TRUE(fs::exists(tables));

    Immutable locked(tables);
    if (!locked.set()) GTEST_SKIP() << "this machine does not let the test lock a file";
    const Publication second({{"csv.bundle", tablesNaming("又来的")}});
    Warnings warnings(dataFolder() / "cuebright.log");
    launchAtHome({.settings = {.resourceServer = second.server().url()}});
    EXPECT_THAT(warnings.lines(),
                testing::AllOf(HasSubstr("cannot finish the update"), HasSubstr("Operation not permitted"),
                               HasSubstr("runs on the packaged content")));
    EXPECT_EQ(KV::ResManager::BundleFile("csv"), shippedContent() / "Android/csv.bundle");
    EXPECT_THAT(playtest::openScreenNames(), testing::Contains("LoginUI"));
    EXPECT_NE(nameOffered(*player), "新来的") << "no table of the half-finished update";

    locked.free();
    launchAtHome();
    EXPECT_EQ(nameOffered(*player), "又来的") << "the next start finishes the update";
}

/// A player's start, inside a mount of its own: the data folder is a small disk that videos fill, but for this much.
constexpr int kDiskMegabytes = 24;
constexpr int kLeftKilobytes = 1200;

TEST(UpdateOnThisMachine, ADiskThatThePromotionsVideosFilledMakesRoomForTheUpdate) {
    Shell shell;
    if (std::system("unshare -rm true 2>/dev/null") != 0) GTEST_SKIP() << "this machine gives no mounts of one's own";
    Bundle::Files icons = shippedFiles("icon_res.bundle");
    icons["new.txt"] = "a new icon";
    const Publication publication({{"icon_res.bundle", icons}});
    configure(shell, publication);
    shell.write("in", "wait 4\n");
    // The videos leave less room than the bundle needs, and the game's own files room enough.
    const std::string script = fmt::format(
        "set -e; mkdir -p data; mount -t tmpfs -o size={0}m tmpfs data; mkdir data/VideoCache; "
        "room() {{ df --output=avail -k data | tail -1; }}; i=0; "
        "while [ $(room) -gt $(( {1} + 1024 )) ]; do i=$((i+1)); head -c 1M /dev/zero > data/VideoCache/$i.mp4; done; "
        "head -c $(( $(room) - {1} ))K /dev/zero > data/VideoCache/last.mp4; "
        "{2} '{3}/playtest' --data data --config config.json <in >out 2>err || true; "
        "cp data/cuebright.log log; cp data/Android/icon_res.bundle installed 2>/dev/null || true; "
        "ls data/VideoCache | wc -l > videos",
        kDiskMegabytes, kLeftKilobytes, shell.environment, shell.programs.string());
    shell.write("start.sh", script);
    const int status =
        std::system(fmt::format("cd '{}' && timeout 120 unshare -rm sh start.sh", (shell / "").string()).c_str());
    ASSERT_EQ(status, 0) << readFile(shell / "err").value_or("");
    EXPECT_EQ(readFile(shell / "installed"), Bundle::archive(icons)) << readFile(shell / "log").value_or("");
    EXPECT_THAT(readFile(shell / "log").value_or(""), HasSubstr("No space left on device"));
    EXPECT_EQ(trim(readFile(shell / "videos").value_or("")), "0") << "the videos gave way";
}

}  // namespace
