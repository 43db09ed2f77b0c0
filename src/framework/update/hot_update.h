// Brings the content up to date and then loads the game scene. The start-up scene owns it (<hotUpdate/>).
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "framework/update/check_verdict.h"
#include "framework/update/local_content.h"

namespace KV::Scripts::module::Game {

/// However the update goes, the game starts: on the new content if all of it arrived, else on the old. No bundle that
/// an update can replace may be opened before then.
class HotUpdate : public engine::Behaviour {
public:
    static constexpr const char* kGameScene = "1";
    static constexpr const char* VERSION_FILE = update::kVersionFile;
    static std::filesystem::path LOCAL_RES_PATH() { return update::LocalContent().folder(); }
    static std::filesystem::path LOCAL_RES_URL() { return update::LocalContent().versionFolder(); }
    static std::string getResPath() { return LOCAL_RES_PATH(); }

    /// `bindActivity` readies the bridge to the Android activity, `checkSet` starts the check of a downloaded set
    /// before it is installed, and `makeRoom` frees what others keep in the data folder when the update needs the room;
    /// none of them is the framework's to know.
    HotUpdate(engine::Action bindActivity, update::SetCheck checkSet, engine::Action makeRoom)
        : bindActivity_(std::move(bindActivity)), checkSet_(std::move(checkSet)), makeRoom_(std::move(makeRoom)) {}

    bool updating() const { return bool(routine_); }
    /// From 0, and short of 1 until the update is committed.
    double progress() const { return double(fetched_) / double(workList_.size() + 1); }

    static void LoadGameSceen();

private:
    /// Takes the body of an answer, and throws if that is of no use.
    using HandleFinishDownload = std::function<void(const std::string&)>;
    using BeginLoadLua = std::function<void()>;

    void awake() override;
    void start() override;

    /// False when this start runs on the packaged content, with no update.
    bool prepareFolder();
    engine::Routine BeginHotUpdate(BeginLoadLua finish);
    engine::Routine runUpdate();
    engine::Routine fetchChanges();
    /// `path` is below the platform's folder on the server. A body that goes to a file is not handed to `finish`, and
    /// what arrives of it before the update runs out of time is resumed at the next start.
    engine::Routine DownLoad(std::string path, std::size_t sizeLimit, HandleFinishDownload finish,
                             std::optional<std::filesystem::path> saveTo = {});
    void takeServerVersion(const std::string& text);
    /// For a reason of this machine's or the network's: the next start tries again.
    void giveUp(const std::exception& reason);
    /// For what the set holds: it is not fetched again until the server has another version.
    void refuse(const std::string& reason);
    engine::Routine commit(bool upToDate);
    engine::Routine check(update::CheckRun run);
    /// Runs the check, and tells what its ending says.
    engine::Routine runCheck(const update::CheckRun& run, update::CheckVerdict& verdict);
    double secondsLeft() const;

    engine::Action bindActivity_;
    update::SetCheck checkSet_;
    engine::Action makeRoom_;
    engine::Handle<engine::RunningRoutine> routine_;
    std::string svrVer;
    update::ResourceList serverList_;
    std::vector<update::Resource> workList_;
    /// When the update gives up, however far it has come.
    std::chrono::steady_clock::time_point giveUpAt_;
    size_t fetched_ = 0;
    bool mayUpdate_ = true;
    bool failed_ = false;
    /// Whether the update failed for want of room on the disk; it is then tried once more.
    bool outOfRoom_ = false;
    bool triedInMoreRoom_ = false;
};

}  // namespace KV::Scripts::module::Game
