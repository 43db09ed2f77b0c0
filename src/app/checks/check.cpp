#include "app/checks/check.h"

#include <list>

#include "app/checks/check_assets.h"
#include "app/checks/check_levels.h"
#include "app/checks/check_tables.h"
#include "app/checks/check_totals.h"
#include "app/wiring.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/package.h"
#include "framework/update/content_check.h"

namespace app {
using namespace engine;
namespace {

/// Builds every scene and template under a sleeping node: components read their data, but nothing wakes.
void checkTemplates(Bundle& bundle) {
    Node& bench = Scene::get().root().addChild("check");
    bench.setActive(false);
    for (const std::string& name : bundle.names()) {
        if (name.ends_with(".prefab")) Template(bundle, name).instantiate(bench);
        if (name.ends_with(".scene")) Template(bundle, name).fill(bench.addChild(name));
    }
    bench.destroy();
}

/// Registers every package first, since layouts refer to each other.
void checkPackages(const std::filesystem::path& packed) {
    std::list<Bundle> resources;
    for (const auto& file : filesIn(packed, ".bundle")) {
        Bundle description(file);
        if (!description.has("package.xml")) continue;
        const std::string name = Element::parse(description.read("package.xml"), file).text("name");
        resources.emplace_back(file.parent_path() / (toLower(name) + "_res.bundle"));
        ui::Packages::get().add(name, description, resources.back());
    }
    ui::Packages::get().check();
}

}  // namespace

void checkContent(const std::filesystem::path& packed, const std::filesystem::path& scratch,
                  const std::optional<std::vector<std::filesystem::path>>& fresh) {
    const Engine engine({.dataFolder = scratch, .assetsFolder = packed, .keepsData = false});
    app::registerComponents();
    // First what the set holds in all, which bounds what reading the rest costs, and then each bundle as each start
    // reads what was downloaded, which names the bundle at fault.
    checkTotals(packed);
    for (const auto& file : filesIn(packed, ".bundle")) update::checkReading(file);
    // The pictures and clips before the tables and the layouts, which stay held once read: what decoding takes then
    // comes on top of nothing else.
    if (fresh) {
        checkAssets(*fresh);
    } else {
        checkAssets(packed);
    }
    checkTables();
    checkLevels();

    for (const auto& file : filesIn(packed, ".bundle")) {
        Bundle bundle(file);
        checkTemplates(bundle);
    }
    checkPackages(packed);
}

}  // namespace app
