/*
 * Checks how ResManager finds a bundle, caches what it loads and makes effect instances. Bundles
 * written to the download folder compete with the packaged ones, and both an opened bundle and a
 * failed attempt are remembered.
 */
#include "framework/resources/res_manager.h"

#include <gmock/gmock.h>

#include "engine/core/device.h"
#include "engine/scene/node.h"
#include "support/failure.h"
#include "support/test_engine.h"

namespace {
using KV::ResManager;
using testing::HasSubstr;

// LoadAsset builds the requested type from the bundle and the asset's name, so this constructor is
// all that a type needs in order to be loadable.
struct Text {
    Text(engine::Bundle& bundle, const std::string& name) : bytes(bundle.read(name)) {}
    std::string bytes;
};

struct Resources : testing::Test, TestEngine {};

TEST_F(Resources, ADownloadedBundleWinsOverThePackagedOneFromTheNextOpening) {
    const auto packaged = ResManager::LoadAsset<Text>("Assets/_Resources/Levels.asset", "Level");
    writeBundle("Android/level.bundle", {{"Levels.asset", "downloaded"}});
    // Text has no equality of its own, so this compares handles: the cached object came back,
    // although a newer bundle is already on disk. The folder part of the path and the case of the
    // bundle name make no difference.
    EXPECT_EQ(ResManager::LoadAsset<Text>("any/folder/Levels.asset", "level"), packaged);

    ResManager::UnloadAll();
    EXPECT_EQ(ResManager::LoadAsset<Text>("Levels.asset", "LEVEL")->bytes, "downloaded");
}

TEST_F(Resources, WhatIsMissingIsNamedAndABundleIsTriedOnlyOnce) {
    const auto failureOf = [](const char* bundle) {
        return fatalMessageOf([=] { ResManager::LoadAsset<Text>("a.txt", bundle); });
    };
    EXPECT_THAT(failureOf("level"), HasSubstr("level.bundle: no asset \"a.txt\""));
    EXPECT_THAT(failureOf("late"), HasSubstr("late.bundle: cannot open"));
    writeBundle("Android/late.bundle", {{"a.txt", ""}});
    // The file exists by now, but the earlier failure is remembered, so the message is unchanged.
    EXPECT_THAT(failureOf("late"), HasSubstr("late.bundle: cannot open"));

    engine::Device::get().platform = engine::Platform::Other;
    EXPECT_THAT(failureOf("csv"), HasSubstr("csv.bundle: cannot open"));
}

// The requested scale replaces the prefab's own 5 and does not multiply it: 0.32 stays 0.32 rather
// than becoming 1.6. Both nodes are checked after both calls, so a shared instance would show the
// second scale twice.
TEST_F(Resources, EachRequestForAnEffectMakesANewInstanceAtItsScale) {
    writeBundle("Android/fx_test.bundle", {{"FX_Test.prefab", R"(<node name="FX_Test" scale="5"/>)"}});
    engine::Node& small = ResManager::GetEffect("FX_Test", 0.32);
    engine::Node& large = ResManager::GetUIEffect("AnyPackage", "FX_Test", 2);
    EXPECT_EQ(small.localScale(), engine::Vec3(0.32));
    EXPECT_EQ(large.localScale(), engine::Vec3(2));
}

}  // namespace
