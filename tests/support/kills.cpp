#include "support/kills.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <numeric>

#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/io/bundle.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "framework/resources/res_manager.h"
#include "support/loopback_server.h"
#include "support/players.h"

namespace {
namespace fs = std::filesystem;
using namespace engine;
using Seconds = std::chrono::duration<double>;

constexpr std::int64_t kNow = 1'750'000'000;
/// Kills fall in the last frames up to the grant: as many as a whole update takes.
constexpr size_t kFramesAtRisk = 20;
constexpr const char* kBundles[] = {"a", "b", "c"};
/// Unlike having no server, this leaves an interrupted update to be resumed.
constexpr const char* kNobodyListens = "http://127.0.0.1:1";
/// From the game scene's first frame to a home screen that is wholly there.
constexpr double kToHome = 0.5;

std::string bundleOf(const std::string& release) { return Bundle::archive({{"release", release}}); }

LoopbackServer::Reply newRelease(const LoopbackServer::Request& request) {
    if (request.path.ends_with("version.txt")) return {"new"};
    if (request.path.ends_with(".bundle")) return {bundleOf("new")};
    std::string list;
    for (const char* bundle : kBundles) list += fmt::format("{}.bundle|new\n", bundle);
    return {list};
}

/// All that a grant can change in the running game, with the payments that the store has taken.
std::string holdings() {
    const Prefs& prefs = Prefs::get();
    std::string all;
    for (const char* key : {"gold", "diamond", "adGiftCount", "DISPOSABLE", "DIS_RECEIVESTATUS"}) {
        all += fmt::format("{} {}, ", key, prefs.getInt(key));
    }
    for (const char* key : {"itemData", "equipDatas", "LevelData"}) {
        all += fmt::format("{} {}, ", key, prefs.getString(key));
    }
    // The package has none of them: a start whose downloads are in doubt has none either.
    for (const char* bundle : kBundles) {
        const fs::path file = KV::ResManager::BundleFile(bundle);
        all += (fs::exists(file) ? Bundle(file).read("release") : "-") + ", ";
    }
    return all + "payments " + split(readFile(Device::get().dataFolder / "orders.txt").value_or("0"), '\n').front();
}

/// A run of the game that is on its way to a grant.
struct Play {
    Play(const Grant& grant, const fs::path& data) {
        if (grant.needsUpdate) server.emplace(newRelease);
        driver.emplace(playtest::DriverOptions{
            .dataFolder = data, .settings = {.resourceServer = server ? server->url() : kNobodyListens}, .now = kNow});
        grant.setGoing(*driver);
    }

    /// Runs up to the grant, and returns the seconds that each frame took.
    std::vector<double> finish() {
        constexpr size_t kMostFrames = size_t{20} * playtest::Driver::kFramesPerSecond;
        const std::string before = holdings();
        std::vector<double> frames;
        while (holdings() == before) {
            if (frames.size() == kMostFrames) throw std::runtime_error("nothing is granted");
            const auto start = std::chrono::steady_clock::now();
            driver->frame();
            frames.push_back(Seconds(std::chrono::steady_clock::now() - start).count());
        }
        // A run that is left alone goes on to its home screen, where a start on new content has gone well.
        driver->waitForGameScene();
        driver->wait(kToHome);
        return frames;
    }

    std::optional<LoopbackServer> server;
    std::optional<playtest::Driver> driver;
};

/// Up to the home screen, where a start has gone well.
std::string holdingsAtNextStart(const fs::path& data, playtest::DriverOptions options = {.now = kNow}) {
    options.dataFolder = data;
    options.settings.resourceServer = kNobodyListens;
    playtest::Driver driver(options);
    driver.waitForGameScene();
    driver.wait(kToHome);
    return holdings();
}

/// The kernel sends the signal, so it comes on time even on a busy machine.
void killThisProcessIn(Seconds delay) {
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(delay).count() + 1;
    const itimerspec when{.it_value = {nanoseconds / std::nano::den, nanoseconds % std::nano::den}};
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) _exit(1);
}

class Killer {
public:
    /// Plays the grant once undisturbed, to learn what it brings and when.
    explicit Killer(const Grant& grant) : grant_(grant) {
        for (const char* bundle : kBundles) {
            writeFile(start_ / fmt::format("Android/{}.bundle", bundle), bundleOf("old"));
        }
        holdingsAtNextStart(start_, atHome({.prefs = {{"gold", 5000}, {"firstLevelFull", 1}}, .now = kNow}));

        restore();
        Play play(grant_, data_);
        before_ = holdings();
        const std::vector<double> frames = play.finish();
        after_ = holdings();
        framesAtRisk_ = std::min(frames.size(), kFramesAtRisk);
        safeFrames_ = frames.size() - framesAtRisk_;
        reach_ = std::accumulate(frames.begin() + long(safeFrames_), frames.end(), 0.0);
    }

    /// Whether the grant survived. Throws what is wrong.
    bool killOnce() {
        constexpr double kShorter = 0.7, kLonger = 1.3;
        restore();
        const bool seen = seenBeforeAKillIn(Seconds(moments_.uniform(0, reach_)));
        // However fast the machine is, the kills then gather around the frame of the grant.
        reach_ *= seen ? kShorter : kLonger;

        const std::string next = holdingsAtNextStart(data_);
        const bool granted = next != before_;
        if (seen && !granted) throw std::runtime_error("the grant was lost");
        // A kill between an update and the home screen leaves its downloads in doubt: that start sets them aside, and
        // the next with a server fetches them again.
        const bool setAside = next.find(", -, ") != std::string::npos;
        if (!granted || setAside) Play(grant_, data_).finish();
        const std::string held = holdingsAtNextStart(data_);
        if (held != after_) throw std::runtime_error(fmt::format("the player has\n  {}\nand not\n  {}", held, after_));
        return granted;
    }

private:
    void restore() const {
        fs::remove_all(data_);
        fs::copy(start_, data_, fs::copy_options::recursive);
    }

    bool seenBeforeAKillIn(Seconds delay) const {
        const pid_t game = fork();
        if (game == 0) playUntilKilled(delay);
        int status = 0;
        if (game < 0 || waitpid(game, &status, 0) != game || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            throw std::runtime_error("the game ended by itself");
        }
        return fs::exists(seenMark_);
    }

    [[noreturn]] void playUntilKilled(Seconds delay) const noexcept {
        Play play(grant_, data_);
        for (size_t i = 0; i < safeFrames_; ++i) play.driver->frame();
        killThisProcessIn(delay);
        for (size_t i = 0; i < framesAtRisk_; ++i) play.driver->frame();
        fs::create_directory(seenMark_);
        while (true) play.driver->frame();
    }

    const Grant& grant_;
    const TemporaryFolder folder_;
    /// The saved game that each round begins with, and the copy that it plays on.
    const fs::path start_ = folder_.path() / "start", data_ = folder_.path() / "data";
    const fs::path seenMark_ = data_ / "seen";
    std::string before_, after_;
    size_t safeFrames_ = 0, framesAtRisk_ = 0;
    /// The latest that a kill may fall, in seconds from the first frame at risk.
    double reach_ = 0;
    RandomStream moments_;
};

}  // namespace

KillReport killDuring(const Grant& grant, int kills) {
    Killer killer(grant);
    KillReport report;
    for (int kill = 1; kill <= kills; ++kill) {
        try {
            report.granted += killer.killOnce();
        } catch (const std::exception& fault) {
            report.faults.push_back(fmt::format("{}, kill {}: {}", grant.name, kill, fault.what()));
        }
    }
    return report;
}
