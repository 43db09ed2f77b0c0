// The content's update on machines that stand in its way: a relative data folder, no temporary folder, kills in the
// middle of it, a file that cannot be replaced, and a disk that the promotion's videos have filled.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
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

/// The game's programs, as a case's machine holds them: beside the packed content, in a folder of their own, where
/// the check may be cut short or started by something of the machine's.
class MachinePrograms {
public:
    explicit MachinePrograms(const Shell& shell) : real_(shell.programs / "cuebright-check") {
        fs::create_directories(folder_);
        linkOrCopy(shell.programs / "playtest", folder_ / "playtest");
        linkOrCopy(real_, check());
        fs::create_directory_symlink(shippedContent(), folder_.parent_path() / "content");
    }

    const fs::path& folder() const { return folder_; }
    fs::path check() const { return folder_ / "cuebright-check"; }

    /// Starts the check through a script, in which CHECK names the real program.
    void checkThrough(const std::string& script) const {
        fs::remove(check());
        writeFile(check(), "#!/bin/sh\nCHECK='" + real_.string() + "'\n" + script + "\n");
        fs::permissions(check(), fs::perms::owner_all);
    }
    /// A copy that an interrupted copying cut short, within its code.
    void cutCheckShort() const {
        constexpr int kKeptPart = 10;
        const std::string whole = readFile(real_).value();
        fs::remove(check());
        writeFile(check(), whole.substr(0, whole.size() / kKeptPart));
        fs::permissions(check(), fs::perms::owner_all);
    }

private:
    static void linkOrCopy(const fs::path& from, const fs::path& to) {
        std::error_code failure;
        fs::create_hard_link(from, to, failure);
        if (failure) fs::copy_file(from, to);
    }

    TemporaryFolder home_;
    fs::path folder_ = home_.path() / "bin";
    fs::path real_;
};

/// Processes that keep a core busy for as long as this stands, and no longer than the test's process.
class BusyCore {
public:
    static constexpr int kLoops = 24;

    BusyCore() {
        cpu_set_t mine;
        CPU_ZERO(&mine);
        sched_getaffinity(0, sizeof mine, &mine);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &mine)) core_ = cpu;
        for (int i = 0; i < kLoops; ++i) {
            const pid_t loop = fork();
            if (loop == 0) spin();
            if (loop > 0) loops_.push_back(loop);
        }
    }
    ~BusyCore() {
        for (const pid_t loop : loops_) ::kill(loop, SIGKILL);
        for (const pid_t loop : loops_) waitpid(loop, nullptr, 0);
    }
    BusyCore(const BusyCore&) = delete;
    BusyCore& operator=(const BusyCore&) = delete;

    int core() const { return core_; }

private:
    [[noreturn]] void spin() const {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core_, &one);
        sched_setaffinity(0, sizeof one, &one);
        // Counting on an atomic is work that the compiler cannot take away.
        std::atomic<unsigned long> turns{0};
        while (true) turns.fetch_add(1, std::memory_order_relaxed);
    }

    int core_ = 0;
    std::vector<pid_t> loops_;
};

/// A cgroup of the pids controller with room for so many tasks, for as long as this stands; none where the machine
/// gives the test none.
class PidsGroup {
public:
    explicit PidsGroup(int tasks) {
        const fs::path hierarchy = "/sys/fs/cgroup/pids";
        folder_ = hierarchy / fmt::format("cuebright-test-{}", getpid());
        std::error_code failure;
        if (!fs::is_directory(hierarchy) || !fs::create_directory(folder_, failure) || failure) {
            folder_.clear();
            return;
        }
        // A file of the kernel's is written in place.
        std::ofstream(folder_ / "pids.max") << tasks;
    }
    ~PidsGroup() {
        if (folder_.empty()) return;
        // Once the last task has left it, which its reaping may follow by a moment.
        for (int tries = 0; rmdir(folder_.c_str()) != 0 && tries < 100; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    PidsGroup(const PidsGroup&) = delete;
    PidsGroup& operator=(const PidsGroup&) = delete;

    bool made() const { return !folder_.empty(); }
    fs::path tasks() const { return folder_ / "cgroup.procs"; }

private:
    fs::path folder_;
};

/// One start of a player who has played before, on a machine that stands in the update's way.
struct Machine {
    explicit Machine(Shell& shell) : shell(shell), programs(shell) {}

    /// Runs the start to its end, which it must reach within a while of its own.
    Ending start(const std::string& input) const {
        constexpr int kLongestStart = 120;
        shell.write("in", input);
        const std::string game =
            fmt::format("{} '{}/playtest' --data data --config config.json", launcher, programs.folder().string());
        const std::string inner = wrap ? wrap(game) : "exec " + game;
        shell.write("start.sh", fmt::format("export {}\n{}\n{}\n", shell.environment, setup, inner));
        const int status = std::system(fmt::format("cd '{}' && /usr/bin/time -f %M -o peak timeout -s KILL {} sh "
                                                   "start.sh <in >out 2>err",
                                                   (shell / "").string(), kLongestStart)
                                           .c_str());
        const auto report = split(trim(readFile(shell / "peak").value_or("")), '\n');
        return {WEXITSTATUS(status), readFile(shell / "out").value_or(""), readFile(shell / "err").value_or(""),
                report.empty() ? 0 : std::atol(report.back().c_str()) << 10};
    }

    Shell& shell;
    MachinePrograms programs;
    /// Shell commands that ready the machine before the game starts.
    std::string setup;
    /// What the game is started through.
    std::string launcher;
    /// Turns the line that starts the game into the lines that run it.
    std::function<std::string(const std::string&)> wrap;
    std::optional<BusyCore> busy;
    std::optional<PidsGroup> pids;
    /// What the player keeps beside the game, which it must leave as it was.
    fs::path playersOwn;
};

constexpr long long kGigabyte = 1LL << 30;

struct MachineCase {
    const char* name;
    /// Readies the machine; a reason to skip when this machine cannot be made so.
    std::optional<std::string> (*ready)(Machine&);
    /// A part of that start's warnings that names the machine's cause; empty when it has none.
    const char* warning;
    /// Whether that start installs the set already.
    bool installedAtOnce;
    /// How often the large bundle is asked for in all: only a limit on a file's size lets one be fetched twice, and
    /// the next start asks for the rest.
    int largeFetches = 1;
    /// What else must hold after that start.
    void (*after)(const Machine&, const Ending&) = nullptr;
};

void PrintTo(const MachineCase& machineCase, std::ostream* out) { *out << machineCase.name; }

std::optional<std::string> unlessOwnMounts() {
    if (std::system("unshare -rm true 2>/dev/null") != 0) return "this machine gives no mounts of one's own";
    return std::nullopt;
}

/// A start whose data folder holds a file of the game's own, made 5 GB long without taking room on the disk.
template <const char* kFile>
std::optional<std::string> sparse(Machine& machine) {
    const fs::path file = machine.shell / "data/Android" / kFile;
    std::ofstream(file, std::ios::app).close();
    fs::resize_file(file, std::uintmax_t(5) * kGigabyte);
    return std::nullopt;
}

constexpr char kVersionFile[] = "VersionNo/version.txt";
constexpr char kListFile[] = "VersionNo/resList.txt";
constexpr char kComingVersion[] = "VersionNo/version.next";

void expectSmallPeak(const Machine&, const Ending& start) {
    EXPECT_LT(start.peakMemory, kGigabyte) << "no file of the game's own is read whole";
}

/// Each case of the machine's with the outcome that it must have.
const MachineCase kMachineCases[] = {
    {"TheCheckKilled",
     [](Machine& m) -> std::optional<std::string> {
         m.programs.checkThrough("kill -KILL $$");
         return std::nullopt;
     },
     "its check was ended from outside by signal 9 (SIGKILL)", false},
    {"TheCheckTerminated",
     [](Machine& m) -> std::optional<std::string> {
         m.programs.checkThrough("kill -TERM $$");
         return std::nullopt;
     },
     "its check was ended from outside by signal 15 (SIGTERM)", false},
    {"TheCheckStoppedPastItsTime",
     [](Machine& m) -> std::optional<std::string> {
         m.programs.checkThrough("kill -STOP $$\nexec \"$CHECK\" \"$@\"");
         return std::nullopt;
     },
     "its check took more than its 10 s of the machine's time", false},
    {"TheCheckOnABusyCore",
     [](Machine& m) -> std::optional<std::string> {
         m.busy.emplace();
         // Below the loops that share its core, as a check that the player's other work crowds out.
         m.programs.checkThrough(fmt::format("exec nice -n 19 taskset -c {} \"$CHECK\" \"$@\"", m.busy->core()));
         return std::nullopt;
     },
     "its check took more than its 10 s of the machine's time", false},
    {"TheCheckDeniedThreads",
     [](Machine& m) -> std::optional<std::string> {
         m.pids.emplace(2);
         if (!m.pids->made())
             return "this machine gives the test no pids cgroup of its own (it takes root and cgroups)";
         m.programs.checkThrough(fmt::format("echo $$ > '{}'\nexec \"$CHECK\" \"$@\"", m.pids->tasks().string()));
         return std::nullopt;
     },
     "its check could not run: a decoder's thread could not be started (Resource temporarily unavailable)", false},
    {"ALauncherThatIgnoresSIGCHLD",
     [](Machine& m) -> std::optional<std::string> {
         m.launcher = "env --ignore-signal=CHLD";
         return std::nullopt;
     },
     "", true},
    {"ACheckProgramCutShort",
     [](Machine& m) -> std::optional<std::string> {
         m.programs.cutCheckShort();
         return std::nullopt;
     },
     "its check program is broken: its check stopped on signal 11 (SIGSEGV), and fails the packaged content too",
     false},
    {"CoreDumpsAllowed",
     [](Machine& m) -> std::optional<std::string> {
         m.programs.checkThrough("kill -SEGV $$");
         m.setup = "ulimit -c unlimited";
         m.playersOwn = m.shell / "core";
         writeFile(m.playersOwn, "the player's own");
         return std::nullopt;
     },
     "its check program is broken: its check stopped on signal 11 (SIGSEGV), and fails the packaged content too", false,
     1,
     [](const Machine& m, const Ending&) {
         EXPECT_EQ(readFile(m.playersOwn), "the player's own");
         for (const auto& entry : fs::recursive_directory_iterator(m.shell / ""))
             EXPECT_FALSE(entry.path().filename().string().starts_with("core.")) << entry.path();
     }},
    {"AFileSizeLimitBelowABundle",
     [](Machine& m) -> std::optional<std::string> {
         // In blocks of 512 bytes: half of the large bundle, and far more than the saved game or the log need.
         m.setup = "ulimit -f 2048";
         return std::nullopt;
     },
     "cannot write the file (File too large)", false, 3},
    {"A5GBVersionTxt", sparse<kVersionFile>, "taken as damaged and replaced", true, 1, expectSmallPeak},
    {"A5GBResList", sparse<kListFile>, "taken as damaged and replaced", true, 1, expectSmallPeak},
    {"A5GBVersionNext", sparse<kComingVersion>, "taken as damaged and replaced", true, 1, expectSmallPeak},
    {"VersionNoAsALink",
     [](Machine& m) -> std::optional<std::string> {
         const fs::path versions = m.shell / "data/Android/VersionNo";
         m.playersOwn = m.shell / "players";
         fs::rename(versions, m.playersOwn);
         fs::create_directory_symlink(m.playersOwn, versions);
         return std::nullopt;
     },
     "", true, 1,
     [](const Machine& m, const Ending&) {
         EXPECT_FALSE(fs::exists(m.playersOwn / "starting.txt"));
         EXPECT_EQ(readFile(m.playersOwn / "version.txt"), readFile(shippedContent() / "Android/VersionNo/version.txt"))
             << "the player's folder is left as it was";
         EXPECT_TRUE(fs::is_directory(fs::symlink_status(m.shell / "data/Android/VersionNo")));
     }},
    {"NoProc",
     [](Machine& m) -> std::optional<std::string> {
#ifdef __SANITIZE_ADDRESS__
         return "the sanitizers' runtime reads /proc, and stops without it";
#endif
         if (auto skip = unlessOwnMounts()) return skip;
         m.wrap = [](const std::string& game) {
             return fmt::format("exec unshare -rm sh -c 'mount -t tmpfs none /proc && exec {}'", game);
         };
         return std::nullopt;
     },
     "", true},
    {"FewInodes",
     [](Machine& m) -> std::optional<std::string> {
         if (auto skip = unlessOwnMounts()) return skip;
         // The data folder on a small file system of its own, whose inodes the promotion's pictures have taken but
         // for a few, fewer than the check's view of the set needs; copied back once the game has gone.
         m.wrap = [](const std::string& game) {
             return fmt::format(
                 "exec unshare -rm sh -c 'set -e; mkdir small; mount -t tmpfs -o size=256m,nr_inodes=400 tmpfs small; "
                 "cp -a data/. small/; mkdir -p small/ImageCache; i=0; "
                 "while [ $(df --output=iavail small | tail -1) -gt 40 ]; do i=$((i+1)); echo $i > "
                 "small/ImageCache/$i; "
                 "done; rc=0; {} || rc=$?; rm -rf data/*; cp -a small/. data/; exit $rc'",
                 replaceAll(game, "--data data", "--data small"));
         };
         return std::nullopt;
     },
     "its file system has no inodes left for new files", true},
};

class OnAMachine : public testing::TestWithParam<MachineCase> {};

TEST_P(OnAMachine, AGoodSetIsNeverRefusedAndInstallsAtALaterOrdinaryStartWithoutBeingFetchedAgain) {
    const Bundle::Files tables = tablesNaming("新来的");
    Bundle::Files icons = shippedFiles("icon_res.bundle");
    icons["new.txt"] = "a new icon";
    const Publication publication({{"csv.bundle", tables}, {"icon_res.bundle", icons}});
    const auto largeFetches = [&] {
        return std::ranges::count(publication.server().received(), "/KV_8Ball/1.0.0/Android/icon_res.bundle",
                                  &LoopbackServer::Request::path);
    };
    Shell shell;
    configure(shell, publication);
    ASSERT_EQ(shell.run("playtest --data data", "wait 2\n").status, 0) << "a player who has played before";

    std::optional<Machine> machine(std::in_place, shell);
    if (const auto skip = GetParam().ready(*machine)) GTEST_SKIP() << *skip;
    const Warnings warnings(shell / "data/cuebright.log");
    const Ending start = machine->start("wait 3\n");
    EXPECT_EQ(start.status, 0) << start.err;
    EXPECT_THAT(warnings.lines(), HasSubstr(GetParam().warning));
    EXPECT_THAT(warnings.lines(), testing::Not(HasSubstr("refused")));
    EXPECT_EQ(installed(shell / "data", tables), GetParam().installedAtOnce) << warnings.lines();
    EXPECT_FALSE(fs::exists(shell / "data/Android.check")) << "emptied after a failure too";
    if (GetParam().after) GetParam().after(*machine, start);
    machine.reset();

    const Ending next = shell.run("playtest --data data --config config.json", "wait 3\n");
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_TRUE(installed(shell / "data", tables)) << readFile(shell / "data/cuebright.log").value_or("");
    EXPECT_TRUE(readFile(shell / "data/Android/icon_res.bundle") == Bundle::archive(icons));
    EXPECT_EQ(largeFetches(), GetParam().largeFetches) << "not fetched again";
}

/// A case's own name, so that a failing case says which it is.
auto nameOfCase = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Update, OnAMachine, testing::ValuesIn(kMachineCases), nameOfCase);

/// A folder below the shell's whose absolute path is so many bytes long.
fs::path folderOfLength(const Shell& shell, size_t length) {
    constexpr size_t kLongestName = 200;
    std::string path = (shell / "d").string();
    while (path.size() < length) path += "/" + std::string(std::min(kLongestName, length - path.size() - 1), 'd');
    return path;
}

TEST(UpdateOnThisMachine, ADataFolderTooLongForTheSavedGameIsRefusedAtOnceWithTheLimitAndOneWithinItPlays) {
    // The store takes a path of 504 bytes at most, for its journal's name adds 8; the store's own name is 13.
    constexpr size_t kLongestFolder = 491;
    Shell shell;
    const fs::path within = folderOfLength(shell, kLongestFolder), beyond = folderOfLength(shell, kLongestFolder + 1);
    ASSERT_EQ(within.string().size(), kLongestFolder);
    ASSERT_EQ(beyond.string().size(), kLongestFolder + 1);

    const Ending played = shell.run(fmt::format("playtest --data '{}'", within.string()), "wait 2\nprefs\n");
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_TRUE(fs::exists(within / "prefs.sqlite"));

    const Ending refused = shell.run(fmt::format("playtest --data '{}'", beyond.string()), "wait 2\n");
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(refused.err, HasSubstr("its path is 505 bytes long, and the store takes one of at most 504"));
    EXPECT_EQ(refused.out, "") << "refused before the game starts";
    EXPECT_THAT(readFile(beyond / "cuebright.log").value_or(""), HasSubstr("at most 504")) << "the log tells it too";
}
