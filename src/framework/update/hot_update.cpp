#include "framework/update/hot_update.h"

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/io/http.h"
#include "engine/scene/scene.h"
#include "framework/init_data.h"
#include "framework/resources/res_manager.h"

namespace KV::Scripts::module::Game {
using namespace engine;
using namespace update;
namespace {

constexpr double kPauseBeforeVersion = 1;
constexpr double kPauseBeforeList = 0.1;
constexpr int kStallSeconds = 5;
constexpr int kLargestCacheBuster = 9'999'999;
constexpr int kSceneTraceLength = 35;

std::string serverPathOf(const char* versionFile) { return fmt::format("{}/{}", kVersionFolder, versionFile); }

/// Shows where an editor has left line breaks in a version file; -1 stands for none.
void traceFields(std::string_view whose, const std::string& text) {
    const auto fields = split(text, '|');
    logError("{} versions {}", whose, fields.size());
    for (const std::string& field : fields) logError("{},{},{}", field, int(field.find('\r')), int(field.find('\n')));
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
    ResManager::DeleteOldFile();
    guarded(ResManager::MoveFile);  // The update can do without the copies, and the next start tries again.
    LocalContent().finishCommit();
    routine_ = startRoutine(BeginHotUpdate(LoadGameSceen));
}

void HotUpdate::LoadGameSceen() {
    logError("{}", std::string(kSceneTraceLength, '&'));
    Scene::get().load(kGameScene);
}

Routine HotUpdate::BeginHotUpdate(BeginLoadLua finish) {
    co_await waitSeconds(kPauseBeforeVersion);
    const std::string localText = LocalContent().read(VERSION_FILE);
    logError("本地version.txt {} {}", (LOCAL_RES_URL() / VERSION_FILE).string(), localText);

    co_await DownLoad(serverPathOf(VERSION_FILE), std::bind_front(&HotUpdate::takeServerVersion, this));
    const bool upToDate = !failed_ && sameVersion(localText, svrVer);
    if (!failed_ && !upToDate) co_await fetchChanges();
    if (!failed_) commit(upToDate);
    finish();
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
    co_await DownLoad(serverPathOf(kListFile), [&](const std::string& sList) {
        if (!mayDescribe(contentVersion(svrVer), sList)) throw std::runtime_error("the list is of another version");
        workList_ = content.prepareFor(ResourceList(sList));
    });

    for (const Resource& resource : workList_) {
        logInfo("版本差异文件：{}...正在下载...", resource.path);
        co_await DownLoad(resource.urlPath(), [&](const std::string& bytes) { content.stage(resource, bytes); });
        if (failed_) break;
        ++fetched_;
    }
}

Routine HotUpdate::DownLoad(std::string path, HandleFinishDownload finish) {
    const std::string address = InitData::CDNUrl() + "/" + ResManager::GetPlatformFolder().value() + "/" + path;
    const HttpRequest request({.url = fmt::format("{}?ver={}", address, Random::get().between(0, kLargestCacheBuster)),
                               .stallTimeout = kStallSeconds});
    co_await request.finished();
    try {
        if (!request.ok()) throw std::runtime_error(request.error());
        finish(request.body());
    } catch (const std::exception& failure) {  // Also a ContentError: a bad download does not stop the game.
        logError("www error  =>   {}", address);
        giveUp(failure);
    }
}

void HotUpdate::giveUp(const std::exception& reason) {
    logWarning("The update is left for the next start: {}", reason.what());
    failed_ = true;
}

void HotUpdate::commit(bool upToDate) {
    const LocalContent content;
    try {
        // What is staged then belongs to a version that the server has taken back.
        if (upToDate) content.discardStaged();
        content.beginCommit(svrVer);
    } catch (const std::exception& failure) {
        giveUp(failure);
    }
    content.finishCommit();
}

}  // namespace KV::Scripts::module::Game
