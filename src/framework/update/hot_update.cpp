#include "framework/update/hot_update.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/io/http.h"
#include "engine/io/program.h"
#include "engine/scene/scene.h"
#include "framework/init_data.h"
#include "framework/resources/res_manager.h"
#include "framework/update/check_verdict.h"

namespace KV::Scripts::module::Game {
using namespace engine;
using namespace update;
namespace fs = std::filesystem;
namespace {

constexpr double kPauseBeforeVersion = 1;
constexpr double kPauseBeforeList = 0.1;
constexpr int kStallSeconds = 5;
/// However slowly a server sends, the game starts after so many seconds, on the content that it has by then.
constexpr auto kLongestUpdate = std::chrono::seconds(30);
/// curl counts a time-out in whole milliseconds and can end a request up to one early. Each request is given this
/// much past the total, so that a request that curl ends for time is always past the total on the game's clock.
constexpr double kCurlsRounding = 0.05;
/// The largest content file that the release ships is a few megabytes.
constexpr std::size_t kLargestContentFile = std::size_t{64} << 20;
constexpr int kLargestCacheBuster = 9'999'999;
constexpr int kSceneTraceLength = 35;

std::string serverPathOf(const char* versionFile) { return fmt::format("{}/{}", kVersionFolder, versionFile); }

/// Also for an answer that came in curl's margin: else each request after the total would get a margin of its own.
void stopAtTheTotal(std::chrono::steady_clock::time_point giveUpAt) {
    if (std::chrono::steady_clock::now() >= giveUpAt)
        throw std::runtime_error(fmt::format("the update took more than {} s", kLongestUpdate.count()));
}

/// Shows where an editor has left line breaks in a version file; -1 stands for none.
void traceFields(std::string_view whose, const std::string& text) {
    const auto fields = split(text, '|');
    logError("{} versions {}", whose, fields.size());
    for (const std::string& field : fields) logError("{},{},{}", field, int(field.find('\r')), int(field.find('\n')));
}

/// A download that the disk has no room for: the update gives others' files up for it, and tries again.
struct OutOfRoom : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A file that may grow no larger on this machine is as good as a full disk.
bool isOutOfRoom(const std::exception& failure) {
    if (dynamic_cast<const OutOfRoom*>(&failure)) return true;
    const auto* onDisk = dynamic_cast<const std::filesystem::filesystem_error*>(&failure);
    return onDisk && (onDisk->code() == std::errc::no_space_on_device || onDisk->code().value() == EDQUOT ||
                      onDisk->code() == std::errc::file_too_large);
}

/// Which room the data folder lacks: a file system can run out of files while it has bytes to spare.
std::string roomLacking() {
    struct statvfs room {};
    if (statvfs(Device::get().dataFolder.c_str(), &room) == 0 && room.f_files > 0 && room.f_favail == 0)
        return "its file system has no inodes left for new files";
    return "the disk is full";
}

/// The last line that a check wrote, no longer than a line of the log should be: of a long output, only its end is
/// read.
std::string lastLineOf(const std::filesystem::path& output) {
    constexpr std::streamoff kLongestLine = 1000;
    std::ifstream file(output, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? std::streamoff(file.tellg()) : 0;
    std::string text(std::min(size, kLongestLine), '\0');
    file.seekg(size - std::streamoff(text.size()));
    file.read(text.data(), std::streamsize(text.size()));
    text = trim(text);
    if (const size_t end = text.rfind('\n'); end != std::string::npos) text.erase(0, end + 1);
    return text.empty() ? "it said nothing" : text;
}

bool sameVersion(const std::string& localText, const std::string& serverText) {
    traceFields("local", localText);
    traceFields("server", serverText);
    const std::string local = contentVersion(localText), server = contentVersion(serverText);
    logError("{} {} {}", local, server, local == server);
    return local == server;
}

}  // namespace

void HotUpdate::awake() {
    if (Device::get().platform == Platform::Android) bindActivity_();
}

void HotUpdate::start() {
    Clock::get().timeScale = 1;
    Device::get().targetFrameRate = Device::kUsualFrameRate;
    mayUpdate_ = prepareFolder();
    routine_ = startRoutine(BeginHotUpdate(LoadGameSceen));
}

bool HotUpdate::prepareFolder() {
    const LocalContent content;
    try {
        content.claimFolders();
        // What a check that was cut short left, which no start needs.
        content.clearCheck();
        ResManager::DeleteOldFile();
        guarded(ResManager::MoveFile);  // The update can do without the copies, and the next start tries again.
        if (!content.trustLastStart()) guarded(ResManager::MoveFile);
        content.finishCommit();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& failure) {
        logWarning("{}, so this start runs on the packaged content, and the next tries again", failure.what());
        ResManager::UsePackagedContent();
    }
    return !ResManager::UsesPackagedContentOnly();
}

void HotUpdate::LoadGameSceen() {
    logError("{}", std::string(kSceneTraceLength, '&'));
    Scene::get().load(kGameScene);
}

Routine HotUpdate::BeginHotUpdate(BeginLoadLua finish) {
    co_await waitSeconds(kPauseBeforeVersion);
    giveUpAt_ = std::chrono::steady_clock::now() + kLongestUpdate;
    if (mayUpdate_) co_await runUpdate();
    if (mayUpdate_ && outOfRoom_) {
        triedInMoreRoom_ = true;
        if (makeRoom_) guarded(makeRoom_);
        guarded([] { LocalContent().makeRoom(); });
        co_await runUpdate();
    }
    guarded([] { LocalContent().markStart(); });
    finish();
}

Routine HotUpdate::runUpdate() {
    failed_ = outOfRoom_ = false;
    // Before anything is compared: a set that is set aside leaves the packaged set's version files to compare. What
    // stops the game while it reads downloads is noted, for the next start to do without them.
    const LocalContent content;
    guarded([&] { content.markStart(); });
    if (!content.keepUsableDownloads()) guarded(ResManager::MoveFile);
    content.clearMark();
    const std::string localText = content.read(VERSION_FILE);
    logError("本地version.txt {} {}", (LOCAL_RES_URL() / VERSION_FILE).string(), localText);

    co_await DownLoad(serverPathOf(VERSION_FILE), kLargestVersionText,
                      std::bind_front(&HotUpdate::takeServerVersion, this));
    const bool upToDate = !failed_ && sameVersion(localText, svrVer);
    if (!failed_ && !upToDate && content.refused(contentVersion(svrVer))) {
        logInfo("The update {} was refused, and waits for the server's next version", contentVersion(svrVer));
        co_return;
    }
    if (!failed_ && !upToDate) co_await fetchChanges();
    if (!failed_) co_await commit(upToDate);
}

void HotUpdate::takeServerVersion(const std::string& text) {
    if (contentVersion(text).empty()) throw std::runtime_error("the version is empty");
    logError("加载远程版本成功{}", InitData::CDNUrl());
    svrVer = text;
}

Routine HotUpdate::fetchChanges() {
    logInfo("发现版本差异");
    const LocalContent content;
    co_await waitSeconds(kPauseBeforeList);
    co_await DownLoad(serverPathOf(kListFile), kLargestListText, [&](const std::string& sList) {
        if (!mayDescribe(contentVersion(svrVer), sList)) throw std::runtime_error("the list is of another version");
        serverList_ = ResourceList(sList);
        workList_ = content.prepareFor(serverList_);
    });
    if (failed_) co_return;

    for (const Resource& resource : workList_) {
        logInfo("版本差异文件：{}...正在下载...", resource.path);
        try {
            content.expect(resource);
        } catch (const std::exception& failure) {
            giveUp(failure);
            break;
        }
        co_await DownLoad(
            resource.urlPath(), kLargestContentFile,
            [&](const std::string&) { content.stage(resource, content.incoming()); }, content.incoming());
        if (failed_) break;
        ++fetched_;
    }
}

Routine HotUpdate::DownLoad(std::string path, std::size_t sizeLimit, HandleFinishDownload finish,
                            std::optional<fs::path> saveTo) {
    const std::string address = InitData::CDNUrl() + "/" + ResManager::GetPlatformFolder().value() + "/" + path;
    const std::chrono::duration<double> timeLeft = giveUpAt_ - std::chrono::steady_clock::now();
    const HttpRequest request({.url = fmt::format("{}?ver={}", address, Random::get().between(0, kLargestCacheBuster)),
                               .timeout = std::max(timeLeft.count(), 0.0) + kCurlsRounding,
                               .stallTimeout = kStallSeconds,
                               .sizeLimit = sizeLimit,
                               .saveTo = saveTo,
                               .resume = saveTo.has_value()});
    co_await request.finished();
    try {
        stopAtTheTotal(giveUpAt_);
        if (request.outOfRoom()) throw OutOfRoom(request.error());
        if (!request.ok()) throw std::runtime_error(request.error());
        finish(request.body());
        // Reading a long answer takes time of its own.
        stopAtTheTotal(giveUpAt_);
    } catch (const ContentError& failure) {  // A bad download does not stop the game.
        refuse(failure.what());
    } catch (const std::exception& failure) {
        logError("www error  =>   {}", address);
        giveUp(failure);
    }
}

void HotUpdate::giveUp(const std::exception& reason) {
    failed_ = true;
    outOfRoom_ = outOfRoom_ || isOutOfRoom(reason);
    if (outOfRoom_ && !triedInMoreRoom_) {
        logWarning("The update has no room ({}; {}), so what the game can do without gives way", reason.what(),
                   roomLacking());
    } else {
        logWarning("The update is left for the next start: {}", reason.what());
    }
}

void HotUpdate::refuse(const std::string& reason) {
    const std::string version = contentVersion(svrVer);
    logWarning("The update {} is refused until the server has another: {}", version, reason);
    failed_ = true;
    try {
        LocalContent().refuse(version);
    } catch (const std::exception& failure) {
        giveUp(failure);
    }
}

double HotUpdate::secondsLeft() const {
    return std::max(std::chrono::duration<double>(giveUpAt_ - std::chrono::steady_clock::now()).count(), 0.0);
}

Routine HotUpdate::commit(bool upToDate) {
    const LocalContent content;
    std::optional<CheckRun> run;
    try {
        // What is staged then belongs to a version that the server has taken back.
        if (upToDate) content.discardStaged();
        content.checkStaged(serverList_);
    } catch (const std::exception& failure) {
        // Either the whole set is installed or none of it; the next start fetches it again.
        guarded([&] { content.discardStaged(); });
        giveUp(failure);
        co_return;
    }
    try {
        run = content.prepareCheck(std::min(kCheckSeconds, secondsLeft()));
    } catch (const std::exception& failure) {
        // Such as a disk with no room for the check's view: the set stays staged, to be checked once there is.
        giveUp(failure);
        content.clearCheck();
        co_return;
    }
    if (run) co_await check(*run);
    content.clearCheck();
    if (failed_) co_return;
    try {
        content.beginCommit(svrVer);
    } catch (const std::exception& failure) {
        giveUp(failure);
    }
    try {
        content.finishCommit();
    } catch (const std::exception& failure) {
        logWarning("{}, so this start runs on the packaged content, and the next finishes the update", failure.what());
        ResManager::UsePackagedContent();
    }
}

Routine HotUpdate::runCheck(const CheckRun& run, CheckVerdict& verdict) {
    const std::unique_ptr<Program> program = checkSet_(run);
    co_await program->finished();
    const ProgramEnding& ending = program->ending();
    verdict = judgeCheck(ending, run, lastLineOf(run.output));
    if (verdict.kind == CheckVerdict::Kind::Passed) {
        logInfo("The update's check took {:.2f} s, and {:.2f} s of processor time, and {}", ending.seconds,
                ending.processorSeconds, verdict.reason);
    }
}

Routine HotUpdate::check(CheckRun run) {
    if (!checkSet_) co_return;
    CheckVerdict verdict;
    co_await runCheck(run, verdict);
    if (verdict.kind == CheckVerdict::Kind::Crashed) {
        // A check program that crashes on every set, such as one whose copy was cut short, is not the set's fault.
        const CheckRun control{.view = Device::get().assetsFolder,
                               .scratch = run.scratch,
                               .output = run.output.parent_path() / "packaged-output",
                               .seconds = std::min(kCheckSeconds, secondsLeft())};
        CheckVerdict packaged;
        co_await runCheck(control, packaged);
        verdict = judgeCrash(verdict, packaged);
    }
    if (verdict.kind == CheckVerdict::Kind::Refused) refuse(verdict.reason);
    if (verdict.kind == CheckVerdict::Kind::Retried) giveUp(std::runtime_error(verdict.reason));
}

}  // namespace KV::Scripts::module::Game
